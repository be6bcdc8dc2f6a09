/*
 * Loads one texture by team abbreviation and one by a randomly drawn skin name, then sets them on
 * the renderer's first three shared materials. The start hook and outside callers go through the
 * same refresh, so the renderer has to be set before it runs for the textures to show. Each
 * refresh draws the skin again and may change it.
 */
#include "game/core/players/PlayerUniform.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/players/Character.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace Zorvex::Project {

void PlayerUniform::SetRenderer(Engine::SkinnedMeshRenderer* renderer) { _renderer = renderer; }
Engine::SkinnedMeshRenderer* PlayerUniform::Renderer() const { return _renderer.Get(); }

void PlayerUniform::OnStart() { Refresh(); }

std::string PlayerUniform::TeamToWear() {
    const GameController* root = GameController::Instance();
    // A missing controller, data manager or team each leads to the same fallback below, so the
    // result is an abbreviation in every case.
    DataManager* data = root ? root->DataManager() : nullptr;
    if (const auto* team = data ? data->GetSelectedTeam() : nullptr) return team->Abbreviation;
    // No team chosen yet (or one no longer in the table): the first club's kit.
    const std::string fallback(UserDefines::TeamAbbreviation(UserDefines::Team{0}));
    Engine::Log::Warning(fmt::format("PlayerUniform: no selected team; wearing {}", fallback));
    return fallback;
}

void PlayerUniform::Refresh() {
    static constexpr std::array<std::string_view, 3> skins{"White", "Brown", "Black"};
    const std::string team = TeamToWear();
    // The range has to leave out its upper bound, since the array ends at index 2.
    const std::string_view skin = skins[static_cast<size_t>(Engine::Random::Stream(Character::RANDOM_STREAM).Range(0, 3))];
    _skinTexture = Engine::Resources::Load<Engine::Texture2D>(fmt::format(fmt::runtime(Character::SkinTexturePath), skin));
    _teamTexture = Engine::Resources::Load<Engine::Texture2D>(fmt::format(fmt::runtime(Character::TeamTexturePath), team));
    Engine::SkinnedMeshRenderer* renderer = _renderer.Get();
    // Both textures are already stored by now, so the getters return them even when there is
    // nothing to dress. Index 2 is written below, hence at least three materials.
    if (!_skinTexture || !_teamTexture || !renderer || renderer->MaterialCount() <= 2) return;
    const auto& materials = renderer->GetSharedMaterials();
    for (size_t i = 0; i < 3; ++i)
        if (materials[i]) materials[i]->SetMainTexture(i < 2 ? _teamTexture : _skinTexture);
}

} // namespace Zorvex::Project
