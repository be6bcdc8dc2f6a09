/*
 * Dresses a football figure and keeps its animation state in step with its animator. The team
 * overload of SetupCharacter picks the textures and passes them to the three-texture overload,
 * which puts them on the skinned mesh's materials. State changes go through SetAnimationState,
 * which stores the new value before WriteAnimatorState passes it on; Reset and the kick and throw
 * events return to Idle that way. The animator is looked up on demand, and writes are skipped
 * while there is none.
 */
#include "game/core/players/Character.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineWait.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace Zorvex::Project {

namespace {

std::shared_ptr<Engine::Texture2D> LoadTexture(std::string_view pattern, std::string_view value) {
    return Engine::Resources::Load<Engine::Texture2D>(fmt::format(fmt::runtime(pattern), value));
}

} // namespace

Character::Character() : _skinNames{"White", "Brown", "Black"} {}

Character::~Character() = default;

Engine::Animator* Character::GetAnimator() const { return _animator.Get(); }

void Character::FetchAnimator() {
    // Looks again on later calls for as long as no animator is held, so callers can use this
    // before StartInit has run.
    if (!_animator) _animator = GetComponent<Engine::Animator>();
}

void Character::StartInit() {
    FetchAnimator();
    if (Engine::Animator* animator = _animator.Get()) animator->SetApplyRootMotion(true);
}

void Character::OnStart() { StartInit(); }

Engine::SkinnedMeshRenderer* Character::FindSkinnedMesh() const {
    return GetSceneObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
}

void Character::SetupCharacter(const std::shared_ptr<Engine::Texture2D>& helmetTexture,
                               const std::shared_ptr<Engine::Texture2D>& jerseyTexture,
                               const std::shared_ptr<Engine::Texture2D>& skinTexture) {
    Engine::SkinnedMeshRenderer* mesh = FindSkinnedMesh();
    if (!mesh || mesh->MaterialCount() < 3) return;
    // The figure's materials are made for it by its template, and its parts draw with the same
    // material objects, so they are changed in place rather than copied.
    const auto& materials = mesh->GetSharedMaterials();
    // Material order is jersey, helmet, skin, while the parameters start with the helmet; swapping
    // two entries here would dress the wrong parts.
    const std::shared_ptr<Engine::Texture2D>* textures[3] = {&jerseyTexture, &helmetTexture, &skinTexture};
    for (int i = 0; i < 3; ++i)
        if (*textures[i] && materials[static_cast<size_t>(i)]) materials[static_cast<size_t>(i)]->SetMainTexture(*textures[i]);
}

void Character::SetupCharacter(std::string_view teamAbbreviation, bool useTeamTextureForHelmet, bool loadBizarroVersion) {
    _teamAbbreviation = std::string(teamAbbreviation);
    Engine::SkinnedMeshRenderer* mesh = FindSkinnedMesh();
    // The three-texture overload returns early below three materials, so a mesh with two or fewer
    // gets a fresh set first, in the slot order that overload expects.
    if (mesh && mesh->MaterialCount() <= 2 && useTeamTextureForHelmet) {
        std::vector<std::shared_ptr<Engine::Material>> materials;
        for (const char* name : {"Jersey", "Helmet", "Skin"}) materials.push_back(std::make_shared<Engine::Material>(name, "Unlit/Texture"));
        mesh->SetSharedMaterials(std::move(materials));
    }
    std::shared_ptr<Engine::Texture2D> skin;
    std::shared_ptr<Engine::Texture2D> team;
    if (loadBizarroVersion) {
        skin = LoadTexture(BizarroSkinTexturePath, teamAbbreviation);
        team = LoadTexture(BizarroTeamTexturePath, teamAbbreviation);
    }
    // Also the fallback when the alternate skin fails to load; a random number is drawn only in
    // this case. The index must stay within 0 to 2, the three skin names.
    if (!skin) skin = LoadTexture(SkinTexturePath, _skinNames[static_cast<size_t>(Engine::Random::Stream(RANDOM_STREAM).Range(0, 3))]);
    if (!team) team = LoadTexture(TeamTexturePath, teamAbbreviation);
    SetupCharacter(useTeamTextureForHelmet ? team : skin, team, skin);
}

void Character::WriteAnimatorState(int value) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetInteger(ANIMATOR_STATE, value);
}

void Character::SetAnimationState(AnimState state) {
    FetchAnimator();
    // A repeated state ends here without a write, so a value stored earlier through SetAnimState
    // counts as already shown.
    if (state == _animState) return;
    _animState = state;
    WriteAnimatorState(static_cast<int>(state));
}

void Character::Reset() {
    SetAnimationState(AnimState::Idle);
    // Runs after the switch to Idle, so an override can still choose another state.
    LocalReset();
}

void Character::ANIM_KickingBall() { SetAnimationState(AnimState::Idle); }

void Character::ANIM_ThrowingBall() { SetAnimationState(AnimState::Idle); }

bool Character::OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& /*e*/) {
    if (name == "ANIM_KickingBall") {
        ANIM_KickingBall();
        return true;
    }
    if (name == "ANIM_ThrowingBall") {
        ANIM_ThrowingBall();
        return true;
    }
    return false;
}

std::optional<std::vector<Engine::Renderer*>> Character::GetRenderersInArray(const std::vector<Character*>* characters) {
    // A null list gives no value, whereas an empty list gives an empty vector.
    if (!characters) return std::nullopt;
    std::vector<Engine::Renderer*> renderers;
    for (Character* character : *characters) {
        if (!character) continue;
        Engine::Renderer* renderer = character->FindSkinnedMesh();
        if (!renderer) renderer = character->GetSceneObject().GetComponentInChildren<Engine::MeshRenderer>(true);
        if (renderer) renderers.push_back(renderer);
    }
    return renderers;
}

Engine::Routine Character::CycleAnimations() {
    int state = 0;
    float elapsed = 0;
    for (;;) {
        FetchAnimator();
        // Bypasses the stored state, so animState() keeps its value while the cycle runs.
        WriteAnimatorState(state);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        // Carries leftover time over: after a 7 second frame from zero, the state advances by two
        // and 1 second remains. State 18 wraps to 0.
        while (elapsed >= CycleSeconds) {
            elapsed -= CycleSeconds;
            state = (state + 1) % AnimStateCount;
        }
    }
}

} // namespace Zorvex::Project
