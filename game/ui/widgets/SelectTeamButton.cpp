/*
 * Keeps two labels showing the selected team's city and nickname in capitals. Creation subscribes
 * to the team-changed event and fills the labels at once; each later event runs the same refresh,
 * which reads the team from the data manager, not from the event's arguments. Destruction
 * withdraws the subscription.
 */
#include "game/ui/widgets/SelectTeamButton.h"

#include "engine/ui/Text.h"
#include "framework/EventArgs.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/ui/widgets/TeamWidgetSupport.h"

#include <string>

namespace Zorvex::Project::UI {

void SelectTeamButton::OnCreate() {
    if (GameController* root = GameController::Instance())
        _subscribed = root->EventObserver().Subscribe(std::string(EventConstants::TeamChangedEvent), {this, &SelectTeamButton::OnTeamChanged});
    // The event reports later changes only, so a team that is already selected has to be drawn
    // here.
    UpdateTeam();
}

void SelectTeamButton::UpdateTeam() {
    GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* team = data ? data->GetSelectedTeam() : nullptr;
    // Also reached without a controller or data manager, since each step above passes null on.
    if (!team) return;
    if (Engine::Text* city = teamCityText.Get()) city->SetText(TeamWidgets::Upper(team->City));
    if (Engine::Text* nickname = teamNicknameText.Get()) nickname->SetText(TeamWidgets::Upper(team->NickName));
}

void SelectTeamButton::OnTeamChanged(const void*, const Tandrel::EventArgs*) { UpdateTeam(); }

void SelectTeamButton::OnDestroy() {
    // Holds what Subscribe answered; it stays false when no controller existed at creation.
    if (!_subscribed) return;
    if (GameController* root = GameController::Instance())
        root->EventObserver().Unsubscribe(std::string(EventConstants::TeamChangedEvent), {this, &SelectTeamButton::OnTeamChanged});
}

} // namespace Zorvex::Project::UI
