#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/avatar/room/templates/AvatarRoomTemplates.h"

#include <memory>
#include <string>

namespace Zorvex::Project {

namespace {

// A suite material: the team colour properties the suite spawner writes, and which of them the
// placeholder shader is to show ("_RoomColorSlot" 1 primary, 2 secondary; "_LogoPanel" shows the logo).
std::shared_ptr<Engine::Material> SuiteMaterial(const std::string& name, float slot, bool logoPanel, const Engine::Color& base) {
    auto material = std::make_shared<Engine::Material>(name, "Standard");
    material->SetColor(Engine::Material::MAIN_COLOR, base);
    material->SetColor("_TeamColor1", base);
    material->SetColor("_TeamColor2", base);
    material->SetTexture("_LogoTex", nullptr);
    material->SetFloat("_UseLogoTexture", 0.0f);
    material->SetFloat("_RoomColorSlot", slot);
    material->SetFloat("_LogoPanel", logoPanel ? 1.0f : 0.0f);
    return material;
}

Engine::SceneObject& Part(Engine::Scene& scene, Engine::Transform& parent, const std::string& name, const glm::vec3& size,
                          const glm::vec3& position, std::shared_ptr<Engine::Material> material) {
    Engine::SceneObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(Engine::MeshPrimitives::Box(size));
    renderer->SetSharedMaterial(std::move(material));
    return object;
}

} // namespace

// The placeholder suite: a back wall and two side walls in the team's first room colour, the floor
// and the trim in its second, a logo board on the back wall and a mirror frame beside it. The
// avatar stands at the origin on the floor, facing the open side (towards -z).
Engine::SceneObject& AvatarRoomTemplates::BuildVIPSuite(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("VIPSuite");
    Engine::Transform& t = root.GetTransform();
    const Engine::Color wall(0.85f, 0.85f, 0.9f, 1.0f);
    const Engine::Color floor(0.55f, 0.55f, 0.6f, 1.0f);
    Part(scene, t, "BackWall", {8.0f, 5.0f, 0.2f}, {0.0f, 2.5f, 3.0f}, SuiteMaterial("SuiteWall", 1, false, wall));
    Part(scene, t, "LeftWall", {0.2f, 5.0f, 5.0f}, {-4.0f, 2.5f, 0.5f}, SuiteMaterial("SuiteWall", 1, false, wall));
    Part(scene, t, "RightWall", {0.2f, 5.0f, 5.0f}, {4.0f, 2.5f, 0.5f}, SuiteMaterial("SuiteWall", 1, false, wall));
    Part(scene, t, "Floor", {8.0f, 0.2f, 5.0f}, {0.0f, -0.1f, 0.5f}, SuiteMaterial("SuiteFloor", 2, false, floor));
    Part(scene, t, "Trim", {8.0f, 0.3f, 0.3f}, {0.0f, 0.15f, 2.85f}, SuiteMaterial("SuiteTrim", 2, false, floor));
    // The board's face towards the room maps its picture mirrored: read it back to front.
    auto logo = SuiteMaterial("SuiteLogo", 0, true, Engine::Color::White());
    logo->SetTexture(Engine::Material::MAIN_TEXTURE, nullptr);
    logo->SetTextureScale(Engine::Material::MAIN_TEXTURE, {-1.0f, 1.0f});
    logo->SetTextureOffset(Engine::Material::MAIN_TEXTURE, {1.0f, 0.0f});
    Part(scene, t, "LogoBoard", {2.0f, 2.0f, 0.1f}, {-2.2f, 2.6f, 2.85f}, std::move(logo));
    Part(scene, t, "MirrorFrame", {1.6f, 2.4f, 0.1f}, {2.3f, 2.2f, 2.85f}, SuiteMaterial("SuiteMirror", 2, false, floor));
    return root;
}

} // namespace Zorvex::Project
