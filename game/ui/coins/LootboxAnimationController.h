#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Zorvex::Project::UI {

// Next to the box's animator: tells the overlay that the box's "Interact" animation has ended.
class LootboxAnimationController : public Engine::Component {
public:
    // Seconds the stand-in opening takes on a box without an animator.
    static constexpr double InteractSeconds = 0.6;

    Engine::Event<void()> OnInteractAnimComplete;

    // The animation event at the end of "Interact".
    void ANIM_OnInteractAnimComplete();
    // For a box without an animator: ends "Interact" after InteractSeconds.
    void PlayInteractWithoutAnimator();
};

} // namespace Zorvex::Project::UI
