/*
 * Builds the object tree that LootBoxOverlay opens, with the controller on the root and the
 * visible parts under one holder. The animator reference stays null, so Interact takes its timed
 * branch and the end is reported after 0.6 seconds.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/coins/LootboxAnimationController.h"
#include "game/ui/coins/LootboxController.h"
#include "game/ui/coins/templates/CoinsTemplates.h"

namespace Zorvex::Project::UI {

// The box's parts; it has no model or animator yet, so its animation controller times the opening.
Engine::SceneObject& BuildLootBox(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("LootBox");
    Engine::SceneObject& boxRoot = scene.CreateObject("RootLootBox", &root.GetTransform());
    Engine::SceneObject& reveal = scene.CreateObject("RevealBox", &boxRoot.GetTransform());
    Engine::SceneObject& explosion = scene.CreateObject("ExplosionBox", &boxRoot.GetTransform());
    // Hidden until the overlay swaps it with the reveal box.
    explosion.SetActive(false);
    Engine::SceneObject& revealParticles = scene.CreateObject("RevealParticles", &boxRoot.GetTransform());
    Engine::SceneObject& interactParticles = scene.CreateObject("InteractParticles", &boxRoot.GetTransform());
    interactParticles.SetActive(false);

    auto* animation = boxRoot.AddComponent<LootboxAnimationController>();
    // Has to sit on the root, where the overlay looks for it on the object it has spawned.
    auto* controller = root.AddComponent<LootboxController>();
    controller->revealBox = &reveal;
    controller->explosionBox = &explosion;
    controller->rootLootBoxObject = &boxRoot;
    controller->revealParticles = &revealParticles;
    controller->interactParticles = &interactParticles;
    // Without this link Interact would start no timer and the overlay would have no end event to
    // subscribe to, so a paid opening would not finish.
    controller->revealAnimController = animation;
    return root;
}

} // namespace Zorvex::Project::UI
