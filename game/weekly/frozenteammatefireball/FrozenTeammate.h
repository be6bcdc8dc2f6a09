#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <array>

namespace Engine {
class Renderer;
class SphereCollider;
}

namespace Zorvex::Project {

class Player;

// A teammate frozen in a block of ice ("Games/FrozenTeammateFireball/FrozenTeammate"): every
// fireball hit shrinks the ice by one stage, and the fourth frees him. A freed teammate celebrates,
// runs off the field and, when his figure has left it (the core's vanish event), says so.
class FrozenTeammate : public Engine::Component {
public:
    enum class FreezeState { Free = 0, OneQuarter = 1, Half = 2, ThreeQuaters = 3, Full = 4 };
    static constexpr float COLLISION_RADIUS = 2.0f;
    static constexpr int CUBE_COUNT = 4;
    static constexpr int QUARTER_TURNS = 5;  // a draw of 0 to 4 quarter turns

    // Raised once, when the teammate is freed.
    Engine::Event<void(FrozenTeammate*)> OnFreedFromIceCallback;
    // Raised when the freed teammate has left the field.
    Engine::Event<void(FrozenTeammate*)> OnVanishedCallback;

    FreezeState TeammateFreezeState = FreezeState::Full;
    bool IsBeingFreed = false;

    // The four ice blocks, index 0 shown at OneQuarter up to index 3 at Full.
    void SetFrozenCubes(const std::array<Engine::SceneObject*, CUBE_COUNT>& cubes);
    Engine::SceneObject* FrozenCube(int index) const;
    // The cube shown now; none when free.
    Engine::SceneObject* ShownCube() const { return _previousFrozenCube.Get(); }
    Player* Figure() const;

    // Once per pooled teammate: his trigger, a reset, his figure's model and its vanish event.
    void Init();
    void AddCollider();
    // At every placement: fully frozen again, the blocks turned anew.
    void Reset();
    void RandomizeRotation();
    void SetFrozenState(FreezeState state);
    void TakeDamage();
    // Raises the freed event once (only with a listener).
    void FreedFromIce();
    // Raises the vanished event when it has a listener; hides nothing itself.
    void Vanished();
    void DisablePreviousCube();
    void EnableFrozenCube(int index);
    // Whether his figure is drawn by a camera; logged as an error and false without a model.
    bool IsVisible() const;

private:
    void OnFigureVanished(Player* figure);

    std::array<Engine::Ref<Engine::SceneObject>, CUBE_COUNT> _frozenCubes;
    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Ref<Engine::SceneObject> _previousFrozenCube;
    Engine::Ref<Engine::Renderer> _skinnedMeshRenderer;
    bool _initialised = false;
};

} // namespace Zorvex::Project
