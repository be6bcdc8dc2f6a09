#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/weekly/giantknockdown/GiantKnockdownFieldSection.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

// The arrow that swings across the giant knockdown field ("Games/GiantKnockdown/GiantKnockdownIndicator")
// from one side to the other in a second and back, marking the lane the next kick goes to.
class GiantKnockdownIndicator : public Engine::Component {
public:
    static constexpr float LEFT_FIELD_POSITION = -36.5f;
    static constexpr float RIGHT_FIELD_POSITION = 36.5f;
    static constexpr float MIDFIELD_OFFSET = 12.0f;
    static constexpr float TIME_TO_MOVE_SIDES = 1.0f;
    static constexpr std::string_view RANDOM_STREAM = "GiantKnockdown";

    // The lane under the arrow; 0 until first measured.
    GiantKnockdownFieldSection Section = GiantKnockdownFieldSection{0};

    GiantKnockdownIndicator();
    ~GiantKnockdownIndicator() override;

    void SetArrow(Engine::SceneObject* arrow);
    Engine::SceneObject* Arrow() const;
    // The lane of an arrow at world x; `previous` where x lies beyond the swing's ends.
    static GiantKnockdownFieldSection SectionAt(float x, GiantKnockdownFieldSection previous);

    // The section check, then a first swing either way.
    void StartMovement();
    void MoveLeft();
    void MoveRight();
    void Pause();
    void Resume();
    bool IsSwinging() const;

    void OnCreate() override;

private:
    Engine::Routine CheckArrowSection();

    Engine::Ref<Engine::SceneObject> _arrow;
    Engine::TweenHandle _movingTween;
    std::unique_ptr<Tandrel::RoutineHandler> _check;
};

} // namespace Zorvex::Project
