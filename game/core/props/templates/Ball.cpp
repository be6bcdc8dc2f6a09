/*
 * Builds the ball as a tree of scene objects: a root with the Ball component, a stretched body
 * with laces under it, an emitter with a ribbon for each trail colour, and a burst emitter. The
 * emitters do not play on awake and the ribbons start without emitting. The Ball component is
 * handed each trail's emitter by colour and the burst by its own call. Meshes and materials are
 * made anew for each ball.
 */
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/props/Ball.h"
#include "game/core/props/templates/PropsBuilders.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <memory>

namespace Zorvex::Project {

namespace {

struct TrailLook {
    TrailColor color;
    const char* name;
    Engine::Color tint;
};

// The size is Ball::TrailCount: extra rows would not compile, while missing ones would be
// zero-filled and give the builder a null name.
constexpr std::array<TrailLook, Ball::TrailCount> Trails{{
    {TrailColor::Blue, "Trail_Blue", Engine::Color(0.2f, 0.55f, 1.0f, 0.9f)},
    {TrailColor::Gold, "Trail_Gold", Engine::Color(1.0f, 0.8f, 0.2f, 0.9f)},
    {TrailColor::Red, "Trail_Red", Engine::Color(1.0f, 0.2f, 0.15f, 0.9f)},
    {TrailColor::Yellow, "Trail_Yellow", Engine::Color(1.0f, 1.0f, 0.3f, 0.9f)},
    {TrailColor::Green, "Trail_Green", Engine::Color(0.3f, 1.0f, 0.35f, 0.9f)},
}};

std::shared_ptr<Engine::Material> Tinted(const char* name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    return material;
}

// An elongated ball along z: a stretched sphere.
std::shared_ptr<Engine::Mesh> BallBody() {
    // 0.28 x 0.56 is about 0.157, just over the 0.155 height at which Laces sets its boxes. Change
    // the size here and that height must follow, or the laces sink or float.
    const glm::mat4 stretch = glm::scale(glm::mat4(1.0f), glm::vec3(0.56f, 0.56f, 1.0f));
    return Engine::MeshPrimitives::Merge({{Engine::MeshPrimitives::Sphere(0.28f, 20), stretch}}, "Football");
}

// A seam along the top with four stitches across it.
std::shared_ptr<Engine::Mesh> Laces() {
    std::vector<Engine::MeshPrimitives::Part> parts;
    parts.push_back({Engine::MeshPrimitives::Box(glm::vec3(0.025f, 0.02f, 0.2f)),
                     glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.155f, 0.0f))});
    for (int i = 0; i < 4; ++i) {
        // Gives z of -0.075, -0.025, 0.025 and 0.075, centred on the seam.
        const float z = -0.075f + 0.05f * static_cast<float>(i);
        parts.push_back({Engine::MeshPrimitives::Box(glm::vec3(0.09f, 0.02f, 0.015f)),
                         glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.155f, z))});
    }
    return Engine::MeshPrimitives::Merge(parts, "FootballLaces");
}

Engine::ParticleSystem* AddTrail(Engine::Scene& scene, Engine::Transform& parent, const char* name,
                                 const Engine::Color& tint) {
    Engine::SceneObject& object = scene.CreateObject(name, &parent);
    auto* trail = object.AddComponent<Engine::ParticleSystem>();
    trail->playOnAwake = false;
    trail->loop = true;
    trail->startColor = tint;
    trail->startSize = 0.22f;
    trail->startSpeed = 0.5f;  // sparks round the ball
    trail->startLifetime = 0.4f;
    trail->shapeRadius = 0.3f;
    trail->rateOverTime = Engine::ParticleCurve(60.0f);
    // 60 a second living 0.4 s is about 24 alive at once, well under this cap.
    trail->maxParticles = 64;
    return trail;
}

// The ribbon the ball leaves behind while its trail plays.
void AddRibbon(Engine::ParticleSystem& trail, const Engine::Color& tint) {
    auto* ribbon = trail.GetSceneObject().AddComponent<Engine::TrailRenderer>();
    ribbon->emitting = false;
    // At 120 frames a second this is 60 points, which the 64 reserved below can hold; a longer
    // time needs a larger reserve.
    ribbon->time = 0.5f;
    ribbon->minVertexDistance = 0.2f;
    // Half a second of points at any frame rate up to 120.
    ribbon->Reserve(64);
    ribbon->startWidth = 0.3f;
    ribbon->endWidth = 0.0f;
    ribbon->startColor = tint;
    ribbon->endColor = Engine::Color(tint.r, tint.g, tint.b, 0.0f);
    ribbon->SetSharedMaterial(Tinted("BallTrail", Engine::Color::White()));
}

} // namespace

Engine::SceneObject& PropsBuilders::Ball(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("Ball");
    // Qualified because a plain Ball in here names this builder function, not the component.
    auto* ball = root.AddComponent<Project::Ball>();

    Engine::SceneObject& model = scene.CreateObject("football_geo", &root.GetTransform());
    auto* body = model.AddComponent<Engine::MeshRenderer>();
    body->SetSharedMesh(BallBody());
    body->SetSharedMaterial(Tinted("FootballLeather", Engine::Color(0.45f, 0.24f, 0.1f, 1.0f)));
    // Under the model, so the laces turn with it; the emitters hang from the root and do not
    // follow a turn of the model alone.
    Engine::SceneObject& laces = scene.CreateObject("laces", &model.GetTransform());
    auto* lacesRenderer = laces.AddComponent<Engine::MeshRenderer>();
    lacesRenderer->SetSharedMesh(Laces());
    lacesRenderer->SetSharedMaterial(Tinted("FootballLaces", Engine::Color::White()));

    for (const TrailLook& look : Trails) {
        Engine::ParticleSystem* trail = AddTrail(scene, root.GetTransform(), look.name, look.tint);
        AddRibbon(*trail, look.tint);
        ball->SetParticleTrail(look.color, trail);
    }

    auto* burst = AddTrail(scene, root.GetTransform(), "Burst", Engine::Color::White());
    burst->loop = false;
    burst->duration = 0.3f;
    burst->startSpeed = 4.0f;
    burst->startSize = 0.3f;
    burst->startLifetime = 0.6f;
    burst->rateOverTime = Engine::ParticleCurve(300.0f);
    // 300 a second for 0.3 s makes 90 sparks, all alive together since each lives 0.6 s.
    // AddTrail's cap of 64 would cut the burst short.
    burst->maxParticles = 120;
    ball->SetBurstEffect(burst);
    return root;
}

} // namespace Zorvex::Project
