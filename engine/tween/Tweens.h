#pragma once

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneService.h"
#include "engine/core/Transform.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/ISizeTarget.h"
#include "engine/tween/TweenHandle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Object;
class Scene;
class SceneObject;
struct TweenRecord;
enum class TweenKind : uint8_t;

// The scene's tweens: each drives one value of a target from where it is when the tween starts to
// an end value over some seconds, stepped in the Tweens phase of every frame. Targets are held
// weakly: a tween whose target has been destroyed is dropped without completing.
//
// Records are reused slots in a table that only grows when more tweens run at once than ever
// before; stepping allocates nothing.
class Tweens final : public SceneService {
public:
    enum class Axis : uint8_t { X, Y, Z };

    // Ids the engine hands out start here and count up; pick SetId ids below it.
    static constexpr int FirstAutomaticId = 1 << 24;

    explicit Tweens(Scene& scene);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Tweens started since the scene was made (a frame that starts one does something new).
    int64_t StartedCount() const { return _started; }

    // Transforms; the target of these is the scene object.
    TweenHandle Move(SceneObject& target, const glm::vec3& to, float seconds);
    TweenHandle LocalMove(SceneObject& target, const glm::vec3& to, float seconds);
    // One coordinate only; the others stay free for other tweens or code.
    TweenHandle MoveAxis(SceneObject& target, Axis axis, float to, float seconds);
    TweenHandle LocalMoveAxis(SceneObject& target, Axis axis, float to, float seconds);
    TweenHandle Scale(SceneObject& target, const glm::vec3& to, float seconds);
    // World rotation to the given one, the shortest way round.
    TweenHandle Rotate(SceneObject& target, const glm::vec3& eulerDegrees, float seconds);
    TweenHandle Rotate(SceneObject& target, const glm::quat& to, float seconds);
    TweenHandle LocalRotate(SceneObject& target, const glm::vec3& eulerDegrees, float seconds);
    TweenHandle LocalRotate(SceneObject& target, const glm::quat& to, float seconds);
    // Turns by `degrees` about `axis` (any amount, several turns included), as Transform::Rotate does.
    TweenHandle RotateBy(SceneObject& target, const glm::vec3& axis, float degrees, float seconds,
                         Space space = Space::Self);
    // Follows a chain of cubic Bezier segments (p0, c0, c1, p1, c2, c3, p2...) in world space over
    // the whole time; an empty handle, logged, when the point count is not 1 + 3n.
    TweenHandle Path(SceneObject& target, std::span<const glm::vec3> points, float seconds);
    TweenHandle Path(SceneObject& target, std::initializer_list<glm::vec3> points, float seconds) {
        return Path(target, std::span<const glm::vec3>(points.begin(), points.size()), seconds);
    }
    // The same in the parent's coordinates: the points are local positions.
    TweenHandle LocalPath(SceneObject& target, std::span<const glm::vec3> points, float seconds);
    TweenHandle LocalPath(SceneObject& target, std::initializer_list<glm::vec3> points, float seconds) {
        return LocalPath(target, std::span<const glm::vec3>(points.begin(), points.size()), seconds);
    }

    // Opacity and size of a component; the target is the component.
    template <AlphaComponent T>
    TweenHandle Alpha(T& target, float to, float seconds) {
        return Alpha(static_cast<Component&>(target), static_cast<IAlphaTarget&>(target), to, seconds);
    }
    template <SizeComponent T>
    TweenHandle Size(T& target, const glm::vec2& to, float seconds) {
        return Size(static_cast<Component&>(target), static_cast<ISizeTarget&>(target), to, seconds);
    }
    // `holder` is the component that is `target`; it decides how long the tween may live.
    TweenHandle Alpha(Component& holder, IAlphaTarget& target, float to, float seconds);
    TweenHandle Size(Component& holder, ISizeTarget& target, const glm::vec2& to, float seconds);

    // A value from `from` to `to`, handed to `onStep` each step; the tween belongs to `owner`
    // (cancelling or destroying the owner ends it).
    TweenHandle Value(Object& owner, float from, float to, float seconds, Delegate<void(float)> onStep);
    TweenHandle Value(Object& owner, const glm::vec2& from, const glm::vec2& to, float seconds,
                      Delegate<void(glm::vec2)> onStep);
    TweenHandle Value(Object& owner, const glm::vec3& from, const glm::vec3& to, float seconds,
                      Delegate<void(glm::vec3)> onStep);
    TweenHandle Value(Object& owner, const Color& from, const Color& to, float seconds,
                      Delegate<void(Color)> onStep);
    // A 2D property of something outside this module (a UI rectangle's anchored position): its
    // start is read through `read` when the tween starts, after its delay, and each step goes to
    // `write`. The tween belongs to `owner`.
    TweenHandle Property(Object& owner, Delegate<glm::vec2()> read, Delegate<void(glm::vec2)> write,
                         const glm::vec2& to, float seconds);

    // Cancelling answers how many tweens it ended. A transform counts as its scene object.
    int Cancel(const Object& target, bool callComplete = false);
    int Cancel(int id, bool callComplete = false);
    int CancelAll(bool callComplete = false);
    bool IsTweening(const Object& target) const;
    bool IsTweening(int id) const;
    // Tweens waiting or running.
    int Count() const { return _liveCount; }
    // Slots made so far: the most tweens that ever ran at once (for checking reuse).
    int SlotCount() const { return static_cast<int>(_records.size()); }

    void OnPhase(FramePhase phase) override;

private:
    friend class TweenHandle;

    struct Entry {
        uint32_t index;
        uint32_t generation;
    };

    // Counts nested callback calls; slots finished meanwhile are recycled when the last one returns.
    class BusyScope {
    public:
        explicit BusyScope(Tweens& tweens) : _tweens(tweens) { ++_tweens._busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Tweens& _tweens;
    };

    uint32_t Acquire(TweenKind kind, Object& target, float seconds);
    TweenHandle HandleOf(uint32_t index) const;
    TweenRecord* Find(uint32_t index, uint32_t generation, bool includeCompleting = false) const;
    void Release(uint32_t index);
    void Recycle(uint32_t index);
    void Compact();

    TweenHandle PathOf(TweenKind kind, SceneObject& target, std::span<const glm::vec3> points, float seconds);
    void Step(const Entry& entry, float scaledDelta, float unscaledDelta);
    void Begin(TweenRecord& record);
    void Apply(TweenRecord& record, float eased);
    void Complete(uint32_t index);
    bool Cancel(uint32_t index, uint32_t generation, bool callComplete);
    template <class Match>
    int CancelWhere(bool callComplete, Match&& match);

    Scene& _scene;
    std::shared_ptr<Tweens*> _lifetime;  // handles watch this to notice the service is gone
    std::vector<std::unique_ptr<TweenRecord>> _records;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _retired;
    std::vector<Entry> _active;  // start order; entries of finished tweens linger until compacted
    int _liveCount = 0;
    int _busy = 0;
    int _nextId = FirstAutomaticId;
    int64_t _started = 0;
};

} // namespace Engine
