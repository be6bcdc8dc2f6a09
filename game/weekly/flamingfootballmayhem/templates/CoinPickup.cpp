/*
 * Builds one coin: a root that carries the trigger sphere and the CoinPickup component, with two
 * glowing cylinders below it that are there only to be seen.
 */
#include "game/weekly/flamingfootballmayhem/CoinPickup.h"
#include "game/weekly/flamingfootballmayhem/templates/FlamingFootballMayhemTemplates.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshPrimitives.h"
#include "game/powers/effects/templates/EffectsBuild.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvex::Project {

Engine::SceneObject& FlamingFootballMayhemTemplates::BuildCoinPickup(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("CoinPickup");
    auto* collider = root.AddComponent<Engine::SphereCollider>();
    // Wider than the coin's own radius of 1.0, so the runner collects it from 0.4 further out than
    // its rim.
    collider->SetRadius(1.4f);
    collider->SetTrigger(true);
    // A big gold coin standing on its edge, with a raised middle, so its turning catches the light.
    const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), 90.0f * Engine::Math::Deg2Rad, Engine::Math::Right);
    Engine::SceneObject& coin = scene.CreateObject("Coin", &root.GetTransform());
    EffectsBuild::AddMesh(coin, Engine::MeshPrimitives::Cylinder(1.0f, 0.22f, 32),
                          EffectsBuild::Glow("Coin", Engine::Color(1.0f, 0.78f, 0.1f)));
    coin.GetTransform().SetLocalRotation(glm::quat_cast(upright));
    Engine::SceneObject& face = scene.CreateObject("Face", &coin.GetTransform());
    // Narrower but thicker than the coin, so it stands out by (0.28 - 0.22) / 2 = 0.03 on either
    // side. As a child of the coin it takes over the upright rotation.
    EffectsBuild::AddMesh(face, Engine::MeshPrimitives::Cylinder(0.62f, 0.28f, 24),
                          EffectsBuild::Glow("CoinFace", Engine::Color(1.0f, 0.93f, 0.45f)));
    root.AddComponent<CoinPickup>();
    return root;
}

} // namespace Zorvex::Project
