#include "game/games/accuracy/templates/ThrowingAccuracyFormation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/resources/Resources.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/templates/Formation.h"
#include "game/core/props/templates/PropsBuilders.h"
#include "game/games/accuracy/ThrowingAccuracyLogic.h"
#include "game/powers/effects/templates/EffectsBuild.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

namespace Zorvex::Project::Templates {

namespace {

// Behind the line at world depth 34, in the lower middle of the fixed camera's view.
constexpr glm::vec3 QuarterbackAt{0.0f, 0.0f, -5.0f};
constexpr glm::vec3 BallAt{0.0f, 0.25f, -4.4f};
// The floating text is read from the fixed camera far up the field: five times its usual size.
constexpr float ScoreTextScale = 5.0f;
// The aim is read as far off: a ring wider than the largest target's middle, in thick bars.
constexpr float CrosshairRadius = 2.6f;
constexpr float CrosshairBar = 0.4f;

// A ring of short bars round `radius`, four ticks pointing in and a dot in the middle.
std::shared_ptr<Engine::Mesh> Crosshair(float radius) {
    using Engine::MeshPrimitives;
    std::vector<MeshPrimitives::Part> parts;
    constexpr int Segments = 28;
    const float bar = 2.0f * radius * std::sin(glm::pi<float>() / Segments) * 1.15f;
    for (int i = 0; i < Segments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / Segments;
        glm::mat4 at = glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0, 1, 0));
        at = glm::translate(at, glm::vec3(radius, 0.0f, 0.0f));
        parts.push_back({MeshPrimitives::Box({CrosshairBar, 0.03f, bar}), at});
    }
    for (int i = 0; i < 4; ++i) {
        glm::mat4 at = glm::rotate(glm::mat4(1.0f), glm::half_pi<float>() * static_cast<float>(i), glm::vec3(0, 1, 0));
        at = glm::translate(at, glm::vec3(radius * 0.62f, 0.0f, 0.0f));
        parts.push_back({MeshPrimitives::Box({radius * 0.55f, 0.03f, CrosshairBar * 0.7f}), at});
    }
    parts.push_back({MeshPrimitives::Cylinder(CrosshairBar, 0.03f, 16), glm::mat4(1.0f)});
    return MeshPrimitives::Merge(parts, "AimCrosshair");
}

} // namespace

Engine::SceneObject& BuildThrowingAccuracyFormation(Engine::Scene& scene) {
    using Role = FormationRole<ThrowingAccuracyLogic>;
    ThrowingAccuracyLogic& logic = StartFormation<ThrowingAccuracyLogic>(scene, "ThrowingAccuracyFormation");
    const Role roles[] = {Role::Of<Quarterback>("Quarterback", QuarterbackAt, Character::PlayerTeam::Home,
                                               [](ThrowingAccuracyLogic& l, Quarterback& qb) { l._quarterback = &qb; })};
    PlaceFigures<ThrowingAccuracyLogic>(scene, logic, roles);

    Engine::SceneObject& arrow = PropsBuilders::PullbackArrow(scene, &logic._quarterback->GetTransform());
    logic._pullbackArrow = arrow.GetComponent<Engine::Animator>();
    PlaceBall(scene, logic, BallAt);

    if (const Engine::TemplatePtr source = Engine::Resources::LoadTemplate(DiegeticScoreText::TemplatePath)) {
        if (Engine::SceneObject* text = scene.Instantiate(source, &logic.GetTransform())) {
            text->GetTransform().SetLocalScale(text->GetTransform().LocalScale() * ScoreTextScale);
            logic._diegeticText = text->GetComponentInChildren<DiegeticScoreText>(true);
        }
    }
    return logic.GetSceneObject();
}

Engine::SceneObject& BuildThrowingAccuracyTarget(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("ThrowingAccuracyTarget");
    Engine::SceneObject& mark = scene.CreateObject("Crosshair", &root.GetTransform());
    EffectsBuild::AddMesh(mark, Crosshair(CrosshairRadius), EffectsBuild::Glow("AimCrosshair", Engine::Color(1.0f, 0.85f, 0.1f, 1.0f)));
    return root;
}

} // namespace Zorvex::Project::Templates
