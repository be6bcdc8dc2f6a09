/*
 * Dresses and animates the figure that flies in place of a plane. The animator and renderer come
 * from SetFigure or, where one is still empty, from a search of the children in OnCreate, which
 * also puts the animator in the flying state. OnStart then textures the renderer's materials, so
 * the renderer has to be known by then.
 */
#include "game/core/field/flyover/AircraftUsingPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/core/players/Character.h"

#include <fmt/format.h>

namespace Zorvex::Project {

void AircraftUsingPlayer::SetFigure(Engine::Animator* animator, Engine::Renderer* renderer) {
    _animator = animator;
    _renderer = renderer;
}

Engine::Renderer* AircraftUsingPlayer::FigureRenderer() const { return _renderer.Get(); }

void AircraftUsingPlayer::OnCreate() {
    if (!_animator) _animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    if (!_renderer) _renderer = GetSceneObject().GetComponentInChildren<Engine::Renderer>(true);
    if (Engine::Animator* animator = _animator.Get()) animator->SetInteger(Character::ANIMATOR_STATE, static_cast<int>(Character::AnimState::Fly));
}

void AircraftUsingPlayer::OnStart() {
    Engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    const auto skin = Engine::Resources::Load<Engine::Texture2D>(fmt::format(fmt::runtime(Character::BizarroSkinTexturePath), TEAM));
    const auto jersey = Engine::Resources::Load<Engine::Texture2D>(fmt::format(fmt::runtime(Character::BizarroTeamTexturePath), TEAM));
    const auto& materials = renderer->GetMaterials();
    // Slots 0 and 1 take the jersey, slot 2 the skin; with two materials the skin goes unused. A
    // texture that did not load leaves its slots as they were.
    for (size_t slot = 0; slot < materials.size() && slot < 3; ++slot) {
        const auto& texture = slot < 2 ? jersey : skin;
        if (texture && materials[slot]) materials[slot]->SetMainTexture(texture);
    }
}

} // namespace Zorvex::Project
