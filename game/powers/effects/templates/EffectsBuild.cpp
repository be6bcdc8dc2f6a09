/*
 * Builds the shared parts of the effect templates: unlit coloured materials, mesh renderers,
 * particle systems and the whole fireball. AddFireballLook puts the trigger on the root and hangs
 * ball, trail and flames below it as children, each lifted by 1 to line up with the trigger's
 * centre. The parts move with the root, so a projectile only has to move that one object.
 */
#include "game/powers/effects/templates/EffectsBuild.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Zorvex::Project::EffectsBuild {

std::shared_ptr<Engine::Material> Glow(const std::string& name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name, "Unlit/Color");
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    // A see-through colour needs the transparent queue to blend over what is behind it: the
    // trail's alpha of 0.8 goes there, while an alpha of 1 leaves the material's queue alone.
    if (color.a < 1.0f) material->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
    return material;
}

void AddMesh(Engine::SceneObject& object, std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material) {
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
}

Engine::ParticleSystem& AddParticles(Engine::SceneObject& object, const Engine::Color& color, float lifetime,
                                     float speed, float size, float rate, bool loop, float duration) {
    // The object owns the system; the returned reference lets a caller set more, as the explosion
    // does with shapeRadius.
    auto* particles = object.AddComponent<Engine::ParticleSystem>();
    particles->startColor = color;
    particles->startLifetime = lifetime;
    particles->startSpeed = speed;
    particles->startSize = size;
    particles->rateOverTime = Engine::ParticleCurve(rate);
    particles->loop = loop;
    particles->duration = duration;
    return *particles;
}

Engine::TrailRenderer& AddFireballLook(Engine::Scene& scene, Engine::SceneObject& root) {
    // Fired from a figure's feet, it flies and hits at his chest height.
    auto* collider = root.AddComponent<Engine::SphereCollider>();
    // Centred at height 1, the trigger reaches from 0.25 to 1.75 above the root.
    collider->SetRadius(0.75f);
    collider->SetCenter({0.0f, 1.0f, 0.0f});
    collider->SetTrigger(true);

    Engine::SceneObject& ball = scene.CreateObject("Ball", &root.GetTransform());
    ball.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    AddMesh(ball, Engine::MeshPrimitives::Sphere(0.6f, 16), Glow("Fireball", Engine::Color(1.0f, 0.55f, 0.1f)));
    // Parented to the ball, so it takes the ball's height and needs no offset.
    Engine::SceneObject& core = scene.CreateObject("Core", &ball.GetTransform());
    AddMesh(core, Engine::MeshPrimitives::Sphere(0.35f, 12), Glow("FireballCore", Engine::Color(1.0f, 0.95f, 0.6f)));

    // An object of its own puts the trail at the ball's height, not at the root's feet.
    Engine::SceneObject& trailObject = scene.CreateObject("Trail", &root.GetTransform());
    trailObject.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* trail = trailObject.AddComponent<Engine::TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = 1.0f;
    trail->endWidth = 0.1f;
    trail->startColor = Engine::Color(1.0f, 0.6f, 0.1f, 0.9f);
    trail->endColor = Engine::Color(0.9f, 0.1f, 0.0f, 0.0f);
    trail->SetSharedMaterial(Glow("FireTrail", Engine::Color(1.0f, 0.5f, 0.1f, 0.8f)));

    Engine::SceneObject& flames = scene.CreateObject("Flames", &root.GetTransform());
    flames.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    AddParticles(flames, Engine::Color(1.0f, 0.4f, 0.05f, 0.9f), 0.3f, 1.5f, 0.6f, 40.0f, true, 1.0f);
    return *trail;
}

} // namespace Zorvex::Project::EffectsBuild
