/*
 * Draws lines on the field as scene objects and keeps the logic's pointer to its line of scrimmage
 * in step with the scene.
 */
#include "game/games/FieldLine.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "game/core/logic/ChallengeLogicBase.h"

#include <array>
#include <utility>

namespace Zorvex::Project {

Engine::LineRenderer& FieldLine::Create(Engine::Scene& scene, std::string name, const Engine::Color& color, float width,
                                        std::span<const glm::vec3> points) {
    Engine::SceneObject& object = scene.CreateObject(std::move(name));
    auto* line = object.AddComponent<Engine::LineRenderer>();
    line->SetUseWorldSpace(true);
    // A width of 10 becomes 10 * 0.035 = 0.35 world units.
    line->SetWidth(width * WORLD_WIDTH_PER_UNIT);
    line->SetColor(color);
    line->SetPositionCount(0);
    // Each point is a copy, so lifting it leaves the caller's points unchanged.
    for (glm::vec3 point : points) {
        point.y += LIFT;
        line->AddPosition(point);
    }
    return *line;
}

void FieldLine::ReplaceLineOfScrimmage(ChallengeLogicBase& logic, const glm::vec3& left, const glm::vec3& right) {
    // The old line goes first, while the logic still points to it.
    DestroyLineOfScrimmage(logic);
    const std::array<glm::vec3, 2> points{left, right};
    logic.SetLineOfScrimmage(&Create(logic.GetScene(), "LineOfScrimmage", ScrimmageColor, LINE_WIDTH, points));
}

void FieldLine::DestroyLineOfScrimmage(ChallengeLogicBase& logic) {
    if (Engine::LineRenderer* line = logic.lineOfScrimmage()) logic.GetScene().Destroy(&line->GetSceneObject());
    // Cleared so that the logic does not keep a pointer to a destroyed line.
    logic.SetLineOfScrimmage(nullptr);
}

} // namespace Zorvex::Project
