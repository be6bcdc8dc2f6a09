#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
class Mesh;
class ParticleSystem;
class Scene;
class SceneObject;
class TrailRenderer;
}

namespace Zorvex::Project::EffectsBuild {

// The small pieces the effect templates share.
std::shared_ptr<Engine::Material> Glow(const std::string& name, const Engine::Color& color);
void AddMesh(Engine::SceneObject& object, std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material);
Engine::ParticleSystem& AddParticles(Engine::SceneObject& object, const Engine::Color& color, float lifetime,
                                     float speed, float size, float rate, bool loop, float duration);
// A fireball's look under `root`: a trigger at chest height, the glowing ball, its fire trail (the
// answer) and flames.
Engine::TrailRenderer& AddFireballLook(Engine::Scene& scene, Engine::SceneObject& root);

} // namespace Zorvex::Project::EffectsBuild
