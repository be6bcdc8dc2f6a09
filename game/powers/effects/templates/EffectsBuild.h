#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
class Mesh;
class ParticleSystem;
class SceneObject;
}

namespace Zorvex::Project::EffectsBuild {

// The small pieces the effect templates share.
std::shared_ptr<Engine::Material> Glow(const std::string& name, const Engine::Color& color);
void AddMesh(Engine::SceneObject& object, std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material);
Engine::ParticleSystem& AddParticles(Engine::SceneObject& object, const Engine::Color& color, float lifetime,
                                     float speed, float size, float rate, bool loop, float duration);

} // namespace Zorvex::Project::EffectsBuild
