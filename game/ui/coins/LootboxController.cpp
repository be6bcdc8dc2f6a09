/*
 * Starts the opening on the animator or, without one, on the animation controller's timer; with
 * neither, only the particles change and no end is reported.
 */
#include "game/ui/coins/LootboxController.h"

namespace Zorvex::Project::UI {

void LootboxController::Interact() {
    if (Engine::Animator* animator = revealAnimator.Get())
        animator->SetTrigger("Interact");
    else if (LootboxAnimationController* animation = revealAnimController.Get())
        animation->PlayInteractWithoutAnimator();
    if (Engine::SceneObject* particles = revealParticles.Get()) particles->SetActive(false);
    if (Engine::SceneObject* particles = interactParticles.Get()) particles->SetActive(true);
}

} // namespace Zorvex::Project::UI
