#include "game/weekly/uprights/templates/UprightTemplates.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "game/core/field/templates/FieldBuild.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/players/Kicker.h"
#include "game/core/players/templates/Formation.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/uprights/UprightLogic.h"

#include <vector>

namespace Zorvex::Project {

namespace {

using namespace FieldBuild;
using Engine::MeshPrimitives;

// Where the posts slide: along the bottom end line, in front of the camera.
constexpr float PostsZ = -86.0f;
constexpr float PostsTravel = 24.0f;
// The uprights stand this far either side of the posts' middle; a ball scores inside the bounds.
constexpr float UprightX = 4.2f;
constexpr float BoundX = 3.9f;
constexpr float LinebackerX = 6.5f;
constexpr float KickerZ = -40.0f;

std::shared_ptr<Engine::Mesh> SlidingPosts() {
    std::vector<MeshPrimitives::Part> parts;
    const auto post = MeshPrimitives::Cylinder(0.3f, 1.0f, 12);
    parts.push_back({post, Place({0, 2.5f, 0}, {}, {1, 5.0f, 1})});
    parts.push_back({post, Place({0, 5.0f, 0}, {0, 0, 90}, {1, 2 * UprightX, 1})});
    for (const float x : {-UprightX, UprightX}) parts.push_back({post, Place({x, 11.0f, 0}, {}, {1, 12.0f, 1})});
    // A sled under the posts, for the linebacker to push.
    parts.push_back({MeshPrimitives::Box(), Place({0, 0.25f, 0}, {}, {3.0f, 0.5f, 1.6f})});
    return MeshPrimitives::Merge(parts, "SlidingPosts");
}

// A flat arrow on the ground pointing at the posts (toward -z), where the next ball will cross; light
// blue, to stand out on the end zone in any team's colour.
std::shared_ptr<Engine::Mesh> ArrowMesh() {
    std::vector<MeshPrimitives::Part> parts;
    const auto box = MeshPrimitives::Box();
    parts.push_back({box, Place({0, 0, 4.0f}, {}, {2.4f, 0.05f, 7.5f})});
    for (const float side : {-1.0f, 1.0f})
        parts.push_back({box, Place({side * 1.6f, 0, 1.4f}, {0, side * 45.0f, 0}, {1.8f, 0.05f, 6.0f})});
    return MeshPrimitives::Merge(parts, "UprightArrow");
}

Engine::SceneObject& Point(Engine::Scene& scene, const char* name, Engine::Transform* parent, const glm::vec3& at, float yaw = 0.0f) {
    Engine::SceneObject& object = scene.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(at);
    object.GetTransform().SetLocalRotation(Engine::Math::Euler(0.0f, yaw, 0.0f));
    return object;
}

} // namespace

Engine::SceneObject& UprightTemplates::BuildUprightArrow(Engine::Scene& scene) {
    return MeshObject(scene, "UprightArrow", nullptr, ArrowMesh(), ColorMaterial("UprightArrow", {0.15f, 0.85f, 1.0f, 1.0f}, "Unlit"))
        .GetSceneObject();
}

Engine::SceneObject& UprightTemplates::BuildUprightFormation(Engine::Scene& scene) {
    using Role = Templates::FormationRole<UprightLogic>;
    constexpr auto Home = Character::PlayerTeam::Home;
    UprightLogic& logic = Templates::StartFormation<UprightLogic>(scene, "UprightFormation");
    Engine::Transform* root = &logic.GetTransform();

    Engine::MeshRenderer& posts = MeshObject(scene, "Uprights", root, SlidingPosts(),
                                             ColorMaterial("SlidingPosts", {0.98f, 0.85f, 0.12f, 1.0f}), {0, 0, PostsZ});
    Engine::Transform* p = &posts.GetTransform();
    logic.uprights = &posts.GetSceneObject();
    logic.uprightsLeftPosition = &Point(scene, "UprightsLeftPosition", root, {-PostsTravel, 0, PostsZ});
    logic.uprightsRightPosition = &Point(scene, "UprightsRightPosition", root, {PostsTravel, 0, PostsZ});
    logic.uprightsLeftBound = &Point(scene, "UprightsLeftBound", p, {-BoundX, 0, 0});
    logic.uprightsRightBound = &Point(scene, "UprightsRightBound", p, {BoundX, 0, 0});
    // The linebacker's poses go with the posts: on the left he faces right, on the right left.
    logic.linebackerLeftPosition = &Point(scene, "LinebackerLeftPosition", p, {-LinebackerX, 0, 0}, 90.0f);
    logic.linebackerRightPosition = &Point(scene, "LinebackerRightPosition", p, {LinebackerX, 0, 0}, -90.0f);
    logic.playerRotationRoot = &Point(scene, "PlayerRotationRoot", p, {0, 0, 0});

    std::vector<Role> roles;
    roles.push_back(Role::Of<Kicker>("Linebacker", {-LinebackerX, 0, PostsZ}, Home, [](UprightLogic& l, Kicker& k) { l.linebacker = &k; }));
    roles.push_back(Role::Of<Kicker>("Kicker", {-1.5f, 0, KickerZ + 2.0f}, Home, [](UprightLogic& l, Kicker& k) {
        l.kicker = &k;
        k.GetTransform().SetLocalRotation(Engine::Math::Euler(0.0f, 180.0f, 0.0f));
    }));
    Templates::PlaceFigures<UprightLogic>(scene, logic, roles);

    logic.ballKickPoint = &Point(scene, "BallKickPoint", root, {0, 0.5f, KickerZ}, 180.0f);
    Templates::PlaceBall(scene, logic, {0, 0.5f, KickerZ});

    Engine::ResourceStore& store = scene.Service<Engine::ResourceStore>();
    logic.arrowTemplate = store.Load<Engine::Template>(UprightLogic::ArrowTemplatePath);
    logic.ballTemplate = store.Load<Engine::Template>(AssetPaths::Game::Props::Ball);
    logic.arrowSpawnPoint = &Point(scene, "ArrowSpawnPoint", root, {0, 0.08f, PostsZ + 4.0f});

    if (const Engine::TemplatePtr source = store.Load<Engine::Template>(DiegeticScoreText::TemplatePath))
        if (Engine::SceneObject* text = scene.Instantiate(source, p)) {
            // Seen from the far end of the field: larger than over a player.
            text->GetTransform().SetLocalPosition({0, 9.0f, 0});
            text->GetTransform().SetLocalScale(glm::vec3(3.5f));
            logic.scoreText = text->GetComponent<DiegeticScoreText>();
        }
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project
