#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/ui/coins/LootboxAnimationController.h"

namespace Zorvex::Project::UI {

// The loot box's parts, set by the box template.
class LootboxController : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> revealBox;
    Engine::Ref<Engine::SceneObject> explosionBox;
    Engine::Ref<Engine::SceneObject> rootLootBoxObject;
    Engine::Ref<Engine::Animator> revealAnimator;
    Engine::Ref<Engine::SceneObject> revealParticles;
    Engine::Ref<Engine::SceneObject> interactParticles;
    Engine::Ref<LootboxAnimationController> revealAnimController;

    // The box reacts to the buying tap: its "Interact" animation starts (a timed stand-in on a box
    // without an animator) and the reveal effect gives way to the tap effect.
    void Interact();
};

} // namespace Zorvex::Project::UI
