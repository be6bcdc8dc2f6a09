#pragma once

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <variant>

namespace Engine {

class IAlphaTarget;
class ISizeTarget;

// What a tween drives; the target is a scene object for the transform kinds, the component for
// alpha and size, the owner for values.
enum class TweenKind : uint8_t {
    Move, LocalMove, MoveAxis, LocalMoveAxis, Scale,
    Rotate, LocalRotate, RotateBy,
    Alpha, Size,
    FloatValue, Vec2Value, Vec3Value, ColorValue,
    Vec2Property,
    Path, LocalPath,
};

enum class TweenState : uint8_t {
    Free,        // in the free list
    Waiting,     // counting down its delay
    Running,
    Completing,  // final value applied, completion being raised
    Retired,     // finished; its callbacks are released once no callback is running
};

using ValueCallback = std::variant<std::monostate, Delegate<void(float)>, Delegate<void(glm::vec2)>,
                                   Delegate<void(glm::vec3)>, Delegate<void(Color)>>;

// One slot of the tween table. Slots live on the heap and are reused, so a callback stored here
// stays put while it runs, even if it starts tweens that grow the table.
struct TweenRecord {
    TweenRecord() = default;
    TweenRecord(const TweenRecord&) = delete;
    TweenRecord& operator=(const TweenRecord&) = delete;

    bool IsLive() const { return state == TweenState::Waiting || state == TweenState::Running; }

    uint32_t generation = 1;
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::Move;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    uint8_t axis = 0;        // 0..2 for the one-axis moves
    Space space = Space::Self;
    bool paused = false;
    bool ignoreTimeScale = false;
    int id = 0;
    int loops = 1;           // plays in all; -1 forever
    int64_t loopsDone = 0;   // plays finished so far
    float delayLeft = 0;
    float duration = 0;
    double elapsed = 0;      // within the current play

    Ref<Object> target;
    IAlphaTarget* alphaTarget = nullptr;  // valid while `target` (the same component) lives
    ISizeTarget* sizeTarget = nullptr;

    glm::vec4 from{0.0f}, to{0.0f};
    glm::quat rotationFrom{1, 0, 0, 0}, rotationTo{1, 0, 0, 0};
    glm::vec3 rotationAxis{0, 1, 0};
    float angle = 0;
    BezierPath path;

    ValueCallback onValue;
    Delegate<glm::vec2()> readVec2;  // start of a property tween, read when it starts
    Delegate<void()> onUpdate;
    Event<void()> completed;
};

} // namespace Engine
