#pragma once

#include "engine/core/Color.h"
#include "engine/render/MeshPrimitives.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Engine {
class Material;
class MeshRenderer;
class Scene;
class SceneObject;
class Transform;
}

namespace Zorvex::Project::FieldBuild {

// A plain material of one colour ("Standard" is lit, "Unlit" is not).
std::shared_ptr<Engine::Material> ColorMaterial(const std::string& name, const Engine::Color& color,
                                                const std::string& shader = "Standard");
// An object drawing `mesh` with `material`, at `position` under `parent`.
Engine::MeshRenderer& MeshObject(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                 std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material,
                                 const glm::vec3& position = glm::vec3(0.0f));
Engine::SceneObject& Marker(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const glm::vec3& position);
// Placement of a part: translated, then rotated by Euler degrees, then scaled.
glm::mat4 Place(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f));
// A flat seven-segment number in the x-z plane, its top toward +z, centred on the origin; each
// digit `height` tall.
void AppendNumber(std::vector<Engine::MeshPrimitives::Part>& parts, int number, const glm::mat4& placement, float height);

} // namespace Zorvex::Project::FieldBuild
