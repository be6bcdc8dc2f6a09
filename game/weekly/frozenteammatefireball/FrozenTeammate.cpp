/*
 * Shows the ice block that matches a freeze stage from 4 down to 0 and passes two moments on to
 * listeners: freed and vanished. Init sets up the trigger, finds the model and subscribes to the
 * figure, while Reset puts the full ice back for each placement. A hit goes through TakeDamage,
 * and at stage 0 the fireball calls FreedFromIce; the figure's own vanish event later leads to
 * Vanished. SetFrozenCubes has to run before Init, because the Reset inside it already turns and
 * shows the blocks.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammate.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/players/Player.h"

namespace Zorvex::Project {

namespace {
constexpr std::string_view RANDOM_STREAM = "FrozenTeammate";
}

void FrozenTeammate::SetFrozenCubes(const std::array<Engine::SceneObject*, CUBE_COUNT>& cubes) {
    for (int i = 0; i < CUBE_COUNT; ++i) _frozenCubes[static_cast<size_t>(i)] = cubes[static_cast<size_t>(i)];
}

Engine::SceneObject* FrozenTeammate::FrozenCube(int index) const {
    return index >= 0 && index < CUBE_COUNT ? _frozenCubes[static_cast<size_t>(index)].Get() : nullptr;
}

Player* FrozenTeammate::Figure() const { return GetSceneObject().GetComponent<Player>(); }

void FrozenTeammate::Init() {
    AddCollider();
    Reset();
    _skinnedMeshRenderer = GetSceneObject().GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    // Guards the subscription alone, so a second Init cannot make one vanish raise the event
    // twice; the steps above repeat on each call.
    if (_initialised) return;
    _initialised = true;
    if (Player* figure = Figure()) figure->OnVanished.Add({this, &FrozenTeammate::OnFigureVanished});
}

void FrozenTeammate::AddCollider() {
    Engine::SphereCollider* collider = GetSceneObject().GetComponent<Engine::SphereCollider>();
    if (!collider) collider = GetSceneObject().AddComponent<Engine::SphereCollider>();
    collider->SetTrigger(true);
    collider->SetRadius(COLLISION_RADIUS);
    _collider = collider;
}

void FrozenTeammate::Reset() {
    RandomizeRotation();
    IsBeingFreed = false;
    TeammateFreezeState = FreezeState::Full;
    DisablePreviousCube();
    EnableFrozenCube(CUBE_COUNT - 1);
}

void FrozenTeammate::RandomizeRotation() {
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    // Each turn adds to the block's present rotation about its own up axis, so 0 and 4 quarter
    // turns both leave it as it stood.
    for (const Engine::Ref<Engine::SceneObject>& ref : _frozenCubes)
        if (Engine::SceneObject* cube = ref.Get())
            cube->GetTransform().Rotate(Engine::Math::Up, 90.0f * static_cast<float>(random.Range(0, QUARTER_TURNS)),
                                        Engine::Space::Self);
}

void FrozenTeammate::SetFrozenState(FreezeState state) {
    TeammateFreezeState = state;
    DisablePreviousCube();
    // Stage n shows block n - 1: Full (4) shows block 3, OneQuarter (1) shows block 0. Free would
    // give -1, so no block is shown.
    if (state != FreezeState::Free) EnableFrozenCube(static_cast<int>(state) - 1);
}

void FrozenTeammate::TakeDamage() {
    const int stage = static_cast<int>(TeammateFreezeState);
    // A hit at OneQuarter gives Free, and further hits stay there instead of going below 0.
    SetFrozenState(static_cast<FreezeState>(stage > 0 ? stage - 1 : 0));
}

void FrozenTeammate::FreedFromIce() {
    if (OnFreedFromIceCallback.Empty() || IsBeingFreed) return;
    // Set before the raise, so a listener that leads back here returns at once. Without a listener
    // it stays false, and Reset clears it for the next placement.
    IsBeingFreed = true;
    OnFreedFromIceCallback.Raise(this);
}

void FrozenTeammate::Vanished() {
    if (!OnVanishedCallback.Empty()) OnVanishedCallback.Raise(this);
}

void FrozenTeammate::OnFigureVanished(Player* /*figure*/) { Vanished(); }

void FrozenTeammate::DisablePreviousCube() {
    if (Engine::SceneObject* cube = _previousFrozenCube.Get()) cube->SetActive(false);
    // Forgotten as well as hidden, so ShownCube gives null once he is free.
    _previousFrozenCube.Reset();
}

void FrozenTeammate::EnableFrozenCube(int index) {
    Engine::SceneObject* cube = FrozenCube(index);
    if (!cube) return;
    cube->SetActive(true);
    _previousFrozenCube = cube;
}

bool FrozenTeammate::IsVisible() const {
    const Engine::Renderer* model = _skinnedMeshRenderer.Get();
    if (!model) {
        Engine::Log::Error("Skinned Mesh Renderer not found or null!");
        return false;
    }
    return model->IsVisible();
}

} // namespace Zorvex::Project
