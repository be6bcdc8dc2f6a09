/*
 * Paints the menu backdrop from the selected team's record: background colour, optional gradient
 * and ghosted logo. OnViewCreate subscribes to the team event and then paints once itself, as the
 * event only reports later changes; each event runs the same UpdateBackground again. OnViewDestroy
 * takes the subscription back.
 */
#include "game/ui/home/BackgroundView.h"

#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <string>

namespace Zorvex::Project::UI {

void BackgroundView::OnViewCreate() {
    if (GameController* root = GameController::Instance())
        _subscribed = root->EventObserver().Subscribe(std::string(EventConstants::TeamChangedEvent),
                                                      {this, &BackgroundView::OnTeamChanged});
    // Hidden before the first update, because UpdateBackground returns early without a team and
    // would leave the template's logo showing.
    if (Engine::Image* logo = _logoImage.Get()) logo->GetSceneObject().SetActive(false);
    UpdateBackground();
}

void BackgroundView::OnViewDestroy() {
    // At shutdown the composition root may already be gone.
    GameController* root = GameController::Instance();
    // _subscribed is true only if a controller was there at creation, so a view that never
    // subscribed does not unsubscribe.
    if (_subscribed && root)
        root->EventObserver().Unsubscribe(std::string(EventConstants::TeamChangedEvent), {this, &BackgroundView::OnTeamChanged});
    _subscribed = false;
}

void BackgroundView::OnTeamChanged(const void*, const Tandrel::EventArgs*) { UpdateBackground(); }

void BackgroundView::UpdateBackground() {
    GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* team = data ? data->GetSelectedTeam() : nullptr;
    // A missing controller, data manager or team all end here, and the backdrop keeps whatever it
    // showed before.
    if (!team) return;

    if (Engine::Image* background = _background.Get()) {
        background->SetColor(team->BackgroundColor.ToColor());
        // The gradient is optional; without one the image keeps its sprite and only the tint
        // changes.
        if (_gradientBG) background->SetSprite(_gradientBG);
    }
    if (Engine::Image* logo = _logoImage.Get()) {
        const std::string path = AssetPaths::Team::GetPathForTeamAsset(team->Abbreviation, AssetPaths::Team::Asset::GhostedLogo);
        // A club without a logo keeps the logo hidden (and drops the last club's).
        std::shared_ptr<Engine::Texture2D> texture = root->GetAsset<Engine::Texture2D>(path);
        if (texture) {
            logo->SetSprite(Engine::Sprite::CreateWhole(texture));
            logo->GetSceneObject().SetActive(true);
        } else {
            logo->SetSprite(nullptr);
            logo->GetSceneObject().SetActive(false);
        }
    }
    if (Engine::Image* burst = _burstImage.Get()) burst->GetSceneObject().SetActive(false);
}

} // namespace Zorvex::Project::UI
