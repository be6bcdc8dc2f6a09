/*
 * Builds the field of the flight game: a group of barriers for each of the four levels, and
 * trigger volumes along the four edges. Each row of a spot table becomes a barrier with two
 * pylons, a navigation obstacle and a FieldBarrier that is given both pylons. The
 * FieldBarrierSystem on the root receives the groups by level, together with the templates for
 * beam and sparks. The edge volumes hang under an object of their own, so switching a level's
 * group on or off does not touch them.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/powers/FieldBarrier.h"
#include "game/powers/FieldBarrierPylon.h"
#include "game/powers/FieldBarrierSystem.h"
#include "game/powers/FieldBoundary.h"
#include "game/powers/templates/PowersTemplates.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Zorvex::Project {

namespace {

// One barrier across part of the field: its centre line z and the x of its two pylons.
struct BarrierSpot {
    // Keep xA below xB: half their difference places pylon A on the negative side and pylon B on
    // the positive one.
    float z;
    float xA;
    float xB;
};

// Each level adds a barrier to the one before, leaving a gap to fly through every time. The play
// runs toward +z; lines of scrimmage too close to a barrier push it back (ValidateBarrierPositions).
constexpr BarrierSpot Level1Spots[] = {{20.0f, -32.0f, -4.0f}};
// The second barrier closes x 4 to 32 where the first closed -32 to -4, so a flyer who passed the
// first on the right has to change sides.
constexpr BarrierSpot Level2Spots[] = {{20.0f, -32.0f, -4.0f}, {48.0f, 4.0f, 32.0f}};
// The added barrier stands in the middle, from -18 to 18, which leaves 20 units free on each side
// up to the edge at 38. Barriers shared between levels are written out in each table, so moving
// one means changing it in all of them.
constexpr BarrierSpot Level3Spots[] = {{-10.0f, -18.0f, 18.0f}, {20.0f, -32.0f, -4.0f}, {48.0f, 4.0f, 32.0f}};
// The last two barriers are only 16 units apart in z and close opposite sides, which makes this
// the tightest turn.
constexpr BarrierSpot Level4Spots[] = {
    {-10.0f, -18.0f, 18.0f}, {20.0f, -32.0f, -4.0f}, {48.0f, 4.0f, 32.0f}, {64.0f, -30.0f, -2.0f}};

// The field's edges for a flyer: the end lines (z = +-90) and just inside the navigation mesh's
// sides (x = +-38). The volumes are thick and tall, so a flyer at any height is caught.
constexpr float END_LINE_Z = 90.0f;
constexpr float SIDE_X = 38.0f;
constexpr float VOLUME_DEPTH = 10.0f;
// The volumes are centred at y = 5, so this height makes them reach from -15 to 25.
constexpr float VOLUME_HEIGHT = 40.0f;
// 2 * 90 + 2 * 10 = 200: the side volumes run on past the end lines to the outer faces of the end
// volumes and leave no hole at the corners.
constexpr float FIELD_LENGTH = 2.0f * END_LINE_Z + 2.0f * VOLUME_DEPTH;

// Makes a new material at each call, so recolouring one pylon leaves the others alone. With no
// texture the figure shows its plain colour.
std::shared_ptr<Engine::Material> FigureMaterial(const char* name, const Engine::Color& colour) {
    auto material = std::make_shared<Engine::Material>(name, "Unlit/Texture");
    material->SetColor(Engine::Material::MAIN_COLOR, colour);
    material->SetMainTexture(nullptr);
    return material;
}

// A pylon figure floating at the barrier's height: body, helmet and skin materials in that order,
// and a dark disc of a shadow that Init lays on the ground.
FieldBarrierPylon& Pylon(Engine::Scene& scene, const std::string& name, Engine::Transform& barrier, float x) {
    Engine::SceneObject& pylon = scene.CreateObject(name, &barrier);
    // The x is an offset from the barrier's centre, not a place on the field, and the height comes
    // from the barrier.
    pylon.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    Engine::SceneObject& body = scene.CreateObject("Body", &pylon.GetTransform());
    auto* skin = body.AddComponent<Engine::SkinnedMeshRenderer>();
    using Part = Engine::MeshPrimitives::Part;
    skin->SetSharedMesh(Engine::MeshPrimitives::Merge(
        {Part{Engine::MeshPrimitives::Capsule(0.45f, 1.6f), glm::translate(glm::mat4(1.0f), {0.0f, 0.8f, 0.0f})},
         Part{Engine::MeshPrimitives::Sphere(0.35f), glm::translate(glm::mat4(1.0f), {0.0f, 1.85f, 0.0f})}},
        "BarrierPylon"));
    skin->SetSharedMaterials({FigureMaterial("Jersey", {0.8f, 0.2f, 0.2f, 1.0f}),
                              FigureMaterial("Helmet", {0.9f, 0.9f, 0.9f, 1.0f}),
                              FigureMaterial("Skin", {0.85f, 0.65f, 0.5f, 1.0f})});
    Engine::SceneObject& shadow = scene.CreateObject("Shadow", &pylon.GetTransform());
    auto* disc = shadow.AddComponent<Engine::MeshRenderer>();
    disc->SetSharedMesh(Engine::MeshPrimitives::Cylinder(0.7f, 0.02f));
    disc->SetSharedMaterial(FigureMaterial("Shadow", {0.0f, 0.0f, 0.0f, 0.45f}));
    // The renderer and the shadow are built first, because the pylon component is handed both.
    auto* component = pylon.AddComponent<FieldBarrierPylon>();
    component->SetRenderer(skin);
    component->SetShadow(&shadow);
    return *component;
}

Engine::SceneObject& Group(Engine::Scene& scene, const std::string& name, Engine::Transform& parent,
                           std::span<const BarrierSpot> spots) {
    Engine::SceneObject& group = scene.CreateObject(name, &parent);
    int n = 0;
    for (const BarrierSpot& spot : spots) {
        Engine::SceneObject& barrier = scene.CreateObject("Barrier " + std::to_string(++n), &group.GetTransform());
        // The barrier sits midway between its pylons. For xA = -32 and xB = -4 the centre is -18
        // and half the span is 14, so the pylons at -14 and 14 land on -32 and -4 again.
        barrier.GetTransform().SetLocalPosition({(spot.xA + spot.xB) / 2.0f, FieldBarrier::RAISED_HEIGHT, spot.z});
        const float half = (spot.xB - spot.xA) / 2.0f;
        FieldBarrierPylon& a = Pylon(scene, "Pylon A", barrier.GetTransform(), -half);
        FieldBarrierPylon& b = Pylon(scene, "Pylon B", barrier.GetTransform(), half);
        barrier.AddComponent<Engine::NavObstacle>();
        barrier.AddComponent<FieldBarrier>()->SetPylons(&a, &b);
    }
    // All groups start switched off. The tables repeat barriers, so two active groups would put
    // several on the same spot.
    group.SetActive(false);
    return group;
}

void Boundary(Engine::Scene& scene, const std::string& name, Engine::Transform& parent, FieldBoundary::BoundaryType edge,
              const glm::vec3& centre, const glm::vec3& size) {
    Engine::SceneObject& volume = scene.CreateObject(name, &parent);
    volume.GetTransform().SetLocalPosition(centre);
    auto* box = volume.AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    // A trigger reports the flyer's overlap without physically stopping him.
    box->SetTrigger(true);
    volume.AddComponent<FieldBoundary>()->edge = edge;
}

} // namespace

Engine::SceneObject& PowersTemplates::BuildFieldBarrierSystem(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("FieldBarrierSystem");
    auto* system = root.AddComponent<FieldBarrierSystem>();
    using Level = SuperheroModeDifficulty;
    system->SetLevelBarriers(Level::Level1, &Group(scene, "Level 1 Barriers", root.GetTransform(), Level1Spots));
    system->SetLevelBarriers(Level::Level2, &Group(scene, "Level 2 Barriers", root.GetTransform(), Level2Spots));
    system->SetLevelBarriers(Level::Level3, &Group(scene, "Level 3 Barriers", root.GetTransform(), Level3Spots));
    system->SetLevelBarriers(Level::Level4, &Group(scene, "Level 4 Barriers", root.GetTransform(), Level4Spots));
    // Both templates are looked up by path at this moment, so they must be registered before this
    // builder runs.
    system->SetEffectTemplates(Engine::Resources::Load<Engine::Template>(BarrierBeamPath),
                               Engine::Resources::Load<Engine::Template>(BarrierSparksPath));

    Engine::SceneObject& boundaries = scene.CreateObject("Boundaries", &root.GetTransform());
    using Edge = FieldBoundary::BoundaryType;
    const float halfDepth = VOLUME_DEPTH / 2.0f;
    // 2 * 38 + 2 * 10 = 96, so the end volumes reach x = +-48, the outer faces of the side
    // volumes. In a corner a flyer is therefore inside an end volume and a side volume at once.
    const glm::vec3 endSize(2.0f * SIDE_X + 2.0f * VOLUME_DEPTH, VOLUME_HEIGHT, VOLUME_DEPTH);
    const glm::vec3 sideSize(VOLUME_DEPTH, VOLUME_HEIGHT, FIELD_LENGTH);
    // Moving the centre out by half the depth puts the inner face exactly on the line: 95 - 5 = 90
    // here, and 43 - 5 = 38 at the sides.
    Boundary(scene, "Top End", boundaries.GetTransform(), Edge::Ends, {0.0f, halfDepth, END_LINE_Z + halfDepth}, endSize);
    Boundary(scene, "Bottom End", boundaries.GetTransform(), Edge::Ends, {0.0f, halfDepth, -END_LINE_Z - halfDepth}, endSize);
    Boundary(scene, "Right Side", boundaries.GetTransform(), Edge::Sides, {SIDE_X + halfDepth, halfDepth, 0.0f}, sideSize);
    Boundary(scene, "Left Side", boundaries.GetTransform(), Edge::Sides, {-SIDE_X - halfDepth, halfDepth, 0.0f}, sideSize);
    return root;
}

} // namespace Zorvex::Project
