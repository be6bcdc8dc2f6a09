#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/celebration/templates/CelebrationTemplates.h"

#include <memory>

namespace Zorvex::Project {

// A brown football the size of the figures' hand, pointed along its length: a sphere stretched
// along z, with a white band of laces on top.
Engine::SceneObject& CelebrationTemplates::AnimationBall(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("AnimationBall");
    Engine::SceneObject& ball = scene.CreateObject("Ball", &root.GetTransform());
    ball.GetTransform().SetLocalScale({0.32f, 0.32f, 0.5f});
    auto* renderer = ball.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(Engine::MeshPrimitives::Sphere(0.5f, 16));
    auto leather = std::make_shared<Engine::Material>("AnimationBallLeather");
    leather->SetColor(Engine::Material::MAIN_COLOR, {0.45f, 0.22f, 0.08f, 1.0f});
    renderer->SetSharedMaterial(leather);
    Engine::SceneObject& laces = scene.CreateObject("Laces", &root.GetTransform());
    laces.GetTransform().SetLocalPosition({0.0f, 0.155f, 0.0f});
    auto* lacesRenderer = laces.AddComponent<Engine::MeshRenderer>();
    lacesRenderer->SetSharedMesh(Engine::MeshPrimitives::Box({0.04f, 0.02f, 0.2f}));
    auto white = std::make_shared<Engine::Material>("AnimationBallLaces");
    white->SetColor(Engine::Material::MAIN_COLOR, {1.0f, 1.0f, 1.0f, 1.0f});
    lacesRenderer->SetSharedMaterial(white);
    return root;
}

} // namespace Zorvex::Project
