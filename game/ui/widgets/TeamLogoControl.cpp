/*
 * Shows one kind of logo for a team remembered by its abbreviation. Creation and each team change
 * take the abbreviation from the data manager, while SetTempTeam writes another one into the same
 * field; all of them then run UpdateTeam, which loads the sprite and hands it to the image. The
 * control shares ownership of the sprite it made until the next update or its destruction.
 */
#include "game/ui/widgets/TeamLogoControl.h"

#include "engine/image/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/EventArgs.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/shell/GameController.h"
#include "game/ui/widgets/TeamWidgetSupport.h"

namespace Zorvex::Project::UI {

void TeamLogoControl::OnCreate() {
    if (GameController* root = GameController::Instance())
        _subscribed = root->EventObserver().Subscribe(std::string(EventConstants::TeamChangedEvent), {this, &TeamLogoControl::OnTeamChanged});
    TakeSelectedTeam();
    UpdateTeam();
}

void TeamLogoControl::TakeSelectedTeam() {
    GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* team = data ? data->GetSelectedTeam() : nullptr;
    // An empty abbreviation is the signal for "no team", on which UpdateTeam switches the image
    // off.
    _team = team ? team->Abbreviation : std::string();
}

void TeamLogoControl::UpdateTeam() {
    Engine::Image* image = logoImage.Get();
    if (_team.empty()) {
        if (image) image->SetEnabled(false);
        return;
    }
    if (!image) return;
    // Undoes the switching off by an earlier update that had no team.
    image->SetEnabled(true);
    // Null when the asset is missing; the null is still passed on below, so the previous team's
    // logo does not stay up.
    std::shared_ptr<Engine::Sprite> sprite = TeamWidgets::TeamAssetSprite(_team, logoType);
    // The picture made before is released here: the image now shows the new one.
    _logoSprite = std::move(sprite);
    image->SetSprite(_logoSprite);
}

void TeamLogoControl::OnTeamChanged(const void*, const Tandrel::EventArgs*) {
    TakeSelectedTeam();
    UpdateTeam();
}

// The selection in the data manager is untouched, which is why the next change event brings the
// selected team back.
void TeamLogoControl::SetTempTeam(const Vimble::KorvoTeamData& team) {
    _team = team.Abbreviation;
    UpdateTeam();
}

void TeamLogoControl::OnDestroy() {
    if (_subscribed) {
        if (GameController* root = GameController::Instance())
            root->EventObserver().Unsubscribe(std::string(EventConstants::TeamChangedEvent), {this, &TeamLogoControl::OnTeamChanged});
    }
    if (_logoSprite) {
        // The image may have been given another sprite since, so only the one made here is taken
        // off.
        if (Engine::Image* image = logoImage.Get(); image && image->GetSprite() == _logoSprite) image->SetSprite(nullptr);
        _logoSprite.reset();
    }
}

} // namespace Zorvex::Project::UI
