#include "game/powers/effects/templates/EffectsBuild.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Zorvex::Project::EffectsBuild {

std::shared_ptr<Engine::Material> Glow(const std::string& name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name, "Unlit/Color");
    material->SetColor(Engine::Material::MAIN_COLOR, color);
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

} // namespace Zorvex::Project::EffectsBuild
