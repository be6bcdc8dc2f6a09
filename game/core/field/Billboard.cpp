/*
 * Dresses a billboard in a team's logo and colour. SetImages supplies the picture slots first;
 * SetTeam then finds the team through the game controller and fills them, and may run again for
 * another team. OnCreate points the canvas at the main camera if both exist.
 */
#include "game/core/field/Billboard.h"

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

namespace Zorvex::Project {

void Billboard::SetImages(Engine::Image* background, std::vector<Engine::Image*> logos) {
    _background = background;
    _logos.clear();
    for (Engine::Image* logo : logos) _logos.emplace_back(logo);
}

Engine::Image* Billboard::Background() const { return _background.Get(); }

void Billboard::OnCreate() {
    const GameController* root = GameController::Instance();
    Engine::Camera* camera = root ? root->mainCamera() : nullptr;
    if (auto* canvas = GetSceneObject().GetComponentInChildren<Engine::Canvas>(true); canvas && camera)
        canvas->SetWorldCamera(camera);
}

void Billboard::SetTeam(std::string_view teamAbbreviation) {
    if (_logos.empty()) return;
    const GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* team = data ? data->GetTeamData(teamAbbreviation) : nullptr;
    if (!team) return;
    if (Engine::Image* background = _background.Get()) {
        // Clearing the sprite leaves the colour alone to fill the background. This comes before
        // the logo is loaded, so a missing logo still changes the colour.
        background->SetSprite(nullptr);
        background->SetColor(team->BackgroundColor.ToColor());
    }
    // The controller cannot be null here, since the team record was reached through it.
    const auto texture =
        root->GetAsset<Engine::Texture2D>(AssetPaths::Team::GetPathForTeamAsset(teamAbbreviation, AssetPaths::Team::Asset::Logo));
    if (!texture) return;
    const auto picture = Engine::Sprite::CreateWhole(texture, {0.5f, 0.5f});
    for (const auto& logo : _logos)
        if (Engine::Image* image = logo.Get()) image->SetSprite(picture);
}

} // namespace Zorvex::Project
