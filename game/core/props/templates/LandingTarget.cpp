/*
 * Builds the landing target, a disc with three materials and a sprite marker over it, and the
 * screen arrow that goes with it. The target does not build its arrow: it is given a template
 * loaded by path, the path under which PropsTemplates registers LandingTargetArrow. The disc's
 * first material is held by both the renderer and the LandingTarget component.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/hud/UIArrow.h"
#include "game/core/props/LandingTarget.h"
#include "game/core/props/templates/PropsBuilders.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace Zorvex::Project {

namespace {

constexpr float DiscRadius = 2.5f;

// A thin disc in the target's own x-y plane: the ball machine lays the target flat on the field.
std::shared_ptr<Engine::Mesh> Disc() {
    // The quarter turn about x swings the cylinder's y axis onto z. Merge puts the turn into the
    // mesh, so the root's own transform stays free for laying the target down.
    const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
    return Engine::MeshPrimitives::Merge({{Engine::MeshPrimitives::Cylinder(DiscRadius, 0.002f, 32), upright}},
                                         "LandingDisc");
}

std::shared_ptr<Engine::Material> Tinted(const char* name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    return material;
}

// When no texture is loaded the result is a null sprite, which the builders hand on to SetSprite.
std::shared_ptr<Engine::Sprite> SpriteAt(std::string_view path) {
    auto texture = Engine::Resources::Load<Engine::Texture2D>(path);
    return texture ? Engine::Sprite::CreateWhole(texture) : nullptr;
}

} // namespace

// The edge arrow that points at the target while it is off screen.
Engine::SceneObject& PropsBuilders::LandingTargetArrow(Engine::Scene& scene) {
    Engine::Image& image = UI::Build::ImagePanel(scene, "LandingTargetArrow", nullptr,
                                                 UI::Build::Placement::Centred({0, 0}, {96, 96}), Engine::Color::White());
    image.SetRaycastTarget(false);
    image.SetSprite(SpriteAt(AssetPaths::Game::Props::TargetArrow));
    image.GetSceneObject().AddComponent<UIArrow>();
    return image.GetSceneObject();
}

Engine::SceneObject& PropsBuilders::LandingTarget(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("LandingTarget");
    // The qualified name is needed: inside PropsBuilders, plain `LandingTarget` finds this
    // function and not the component class.
    auto* target = root.AddComponent<Project::LandingTarget>();
    auto* disc = root.AddComponent<Engine::MeshRenderer>();
    disc->SetSharedMesh(Disc());
    const Engine::Color start(0.2f, 0.9f, 0.3f, 0.55f);
    // Jersey, helmet, skin slots as on the figures; the third carries the team colour.
    auto zone = Tinted("LandingZone", start);
    auto third = Tinted("LandingZoneTeam", start);
    third->SetColor("_TeamColor", start);
    // The three materials begin with one colour but are separate objects, so tinting one leaves
    // the others as they are.
    disc->SetSharedMaterials({zone, Tinted("LandingZoneRim", start), third});
    target->SetMeshRenderer(disc);
    target->SetTargetMaterial(zone);

    Engine::SceneObject& marker = scene.CreateObject("Marker", &root.GetTransform());
    marker.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -0.01f));  // just above the disc once laid flat
    // 2 * 2.5 / 2.56 is about 1.95, so a sprite 2.56 units wide comes out 5 units wide, the disc's
    // diameter. Using DiscRadius keeps the two matched when the radius changes.
    marker.GetTransform().SetLocalScale(glm::vec3(2.0f * DiscRadius / 2.56f));
    auto* sprite = marker.AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(SpriteAt(AssetPaths::Game::Props::LandingTargetMarker));
    target->SetArrowTemplate(Engine::Resources::LoadTemplate(AssetPaths::Game::Props::LandingTargetArrow));
    return root;
}

} // namespace Zorvex::Project
