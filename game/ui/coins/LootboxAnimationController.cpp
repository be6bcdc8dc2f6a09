/*
 * Tells listeners that the box's opening has ended, whether an animation event or the 0.6 second
 * timer brings that end about.
 */
#include "game/ui/coins/LootboxAnimationController.h"

#include "engine/routine/DelayedCalls.h"

namespace Zorvex::Project::UI {

void LootboxAnimationController::ANIM_OnInteractAnimComplete() {
    if (!OnInteractAnimComplete.Empty()) OnInteractAnimComplete();
}

void LootboxAnimationController::PlayInteractWithoutAnimator() {
    Engine::Invoke(*this, "ANIM_OnInteractAnimComplete", [this] { ANIM_OnInteractAnimComplete(); }, InteractSeconds);
}

} // namespace Zorvex::Project::UI
