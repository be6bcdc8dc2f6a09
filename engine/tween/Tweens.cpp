/*
 * Runs a scene's tweens from creation to completion. The factory methods take a slot with Acquire,
 * fill in the end value and return a handle; the start value is mostly read later, in Begin, once
 * the delay has run out. In the Tweens phase, OnPhase walks _active and Step moves a tween through
 * waiting, running and completing, with Apply writing the eased value. Callbacks may start or
 * cancel tweens at almost any point, so code holds an index and generation and asks Find again
 * after calling out. While _busy is above zero, ended slots wait in _retired and _active is not
 * compacted.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenRecord.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine {

namespace {

// Enough for a busy screen; the table grows past it only when more tweens run at once.
constexpr size_t InitialSlots = 64;

// Tweens on a transform are kept on its scene object.
Object& Normalized(Object& target) {
    if (auto* transform = dynamic_cast<Transform*>(&target)) return transform->GetSceneObject();
    return target;
}

// Has to agree with Normalized: tweens are stored under the scene object, so a search by transform
// must use that object's id or it would match nothing.
ObjectId TargetIdOf(const Object& target) {
    if (const auto* transform = dynamic_cast<const Transform*>(&target)) return transform->GetSceneObject().Id();
    return target.Id();
}

// NaN, infinite and negative lengths become 0. A zero-length tween is still started; it jumps to
// its end value and completes on its first step after the delay.
float CheckedSeconds(float seconds, const char* kind) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    Log::Error(fmt::format("Tween {}: {} is not a length of time; using 0", kind, seconds));
    return 0.0f;
}

// Written so that t = 0 and t = 1 give the ends exactly.
template <class T>
T Mix(const T& a, const T& b, float t) {
    return a * (1.0f - t) + b * t;
}

// The ends are returned untouched because slerp and normalize could round them, and a finished
// rotation should equal its goal exactly.
glm::quat MixRotation(const glm::quat& a, const glm::quat& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return glm::normalize(glm::slerp(a, b, t));
}

glm::vec3 Xyz(const glm::vec4& v) { return glm::vec3(v); }
glm::vec2 Xy(const glm::vec4& v) { return glm::vec2(v); }

// User code (callbacks, alpha and size targets) must not take the other tweens down with it.
template <class Fn>
void Guarded(const char* context, Fn&& fn) {
    // The exception goes no further than the log, so the caller carries on as if fn had returned.
    // Since fn may have ended the tween, callers that still need the record look it up again.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e, context);
    } catch (...) {
        Log::UnknownException(context);
    }
}

// D has to be the delegate type the factory stored for this kind. Another type, an empty variant
// or a callback that is no longer alive is skipped silently, and the tween keeps running.
template <class D, class V>
void CallValue(const ValueCallback& callback, const V& value) {
    if (const D* d = std::get_if<D>(&callback); d && d->IsAlive()) (*d)(value);
}

// The cast is unchecked: it holds just for kinds made from a SceneObject, and the target must
// still exist. Step and Cancel test r.target before they reach the code that uses this.
Transform& TransformOf(const TweenRecord& r) { return static_cast<SceneObject*>(r.target.Get())->GetTransform(); }

} // namespace

// An inner scope merely lowers the count; the outermost one empties _retired. The loop reads
// size() again on each round, so slots retired by a destructor during recycling are handled in the
// same pass, before the list is cleared.
Tweens::BusyScope::~BusyScope() {
    if (_tweens._busy > 1) {
        --_tweens._busy;
        return;
    }
    // Still counted busy while recycling: a released callback's destructor may end more tweens.
    for (size_t i = 0; i < _tweens._retired.size(); ++i) _tweens.Recycle(_tweens._retired[i]);
    _tweens._retired.clear();
    --_tweens._busy;
}

// _active gets room for twice the slots (128 entries for 64) because entries of ended tweens stay
// in it until Compact runs.
Tweens::Tweens(Scene& scene) : _scene(scene), _lifetime(std::make_shared<Tweens*>(this)) {
    _records.reserve(InitialSlots);
    _free.reserve(InitialSlots);
    _retired.reserve(InitialSlots);
    _active.reserve(InitialSlots * 2);
    scene.SubscribePhase(FramePhase::Tweens, *this);
}

// Members are destroyed in reverse order, which would release _records, and the callbacks in them,
// while _lifetime still stood. Resetting it first marks the service as gone before that happens.
Tweens::~Tweens() { _lifetime.reset(); }

// Slots.

uint32_t Tweens::Acquire(TweenKind kind, Object& target, float seconds) {
    // Dropping stale entries may make room without growing the list. It is allowed only when
    // nothing is busy, because OnPhase and CancelWhere walk _active by position and removal would
    // shift entries under them.
    if (_busy == 0 && _active.size() == _active.capacity()) Compact();
    uint32_t index = 0;
    if (_free.empty()) {
        index = static_cast<uint32_t>(_records.size());
        _records.push_back(std::make_unique<TweenRecord>());
        // Keep the side lists able to hold every slot, so releasing never allocates.
        if (_free.capacity() < _records.capacity()) _free.reserve(_records.capacity());
        if (_retired.capacity() < _records.capacity()) _retired.reserve(_records.capacity());
    } else {
        index = _free.back();
        _free.pop_back();
    }
    TweenRecord& r = *_records[index];
    // A reused slot still holds its last tween's settings, so they are set anew here; callbacks
    // and path were already cleared by Recycle. The generation is left alone, as Release moved it
    // on when the previous tween ended.
    r.state = TweenState::Waiting;
    r.kind = kind;
    r.ease = Ease::Linear;
    r.loopType = LoopType::Restart;
    r.axis = 0;
    r.space = Space::Self;
    r.paused = false;
    r.ignoreTimeScale = false;
    ++_started;
    r.id = _nextId;
    // After the largest int the count returns to FirstAutomaticId, 16777216, rather than
    // overflowing, so automatic ids stay out of the range below it.
    _nextId = _nextId == std::numeric_limits<int>::max() ? FirstAutomaticId : _nextId + 1;
    r.loops = 1;
    r.loopsDone = 0;
    r.delayLeft = 0.0f;
    r.duration = seconds;
    r.elapsed = 0.0;
    r.target = Ref<Object>(&Normalized(target));
    r.alphaTarget = nullptr;
    r.sizeTarget = nullptr;
    r.from = r.to = glm::vec4(0.0f);
    r.rotationFrom = r.rotationTo = glm::quat(1, 0, 0, 0);
    r.rotationAxis = glm::vec3(0, 1, 0);
    r.angle = 0.0f;
    // The entry carries the generation, which is how a later walk can tell this tween from another
    // that has since taken the same slot.
    _active.push_back({index, r.generation});
    ++_liveCount;
    return index;
}

TweenHandle Tweens::HandleOf(uint32_t index) const {
    const TweenRecord& r = *_records[index];
    return TweenHandle(_lifetime, index, r.generation, r.id);
}

// Gives null for an entry or handle whose slot has moved on to another generation. A tween whose
// completion callbacks are running is also hidden unless asked for, which keeps those callbacks
// from cancelling it a second time.
TweenRecord* Tweens::Find(uint32_t index, uint32_t generation, bool includeCompleting) const {
    if (index >= _records.size()) return nullptr;
    TweenRecord* r = _records[index].get();
    if (r->generation != generation) return nullptr;
    if (r->IsLive() || (includeCompleting && r->state == TweenState::Completing)) return r;
    return nullptr;
}

void Tweens::Release(uint32_t index) {
    TweenRecord& r = *_records[index];
    // Changing the generation cuts off existing handles and entries at once, even though the
    // record's contents may live on until recycling. The wrap goes to 1, so a release never
    // produces generation 0.
    r.generation = r.generation == std::numeric_limits<uint32_t>::max() ? 1 : r.generation + 1;
    r.state = TweenState::Retired;
    --_liveCount;
    // A callback of this very tween may be running; it is destroyed once no callback is.
    if (_busy > 0) {
        _retired.push_back(index);
    } else {
        Recycle(index);
    }
}

// Clearing callbacks can run destructors that start tweens. The slot joins _free last, so such a
// tween cannot be given a record that is still being cleared.
void Tweens::Recycle(uint32_t index) {
    TweenRecord& r = *_records[index];
    r.target.Reset();
    r.onValue = std::monostate{};
    r.readVec2 = nullptr;
    r.onUpdate = nullptr;
    r.completed.Clear();
    r.path.Clear();
    r.state = TweenState::Free;
    _free.push_back(index);
}

// Keeps the remaining entries in start order. Must not run during a walk over _active.
void Tweens::Compact() {
    std::erase_if(_active, [this](const Entry& e) { return _records[e.index]->generation != e.generation; });
}

// Stepping.

void Tweens::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const Time& time = _scene.GetTime();
    const float scaled = time.deltaTime();
    const float unscaled = time.unscaledDeltaTime();
    {
        // The inner block ends this scope, and so recycles the retired slots, before Compact runs.
        // Entries of tweens ended by a destructor during recycling are then removed as well.
        BusyScope busy(*this);
        // Tweens started during this loop (from callbacks) take their first step next frame.
        const size_t count = _active.size();
        for (size_t i = 0; i < count; ++i) {
            // Copied, not referenced: a callback that starts a tween can make _active reallocate.
            const Entry entry = _active[i];
            Step(entry, scaled, unscaled);
        }
    }
    Compact();
}

void Tweens::Step(const Entry& entry, float scaledDelta, float unscaledDelta) {
    TweenRecord* r = Find(entry.index, entry.generation);
    if (!r) return;
    // Checked before the pause and the delay, so a paused or waiting tween also gives up its slot
    // once its target is gone.
    if (!r->target) {
        Release(entry.index);  // target destroyed: dropped without completing
        return;
    }
    if (r->paused) return;
    float delta = r->ignoreTimeScale ? unscaledDelta : scaledDelta;
    if (r->state == TweenState::Waiting) {
        // Time left over from the delay counts towards the first play. With 0.1 s of delay left
        // and a frame of 0.25 s, delayLeft becomes -0.15 and the play starts 0.15 s in. With no
        // delay, the whole frame counts.
        r->delayLeft -= delta;
        if (r->delayLeft > 0.0f) return;
        delta = -r->delayLeft;
        r->delayLeft = 0.0f;
        Guarded("a tween reading its start value", [&] { Begin(*r); });
        // Reading the start value can run user code that cancels this tween, so the old pointer is
        // not trusted past this point.
        if (!(r = Find(entry.index, entry.generation))) return;
    }

    r->elapsed += delta;
    // A zero length finishes here whatever the loop count, which also keeps the divisions below
    // from dividing by zero.
    bool finished = r->duration <= 0.0f;
    if (!finished && r->elapsed >= r->duration) {
        // One long frame may cover several plays. With 0.5 s plays, 3 loops and 1.3 s elapsed,
        // plays is 2: loopsDone becomes 2, 0.3 s remain and progress is 0.6. At 1.6 s plays is 3
        // and the tween finishes. A loop count of 0 or less never finishes this way.
        const auto plays = static_cast<int64_t>(r->elapsed / r->duration);
        if (r->loops > 0 && r->loopsDone + plays >= r->loops) {
            finished = true;
        } else {
            r->loopsDone += plays;
            r->elapsed -= static_cast<double>(plays) * r->duration;
        }
    }
    // Points at the last play, so the ping-pong test below sees the right direction even when a
    // frame skipped plays. Two loops give loopsDone 1, which is odd, and the final progress turns
    // from 1 to 0: back at the start.
    if (finished && r->loops > 0) r->loopsDone = r->loops - 1;
    float progress = finished ? 1.0f : static_cast<float>(r->elapsed / r->duration);
    if (r->loopType == LoopType::PingPong && r->loopsDone % 2 == 1) progress = 1.0f - progress;

    Guarded("a tween step", [&] { Apply(*r, Evaluate(r->ease, progress)); });
    if (!(r = Find(entry.index, entry.generation))) return;
    // Runs after the new value has been written and, on the last step, before the completion
    // callbacks.
    if (r->onUpdate && r->onUpdate.IsAlive()) {
        Guarded("a tween update callback", [&] { r->onUpdate(); });
        if (!(r = Find(entry.index, entry.generation))) return;
    }
    if (finished) Complete(entry.index);
}

void Tweens::Begin(TweenRecord& r) {
    // Set before anything is read: if a read throws, the tween still counts as begun, and Begin is
    // not tried again next frame. Later loops replay from the same start value.
    r.state = TweenState::Running;
    switch (r.kind) {
    case TweenKind::Move: r.from = glm::vec4(TransformOf(r).Position(), 0.0f); break;
    case TweenKind::LocalMove: r.from = glm::vec4(TransformOf(r).LocalPosition(), 0.0f); break;
    // Single-number kinds keep their value in x whichever axis they move; r.axis alone picks the
    // coordinate.
    case TweenKind::MoveAxis: r.from.x = TransformOf(r).Position()[r.axis]; break;
    case TweenKind::LocalMoveAxis: r.from.x = TransformOf(r).LocalPosition()[r.axis]; break;
    case TweenKind::Scale: r.from = glm::vec4(TransformOf(r).LocalScale(), 0.0f); break;
    case TweenKind::Rotate:
    case TweenKind::LocalRotate:
        r.rotationFrom = r.kind == TweenKind::Rotate ? TransformOf(r).Rotation() : TransformOf(r).LocalRotation();
        // q and -q are the same rotation; pick the one that makes the turn the short way.
        if (glm::dot(r.rotationFrom, r.rotationTo) < 0.0f) r.rotationTo = -r.rotationTo;
        break;
    case TweenKind::RotateBy:
        // Must read the same rotation, local or world, that Apply writes for this space.
        r.rotationFrom = r.space == Space::Self ? TransformOf(r).LocalRotation() : TransformOf(r).Rotation();
        break;
    case TweenKind::Alpha: r.from.x = r.alphaTarget->GetAlpha(); break;
    case TweenKind::Size: r.from = glm::vec4(r.sizeTarget->GetSize(), 0.0f, 0.0f); break;
    case TweenKind::FloatValue:
    case TweenKind::Vec2Value:
    case TweenKind::Vec3Value:
    case TweenKind::ColorValue:
    case TweenKind::Path:
    case TweenKind::LocalPath: break;  // start given up front
    case TweenKind::Vec2Property:
        // With a reader that is no longer alive or that throws, from keeps the zero vector set in
        // Acquire.
        if (r.readVec2.IsAlive()) {
            Guarded("a tween property reader", [&] { r.from = glm::vec4(r.readVec2(), 0.0f, 0.0f); });
        }
        break;
    }
}

// Writes the value for one moment, always worked out from the stored start and not from the
// previous step, so rounding does not build up. Begin must have run first for kinds that read
// their start from the target.
void Tweens::Apply(TweenRecord& r, float eased) {
    switch (r.kind) {
    case TweenKind::Move: TransformOf(r).SetPosition(Mix(Xyz(r.from), Xyz(r.to), eased)); break;
    case TweenKind::LocalMove: TransformOf(r).SetLocalPosition(Mix(Xyz(r.from), Xyz(r.to), eased)); break;
    case TweenKind::MoveAxis: {
        Transform& t = TransformOf(r);
        // Read afresh on each step, so changes made elsewhere to the other two coordinates are
        // kept.
        glm::vec3 p = t.Position();
        p[r.axis] = Mix(r.from.x, r.to.x, eased);
        t.SetPosition(p);
        break;
    }
    case TweenKind::LocalMoveAxis: {
        Transform& t = TransformOf(r);
        glm::vec3 p = t.LocalPosition();
        p[r.axis] = Mix(r.from.x, r.to.x, eased);
        t.SetLocalPosition(p);
        break;
    }
    case TweenKind::Scale: TransformOf(r).SetLocalScale(Mix(Xyz(r.from), Xyz(r.to), eased)); break;
    case TweenKind::Rotate: TransformOf(r).SetRotation(MixRotation(r.rotationFrom, r.rotationTo, eased)); break;
    case TweenKind::LocalRotate:
        TransformOf(r).SetLocalRotation(MixRotation(r.rotationFrom, r.rotationTo, eased));
        break;
    case TweenKind::RotateBy: {
        // The angle is scaled rather than two rotations blended, since a blend cannot tell whole
        // turns apart. For 720 degrees, an eased value of 0.25 gives a half turn and 1 gives two
        // full turns.
        const glm::quat turn = Math::AngleAxis(r.angle * eased, r.rotationAxis);
        // Multiplying on the right turns about the object's own axis, on the left about the
        // world's; swapping the order would change the axis meant.
        if (r.space == Space::Self) {
            TransformOf(r).SetLocalRotation(r.rotationFrom * turn);
        } else {
            TransformOf(r).SetRotation(turn * r.rotationFrom);
        }
        break;
    }
    case TweenKind::Alpha: r.alphaTarget->SetAlpha(Mix(r.from.x, r.to.x, eased)); break;
    case TweenKind::Size: r.sizeTarget->SetSize(Mix(Xy(r.from), Xy(r.to), eased)); break;
    case TweenKind::FloatValue: CallValue<Delegate<void(float)>>(r.onValue, Mix(r.from.x, r.to.x, eased)); break;
    case TweenKind::Vec2Value:
        CallValue<Delegate<void(glm::vec2)>>(r.onValue, Mix(Xy(r.from), Xy(r.to), eased));
        break;
    case TweenKind::Vec3Value:
        CallValue<Delegate<void(glm::vec3)>>(r.onValue, Mix(Xyz(r.from), Xyz(r.to), eased));
        break;
    case TweenKind::ColorValue: {
        const glm::vec4 c = Mix(r.from, r.to, eased);
        CallValue<Delegate<void(Color)>>(r.onValue, Color(c.x, c.y, c.z, c.w));
        break;
    }
    case TweenKind::Vec2Property:
        CallValue<Delegate<void(glm::vec2)>>(r.onValue, Mix(Xy(r.from), Xy(r.to), eased));
        break;
    case TweenKind::Path: TransformOf(r).SetPosition(r.path.Evaluate(eased)); break;
    case TweenKind::LocalPath: TransformOf(r).SetLocalPosition(r.path.Evaluate(eased)); break;
    }
}

void Tweens::Complete(uint32_t index) {
    TweenRecord& r = *_records[index];  // slots are on the heap: stays put while callbacks grow the table
    // From here Find hides the tween by default, so a callback that cancels by target or id passes
    // over it, and the Release below remains the one that ends it. Until then it still counts in
    // _liveCount.
    r.state = TweenState::Completing;
    Guarded("a tween completion callback", [&] { r.completed.Raise(); });
    Release(index);
}

// Cancelling.

bool Tweens::Cancel(uint32_t index, uint32_t generation, bool callComplete) {
    TweenRecord* r = Find(index, generation);
    if (!r) return false;
    // Keeps the record and its callbacks from being destroyed before this call is done with them,
    // even when the tween is cancelled from inside its own callback.
    BusyScope busy(*this);
    // A plain cancel leaves the target at its current value. With a destroyed target there is
    // nothing to write to, so the completion callbacks are skipped too.
    if (!callComplete || !r->target) {
        Release(index);
        return true;
    }
    // A tween still in its delay has not read its start, which the final value may depend on:
    // RotateBy turns from it, and an even ping-pong returns to it.
    if (r->state == TweenState::Waiting) {
        r->delayLeft = 0.0f;
        Guarded("a tween reading its start value", [&] { Begin(*r); });
        // The answer is true although the tween was ended by someone else meanwhile, because it
        // was live when the call came in.
        if (!(r = Find(index, generation))) return true;
    }
    // The value the last play ends on: an even number of ping-pong plays comes back to the start.
    const bool endsAtStart = r->loopType == LoopType::PingPong && r->loops > 0 && r->loops % 2 == 0;
    Guarded("a tween step", [&] { Apply(*r, endsAtStart ? 0.0f : 1.0f); });
    if (!Find(index, generation)) return true;
    Complete(index);
    return true;
}

// Ends the live tweens that match and counts them. Being busy throughout stops a callback's new
// tween from compacting _active, so positions below count stay valid.
template <class Match>
int Tweens::CancelWhere(bool callComplete, Match&& match) {
    BusyScope busy(*this);
    int cancelled = 0;
    // Only tweens that exist now: ones started by completion callbacks on the way survive.
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry entry = _active[i];
        const TweenRecord* r = Find(entry.index, entry.generation);
        if (r && match(*r) && Cancel(entry.index, entry.generation, callComplete)) ++cancelled;
    }
    return cancelled;
}

int Tweens::Cancel(const Object& target, bool callComplete) {
    const ObjectId id = TargetIdOf(target);
    return CancelWhere(callComplete, [id](const TweenRecord& r) { return r.target.Id() == id; });
}

// Several tweens may carry the same id; all of them are ended.
int Tweens::Cancel(int id, bool callComplete) {
    return CancelWhere(callComplete, [id](const TweenRecord& r) { return r.id == id; });
}

int Tweens::CancelAll(bool callComplete) {
    return CancelWhere(callComplete, [](const TweenRecord&) { return true; });
}

bool Tweens::IsTweening(const Object& target) const {
    const ObjectId id = TargetIdOf(target);
    // _active may hold entries of tweens that have ended, so each one goes through Find before it
    // counts.
    return std::any_of(_active.begin(), _active.end(), [&](const Entry& e) {
        const TweenRecord* r = Find(e.index, e.generation);
        return r && r->target.Id() == id;
    });
}

bool Tweens::IsTweening(int id) const {
    return std::any_of(_active.begin(), _active.end(), [&](const Entry& e) {
        const TweenRecord* r = Find(e.index, e.generation);
        // A tween whose target was destroyed keeps its slot until its next step; the last test
        // already reports it as over.
        return r && r->id == id && r->target;
    });
}

// Making tweens.

TweenHandle Tweens::Move(SceneObject& target, const glm::vec3& to, float seconds) {
    // Acquire leaves the start at zero and the state at Waiting; just the goal is stored here, and
    // Begin reads the start from the transform. The other transform tweens follow the same
    // pattern.
    const uint32_t i = Acquire(TweenKind::Move, target, CheckedSeconds(seconds, "Move"));
    _records[i]->to = glm::vec4(to, 0.0f);
    return HandleOf(i);
}

TweenHandle Tweens::LocalMove(SceneObject& target, const glm::vec3& to, float seconds) {
    const uint32_t i = Acquire(TweenKind::LocalMove, target, CheckedSeconds(seconds, "LocalMove"));
    _records[i]->to = glm::vec4(to, 0.0f);
    return HandleOf(i);
}

TweenHandle Tweens::MoveAxis(SceneObject& target, Axis axis, float to, float seconds) {
    const uint32_t i = Acquire(TweenKind::MoveAxis, target, CheckedSeconds(seconds, "MoveAxis"));
    // Limited to 2 because the number later indexes a three-part vector.
    _records[i]->axis = static_cast<uint8_t>(std::min(static_cast<int>(axis), 2));
    _records[i]->to.x = to;
    return HandleOf(i);
}

TweenHandle Tweens::LocalMoveAxis(SceneObject& target, Axis axis, float to, float seconds) {
    const uint32_t i = Acquire(TweenKind::LocalMoveAxis, target, CheckedSeconds(seconds, "LocalMoveAxis"));
    _records[i]->axis = static_cast<uint8_t>(std::min(static_cast<int>(axis), 2));
    _records[i]->to.x = to;
    return HandleOf(i);
}

TweenHandle Tweens::Scale(SceneObject& target, const glm::vec3& to, float seconds) {
    const uint32_t i = Acquire(TweenKind::Scale, target, CheckedSeconds(seconds, "Scale"));
    _records[i]->to = glm::vec4(to, 0.0f);
    return HandleOf(i);
}

TweenHandle Tweens::Rotate(SceneObject& target, const glm::vec3& eulerDegrees, float seconds) {
    return Rotate(target, Math::Euler(eulerDegrees), seconds);
}

TweenHandle Tweens::Rotate(SceneObject& target, const glm::quat& to, float seconds) {
    const uint32_t i = Acquire(TweenKind::Rotate, target, CheckedSeconds(seconds, "Rotate"));
    // Begin's dot product and the slerp both expect unit rotations.
    _records[i]->rotationTo = glm::normalize(to);
    return HandleOf(i);
}

TweenHandle Tweens::LocalRotate(SceneObject& target, const glm::vec3& eulerDegrees, float seconds) {
    return LocalRotate(target, Math::Euler(eulerDegrees), seconds);
}

TweenHandle Tweens::LocalRotate(SceneObject& target, const glm::quat& to, float seconds) {
    const uint32_t i = Acquire(TweenKind::LocalRotate, target, CheckedSeconds(seconds, "LocalRotate"));
    _records[i]->rotationTo = glm::normalize(to);
    return HandleOf(i);
}

TweenHandle Tweens::RotateBy(SceneObject& target, const glm::vec3& axis, float degrees, float seconds, Space space) {
    // dot gives the squared length, so the limit means an axis about 1e-6 long. Writing the test
    // as a negated comparison also refuses NaN, for which any comparison is false. Refusing before
    // Acquire means no slot or id is used up.
    if (!(glm::dot(axis, axis) > 1e-12f) || !std::isfinite(degrees)) {
        Log::Error(fmt::format("Tween RotateBy on '{}': needs a non-zero axis and a finite angle", target.Name()));
        return {};
    }
    const uint32_t i = Acquire(TweenKind::RotateBy, target, CheckedSeconds(seconds, "RotateBy"));
    TweenRecord& r = *_records[i];
    r.rotationAxis = glm::normalize(axis);
    r.angle = degrees;
    r.space = space;
    return HandleOf(i);
}

TweenHandle Tweens::Path(SceneObject& target, std::span<const glm::vec3> points, float seconds) {
    return PathOf(TweenKind::Path, target, points, seconds);
}

TweenHandle Tweens::LocalPath(SceneObject& target, std::span<const glm::vec3> points, float seconds) {
    return PathOf(TweenKind::LocalPath, target, points, seconds);
}

TweenHandle Tweens::PathOf(TweenKind kind, SceneObject& target, std::span<const glm::vec3> points, float seconds) {
    const char* name = kind == TweenKind::Path ? "Path" : "LocalPath";
    // Four or seven points pass, five do not: one starting point, then three more for each
    // segment.
    if (!BezierPath::IsValidPointCount(points.size())) {
        Log::Error(fmt::format("Tween {} on '{}': {} points; a path needs 1 + 3n points (n >= 1)", name,
                               target.Name(), points.size()));
        return {};
    }
    const uint32_t i = Acquire(kind, target, CheckedSeconds(seconds, name));
    _records[i]->path.Assign(points);
    return HandleOf(i);
}

TweenHandle Tweens::Alpha(Component& holder, IAlphaTarget& target, float to, float seconds) {
    const uint32_t i = Acquire(TweenKind::Alpha, holder, CheckedSeconds(seconds, "Alpha"));
    // A plain pointer that does not notice destruction; the weak reference is to holder. The two
    // must therefore be the same object, or the tween could outlive what it writes to.
    _records[i]->alphaTarget = &target;
    _records[i]->to.x = to;
    return HandleOf(i);
}

TweenHandle Tweens::Size(Component& holder, ISizeTarget& target, const glm::vec2& to, float seconds) {
    const uint32_t i = Acquire(TweenKind::Size, holder, CheckedSeconds(seconds, "Size"));
    _records[i]->sizeTarget = &target;
    _records[i]->to = glm::vec4(to, 0.0f, 0.0f);
    return HandleOf(i);
}

namespace {

template <class D>
bool CheckStep(const D& onStep) {
    if (onStep) return true;
    Log::Error("Tween Value: no step callback; nothing would see the value");
    return false;
}

} // namespace

TweenHandle Tweens::Value(Object& owner, float from, float to, float seconds, Delegate<void(float)> onStep) {
    // Tested before Acquire, so a refused call leaves no tween behind and returns an empty handle.
    if (!CheckStep(onStep)) return {};
    const uint32_t i = Acquire(TweenKind::FloatValue, owner, CheckedSeconds(seconds, "Value"));
    TweenRecord& r = *_records[i];
    r.from.x = from;
    r.to.x = to;
    // The delegate type stored must match the one Apply asks for under this kind, since CallValue
    // ignores a mismatch without a word.
    r.onValue = std::move(onStep);
    return HandleOf(i);
}

TweenHandle Tweens::Value(Object& owner, const glm::vec2& from, const glm::vec2& to, float seconds,
                          Delegate<void(glm::vec2)> onStep) {
    if (!CheckStep(onStep)) return {};
    const uint32_t i = Acquire(TweenKind::Vec2Value, owner, CheckedSeconds(seconds, "Value"));
    TweenRecord& r = *_records[i];
    r.from = glm::vec4(from, 0.0f, 0.0f);
    r.to = glm::vec4(to, 0.0f, 0.0f);
    r.onValue = std::move(onStep);
    return HandleOf(i);
}

TweenHandle Tweens::Property(Object& owner, Delegate<glm::vec2()> read, Delegate<void(glm::vec2)> write,
                             const glm::vec2& to, float seconds) {
    if (!read || !CheckStep(write)) {
        Log::Error("Tween Property: needs both a reader and a writer");
        return {};
    }
    const uint32_t i = Acquire(TweenKind::Vec2Property, owner, CheckedSeconds(seconds, "Property"));
    TweenRecord& r = *_records[i];
    // No start is set here: Begin calls the reader when the delay is over, so changes made to the
    // property during the delay are taken into account.
    r.to = glm::vec4(to, 0.0f, 0.0f);
    r.readVec2 = std::move(read);
    r.onValue = std::move(write);
    return HandleOf(i);
}

TweenHandle Tweens::Value(Object& owner, const glm::vec3& from, const glm::vec3& to, float seconds,
                          Delegate<void(glm::vec3)> onStep) {
    if (!CheckStep(onStep)) return {};
    const uint32_t i = Acquire(TweenKind::Vec3Value, owner, CheckedSeconds(seconds, "Value"));
    TweenRecord& r = *_records[i];
    r.from = glm::vec4(from, 0.0f);
    r.to = glm::vec4(to, 0.0f);
    r.onValue = std::move(onStep);
    return HandleOf(i);
}

TweenHandle Tweens::Value(Object& owner, const Color& from, const Color& to, float seconds,
                          Delegate<void(Color)> onStep) {
    if (!CheckStep(onStep)) return {};
    const uint32_t i = Acquire(TweenKind::ColorValue, owner, CheckedSeconds(seconds, "Value"));
    TweenRecord& r = *_records[i];
    // Red, green, blue and alpha go into x, y, z and w, the order in which Apply builds the Color
    // again; alpha is blended like the other channels.
    r.from = glm::vec4(from.r, from.g, from.b, from.a);
    r.to = glm::vec4(to.r, to.g, to.b, to.a);
    r.onValue = std::move(onStep);
    return HandleOf(i);
}

} // namespace Engine
