/*
 * Builds football figures out of primitive meshes and fits them with renderers, a collider, a
 * navigation agent and an animator. The mesh helpers shape the jersey, helmet and skin parts and
 * squeeze their UVs into regions of one team texture. BuildFigure assembles the object tree and
 * returns its parts without a role. BuildPlayerFigure then adds the role component to the root and
 * calls WireFigure, so the agent and the animator are already there when the role arrives.
 */
#include "game/core/players/templates/Player.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvex::Project::Templates {

namespace {

// Regions of the team texture (u0, v0, u1, v1; v up): the generator paints the jersey with its
// number on the left, the helmet on the right and the trousers across the bottom.
constexpr glm::vec4 TorsoRegion{0.0f, 0.3125f, 0.5f, 0.727f};
// Overlaps the torso region from v 0.57 to 0.727, so the sleeves and shoulders show part of the
// same jersey picture.
constexpr glm::vec4 SleeveRegion{0.0f, 0.57f, 0.5f, 0.84f};
// The trousers end at v 0.3125, where the torso and helmet regions begin; moving that edge means
// changing all three.
constexpr glm::vec4 TrousersRegion{0.0f, 0.0f, 1.0f, 0.3125f};
constexpr glm::vec4 HelmetRegion{0.5f, 0.3125f, 1.0f, 1.0f};

// `mirrored` turns the picture around on each face, so the number reads right seen from outside.
std::shared_ptr<Engine::Mesh> InRegion(const std::shared_ptr<Engine::Mesh>& mesh, const glm::vec4& region, bool mirrored = false) {
    // Works on a copy of the UVs and returns a new mesh, so the mesh passed in stays as it was.
    std::vector<glm::vec2> uv = mesh->Uv();
    for (glm::vec2& t : uv) {
        const float u = mirrored ? 1.0f - t.x : t.x;
        // Maps 0..1 linearly onto the region. With TorsoRegion, u 0.25 becomes 0.125, or 0.375
        // when mirrored (0.75 * 0.5), and v 0.5 becomes about 0.52.
        t = {region.x + u * (region.z - region.x), region.y + t.y * (region.w - region.y)};
    }
    auto result = std::make_shared<Engine::Mesh>(mesh->Name());
    result->Set(mesh->Vertices(), mesh->Normals(), std::move(uv), mesh->Triangles());
    return result;
}

glm::mat4 At(const glm::vec3& position, float tiltDegrees = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    // Multiplied on the right of the translation, so a part first tilts about its own centre and
    // is then moved into place.
    if (tiltDegrees != 0.0f) m = glm::rotate(m, glm::radians(tiltDegrees), glm::vec3(0, 0, 1));
    return m;
}

// Heights in world units (1.5 a yard): a figure of about 2 units from its boots to its helmet.
constexpr float LegLength = 0.95f;
// The torso spans 0.9 to 1.52. Its bottom lies below LegLength, so the legs reach 0.05 into it and
// leave no gap.
constexpr float TorsoBottom = 0.9f;
constexpr float TorsoHeight = 0.62f;
constexpr float HeadCentre = 1.72f;

// Merges the parts into one mesh, reusing a single arm and a single leg for both sides. The torso
// alone is mirrored, as it carries the number. Arms tilt 12 degrees in opposite directions, which
// swings their lower ends outwards.
std::shared_ptr<Engine::Mesh> JerseyMesh() {
    using Engine::MeshPrimitives;
    const auto torso = InRegion(MeshPrimitives::Box({0.72f, TorsoHeight, 0.42f}), TorsoRegion, true);
    const auto shoulders = InRegion(MeshPrimitives::Box({0.9f, 0.16f, 0.46f}), SleeveRegion);
    const auto arm = InRegion(MeshPrimitives::Capsule(0.11f, 0.62f, 10), SleeveRegion);
    const auto leg = InRegion(MeshPrimitives::Capsule(0.14f, LegLength, 10), TrousersRegion);
    const float torsoMiddle = TorsoBottom + TorsoHeight / 2;
    return MeshPrimitives::Merge({{torso, At({0, torsoMiddle, 0})},
                                  {shoulders, At({0, TorsoBottom + TorsoHeight - 0.06f, 0})},
                                  {arm, At({-0.5f, torsoMiddle, 0}, -12)},
                                  {arm, At({0.5f, torsoMiddle, 0}, 12)},
                                  {leg, At({-0.17f, LegLength / 2, 0})},
                                  {leg, At({0.17f, LegLength / 2, 0})}},
                                 "PlayerJersey");
}

// The shell sits 0.02 behind the figure's axis and the guard 0.25 in front of it, since a figure
// faces +z.
std::shared_ptr<Engine::Mesh> HelmetMesh() {
    using Engine::MeshPrimitives;
    const auto shell = InRegion(MeshPrimitives::Sphere(0.26f, 16), HelmetRegion);
    const auto guard = InRegion(MeshPrimitives::Box({0.3f, 0.05f, 0.05f}), HelmetRegion);
    return MeshPrimitives::Merge({{shell, At({0, HeadCentre + 0.03f, -0.02f})}, {guard, At({0, HeadCentre - 0.07f, 0.25f})}},
                                 "PlayerHelmet");
}

std::shared_ptr<Engine::Mesh> SkinMesh() {
    using Engine::MeshPrimitives;
    const auto face = MeshPrimitives::Sphere(0.2f, 12);
    const auto neck = MeshPrimitives::Cylinder(0.1f, 0.14f, 10);
    const auto hand = MeshPrimitives::Sphere(0.1f, 8);
    // The hands must follow the arms in JerseyMesh: the 12 degree tilt carries a point 0.31 below
    // an arm's centre to about x 0.56, y 0.91, and the hands sit at 0.57 and 0.92. Change one and
    // the other has to move too.
    const float handHeight = TorsoBottom + 0.02f;
    return MeshPrimitives::Merge({{face, At({0, HeadCentre - 0.02f, 0.08f})},
                                  {neck, At({0, TorsoBottom + TorsoHeight + 0.05f, 0})},
                                  {hand, At({-0.57f, handHeight, 0})},
                                  {hand, At({0.57f, handHeight, 0})}},
                                 "PlayerSkin");
}

// Starts white and without a texture; the regions mapped into the UVs show only once a team
// texture is set.
std::shared_ptr<Engine::Material> FigureMaterial(const char* name) {
    auto material = std::make_shared<Engine::Material>(name, "Standard");
    material->SetColor(Engine::Material::MAIN_COLOR, Engine::Color::White());
    material->SetMainTexture(nullptr);
    return material;
}

} // namespace

FigureParts BuildFigure(Engine::Scene& scene, const std::string& name, Engine::Transform* parent) {
    FigureParts parts;
    Engine::SceneObject& root = scene.CreateObject(name, parent);
    parts.root = &root;
    Engine::Transform* r = &root.GetTransform();

    // The model: materials made per figure, so dressing one figure leaves the others as they are.
    Engine::SceneObject& model = scene.CreateObject("Player", r);
    const auto jersey = FigureMaterial("Jersey");
    const auto helmet = FigureMaterial("Helmet");
    const auto skin = FigureMaterial("Skin");
    auto* body = model.AddComponent<Engine::SkinnedMeshRenderer>();
    body->SetSharedMesh(JerseyMesh());
    // The helmet and skin objects in this list are the same ones the two child renderers below
    // draw with, so a change made to either material shows on its part as well.
    body->SetSharedMaterials({jersey, helmet, skin});
    // No skeleton is built here, so the model's own transform serves as the root bone.
    body->SetRootBone(&model.GetTransform());
    Engine::SceneObject& helmetPart = scene.CreateObject("Helmet", &model.GetTransform());
    auto* helmetRenderer = helmetPart.AddComponent<Engine::MeshRenderer>();
    helmetRenderer->SetSharedMesh(HelmetMesh());
    helmetRenderer->SetSharedMaterial(helmet);
    Engine::SceneObject& skinPart = scene.CreateObject("Skin", &model.GetTransform());
    auto* skinRenderer = skinPart.AddComponent<Engine::MeshRenderer>();
    skinRenderer->SetSharedMesh(SkinMesh());
    skinRenderer->SetSharedMaterial(skin);

    // A flat dark disc under the feet, just above the turf.
    Engine::SceneObject& shadow = scene.CreateObject("Shadow", r);
    shadow.GetTransform().SetLocalPosition({0, 0.02f, 0});
    auto* shadowRenderer = shadow.AddComponent<Engine::MeshRenderer>();
    shadowRenderer->SetSharedMesh(Engine::MeshPrimitives::Cylinder(0.55f, 0.01f, 16));
    auto shadowMaterial = std::make_shared<Engine::Material>("PlayerShadow", "Unlit/Color");
    shadowMaterial->SetColor(Engine::Material::MAIN_COLOR, Engine::Color(0, 0, 0, 0.35f));
    // The colour has an alpha of 0.35, so the disc belongs in the transparent queue to blend over
    // the turf.
    shadowMaterial->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
    shadowRenderer->SetSharedMaterial(shadowMaterial);
    parts.shadow = &shadow;

    // A ring under the player's own figures; hidden while a figure celebrates.
    Engine::SceneObject& indicator = scene.CreateObject("PlayerIndicator", r);
    // Kept 0.01 above the shadow, so the two discs do not share a plane and flicker where they
    // overlap.
    indicator.GetTransform().SetLocalPosition({0, 0.03f, 0});
    auto* ring = indicator.AddComponent<Engine::MeshRenderer>();
    ring->SetSharedMesh(Engine::MeshPrimitives::Cylinder(0.8f, 0.01f, 24));
    auto ringMaterial = std::make_shared<Engine::Material>("PlayerIndicator", "Unlit/Color");
    ringMaterial->SetColor(Engine::Material::MAIN_COLOR, Engine::Color(1.0f, 0.85f, 0.1f, 0.55f));
    ringMaterial->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
    ring->SetSharedMaterial(ringMaterial);
    // A new figure shows no ring until something activates this object.
    indicator.SetActive(false);
    parts.indicator = &indicator;

    // The collider gets its own child object, which WireFigure hands to the role apart from the
    // root.
    Engine::SceneObject& physics = scene.CreateObject("Physics", r);
    auto* capsule = physics.AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.45f);
    capsule->SetHeight(1.95f);
    // Half the height of 1.95, which puts the bottom of the capsule at the feet.
    capsule->SetCenter({0, 0.975f, 0});
    parts.physics = &physics;

    // Where a carried ball sits: tucked under the right arm.
    Engine::SceneObject& attach = scene.CreateObject("BallAttach", r);
    attach.GetTransform().SetLocalPosition({0.38f, 1.12f, 0.22f});
    parts.ballAttach = &attach;

    auto* agent = root.AddComponent<Engine::NavAgent>();
    agent->SetRadius(0.6f);
    agent->SetHeight(2.0f);
    agent->SetStoppingDistance(0.5f);
    auto controller = Engine::Resources::Load<Engine::AnimatorController>(AssetPaths::Game::Players::AnimatorController);
    // A missing controller is logged but does not stop the build: the animator is still added,
    // with a null controller.
    if (!controller) Engine::Log::Error("The figures' animator controller \"Animators/Player\" is missing");
    root.AddComponent<Engine::Animator>(controller);
    return parts;
}

// The ball attach point is left out here; BuildPlayerFigure passes it on only to roles that have a
// SetBallAttachPoint.
void WireFigure(Player& player, const FigureParts& parts) {
    player.SetPlayerIndicator(parts.indicator);
    player.SetPlayerShadow(parts.shadow);
    player.SetPhysicsObj(parts.physics);
}

DiegeticScoreText* AttachScoreText(Engine::Scene& scene, Engine::Transform& figure) {
    const Engine::TemplatePtr source = Engine::Resources::LoadTemplate(DiegeticScoreText::TemplatePath);
    // A missing template or a failed instantiation ends in a null result. BuildPlayerFigure passes
    // that straight to SetScoreText, so roles must cope with having no text, as Runningback does.
    Engine::SceneObject* text = source ? scene.Instantiate(source, &figure) : nullptr;
    if (!text) return nullptr;
    text->GetTransform().SetLocalPosition({0, 2.6f, 0});
    return text->GetComponentInChildren<DiegeticScoreText>(true);
}

// Built without a parent, in the form PlayersTemplates registers: a function that takes just the
// scene.
Engine::SceneObject& BuildGamesPlayer(Engine::Scene& scene) { return BuildPlayerFigure<Player>(scene, "FieldPlayer").GetSceneObject(); }

} // namespace Zorvex::Project::Templates
