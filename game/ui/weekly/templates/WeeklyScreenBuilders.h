#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class Scene;
class SceneObject;
class Transform;
}

namespace Zorvex::Project {
class WeeklyChallengesSchedule;
}

namespace Zorvex::Project::UI {

class WeeklyChallengeScoreEntry;

// The builders of this folder's templates and the pieces both screens share, at the 2048 x 1536
// reference.
class WeeklyScreenBuilders {
public:
    WeeklyScreenBuilders() = delete;

    // "UI/Screens/WeeklyChallengeScreen".
    static Engine::SceneObject& BuildWeeklyChallengeScreen(Engine::Scene& scene);
    // "UI/Screens/PostWeeklyChallengeScreen".
    static Engine::SceneObject& BuildPostWeeklyChallengeScreen(Engine::Scene& scene);

    // Row height and the gap between rows.
    static constexpr float RowHeight = 150.0f;
    static constexpr float RowPitch = 160.0f;
    // One score-tier row (index 0 is first place) centred at `centre`, `width` wide.
    static WeeklyChallengeScoreEntry& ScoreEntry(Engine::Scene& scene, Engine::Transform& parent, int index,
                                                 glm::vec2 centre, float width);
    // The schedule panel, shut: only its tab shows, at the bottom edge around x = `centreX`.
    static WeeklyChallengesSchedule& Schedule(Engine::Scene& scene, Engine::Transform& parent, float centreX, float width);
};

} // namespace Zorvex::Project::UI
