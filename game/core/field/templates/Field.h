#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::FieldTemplateBuilders {

// "Games/Field": the stadium. Field surface on the field layer with the navigation source reaching
// x = +-40, z = +-90; goal lines at z = +-75 and end lines at z = +-90 (1.5 world units a yard,
// 47.5 yards wide); yard lines every 5 yards, numbers every 10, end zones, goal posts, stands with
// the crowd in six bobbing segments, billboards, confetti and fireworks, the music mixer.
Engine::SceneObject& BuildField(Engine::Scene& scene);

// Which of the fixed goal posts stand at the end lines (a game with posts of its own leaves one out).
struct FieldGoalPosts {
    bool top = true;
    bool bottom = true;
};
Engine::SceneObject& BuildFieldWith(Engine::Scene& scene, const FieldGoalPosts& posts);

} // namespace Zorvex::Project::FieldTemplateBuilders
