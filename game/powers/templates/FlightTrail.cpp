/*
 * Builds the flyer's trail: a looping sound on the root and two mirrored trail renderers on its
 * children, so moving the root carries all of it along.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/templates/PowersTemplates.h"

#include <string>

namespace Zorvex::Project {

// Two white contrails from the flyer's shoulders and the rush of air while he is up.
Engine::SceneObject& PowersTemplates::BuildFlightTrail(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("FlightTrail");
    auto* sound = root.AddComponent<Engine::AudioSource>();
    sound->SetClip(Engine::Resources::Load<Engine::AudioClip>(AssetPaths::PowerFixtures::FlightSFXLoop));
    sound->SetLoop(true);
    // Starts silent, so the loop is not heard until its volume is raised.
    sound->SetVolume(0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        Engine::SceneObject& contrail = scene.CreateObject(side < 0 ? "Contrail Left" : "Contrail Right", &root.GetTransform());
        // The side of -1 or 1 gives x = -0.45 or 0.45, slightly behind the root.
        contrail.GetTransform().SetLocalPosition({0.45f * side, 1.0f, -0.3f});
        auto* trail = contrail.AddComponent<Engine::TrailRenderer>();
        // The trail lasts a fixed time, so its length follows the speed: at 10 units a second it
        // is about 6 units long.
        trail->time = 0.6f;
        trail->startWidth = 0.35f;
        trail->endWidth = 0.0f;
        trail->startColor = Engine::Color(1.0f, 1.0f, 1.0f, 0.85f);
        trail->endColor = Engine::Color(0.8f, 0.9f, 1.0f, 0.0f);
    }
    return root;
}

} // namespace Zorvex::Project
