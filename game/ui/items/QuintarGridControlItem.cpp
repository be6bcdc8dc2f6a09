/*
 * Shows the image for the conference of the player's selected team when the tile is created. The
 * team's abbreviation is trimmed and put in upper case, then looked up through the data manager.
 * With no controller, data manager or selected team the lookup is skipped and conference keeps the
 * value it had.
 */
#include "game/ui/items/QuintarGridControlItem.h"

#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Zorvex::Project::UI::Controls {

void QuintarGridControlItem::OnControlCreate() {
    ButtonGridControlItem::OnControlCreate();
    const GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    if (const DataManager::TeamData* team = data ? data->GetSelectedTeam() : nullptr) {
        // A copy, so the clean-up does not touch the team record itself.
        std::string abbreviation = team->Abbreviation;
        const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        abbreviation.erase(abbreviation.begin(), std::find_if(abbreviation.begin(), abbreviation.end(), notSpace));
        // base() of the reverse search points just past the last character that is not a space, so
        // " ulm " becomes "ulm". Text of spaces only is already empty here, and the erase then has
        // an empty range.
        abbreviation.erase(std::find_if(abbreviation.rbegin(), abbreviation.rend(), notSpace).base(), abbreviation.end());
        std::transform(abbreviation.begin(), abbreviation.end(), abbreviation.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        conference = data->GetTeamConference(abbreviation);
    }
    // The template starts both hidden; only the player's is shown.
    if (conference == Conference::Ulmar) {
        if (Engine::SceneObject* image = _ulmarImage.Get()) image->SetActive(true);
    } else if (conference == Conference::Perrik) {
        if (Engine::SceneObject* image = _perrikImage.Get()) image->SetActive(true);
    }
}

} // namespace Zorvex::Project::UI::Controls
