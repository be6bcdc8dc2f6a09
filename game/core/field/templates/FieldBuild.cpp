/*
 * Supplies the pieces that the field's set builders share: plain materials, objects that draw a
 * mesh, empty markers, and mesh parts placed by a matrix. A builder can gather parts in a vector,
 * merge them into one mesh, then hand that mesh and a material to an object in the scene. Nothing
 * is kept between calls.
 */
#include "game/core/field/templates/FieldBuild.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <string>

namespace Zorvex::Project::FieldBuild {

// Each call makes a new material, even for a name used before, so a caller that wants several
// objects to share one must keep the pointer.
std::shared_ptr<Engine::Material> ColorMaterial(const std::string& name, const Engine::Color& color, const std::string& shader) {
    auto material = std::make_shared<Engine::Material>(name, shader);
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    if (color.a < 1.0f) material->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
    return material;
}

Engine::MeshRenderer& MeshObject(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                 std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material,
                                 const glm::vec3& position) {
    Engine::SceneObject& object = scene.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return *renderer;
}

Engine::SceneObject& Marker(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const glm::vec3& position) {
    Engine::SceneObject& object = scene.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

glm::mat4 Place(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    // The product acts on a point from right to left: scale first, then rotation, then the move.
    // The scale therefore follows the part's own axes and leaves the position untouched.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Engine::Math::Euler(eulerDegrees)) *
           glm::scale(glm::mat4(1.0f), scale);
}

void AppendNumber(std::vector<Engine::MeshPrimitives::Part>& parts, int number, const glm::mat4& placement, float height) {
    // Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top left), g (middle).
    static constexpr std::array<uint8_t, 10> Digits{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const auto Bar = Engine::MeshPrimitives::Box(glm::vec3(1.0f));
    const std::string text = std::to_string(number);
    const float width = height * 0.55f;
    const float thick = height * 0.14f;
    const float gap = height * 0.35f;
    // There is one gap fewer than there are digits. For 25 at height 2 the width is 1.1 and the
    // gap 0.7, so the total is 2.9 and the digits centre on -0.9 and +0.9.
    const float total = static_cast<float>(text.size()) * width + static_cast<float>(text.size() - 1) * gap;
    for (size_t i = 0; i < text.size(); ++i) {
        // The number must not be negative, since a minus sign has no entry in the table.
        const uint8_t mask = Digits[static_cast<size_t>(text[i] - '0')];
        const float cx = -total / 2 + width / 2 + static_cast<float>(i) * (width + gap);
        const float half = height / 2;
        struct Segment {
            glm::vec3 centre;
            glm::vec3 size;
        };
        const std::array<Segment, 7> segments{{
            {{cx, 0, half}, {width, 0.02f, thick}},
            {{cx + width / 2, 0, half / 2}, {thick, 0.02f, half}},
            {{cx + width / 2, 0, -half / 2}, {thick, 0.02f, half}},
            {{cx, 0, -half}, {width, 0.02f, thick}},
            {{cx - width / 2, 0, -half / 2}, {thick, 0.02f, half}},
            {{cx - width / 2, 0, half / 2}, {thick, 0.02f, half}},
            {{cx, 0, 0}, {width, 0.02f, thick}},
        }};
        // Bit s of the mask switches on segments[s], so both lists must keep the same a to g
        // order.
        for (size_t s = 0; s < segments.size(); ++s)
            if (mask & (1u << s))
                parts.push_back({Bar, placement * glm::translate(glm::mat4(1.0f), segments[s].centre) *
                                          glm::scale(glm::mat4(1.0f), segments[s].size)});
    }
}

} // namespace Zorvex::Project::FieldBuild
