#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationEvent;

// Normal follows scaled frame time; UnscaledTime keeps playing while the game is paused.
enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

// Plays a controller on its object. The scene's AnimatorSystem advances every active, enabled
// animator once per frame in the animation phase; tests may call Update directly.
//
// Each step, per layer: transitions are tried (any-state ones first, then the state's own, in
// order), the state's time advances by frame time x animator speed x state speed / clip length,
// and every event whose time was passed is raised in time order, once per loop for looping
// clips, including when a long step passes several. An event at 0 fires when its state is
// entered at 0. When a non-looping state passes its end, AnimatorEvents components on the object
// hear it. A step that passes an exit time carries its remaining time into the next state.
//
// Event handlers may set parameters (read at once), and may play states, switch controllers or
// disable the animator: the step then stops on that layer (or on all), so nothing stale is raised.
class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorHash::Of(name); }

    explicit Animator(std::shared_ptr<AnimatorController> controller = nullptr);
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    // Freezes the controller's structure; every parameter takes its default and every layer its
    // default state at time 0.
    void SetController(std::shared_ptr<AnimatorController> controller);
    // Parameters back to their defaults, layers back to their default states.
    void Rebind();

    // Parameters, by name or by StringToHash(name). Unknown names and wrong types are logged
    // once per animator and change nothing; reading them answers 0 / false.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;
    bool IsTriggerSet(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    bool HasParameter(int id) const;

    // Jumps to a state, dropping any transition in progress. `layer` -1 plays it on every layer
    // that has it. Without a time the state starts at 0, unless it is already playing, which then
    // goes on undisturbed. Events before the given time are not raised.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void Play(int stateHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt);

    // During a transition the current state is the source; the next state is the destination.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Name of the current state, or "" (for log lines and tests).
    const std::string& CurrentStateName(int layer) const;
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(std::string_view name) const;
    bool HasState(int layer, int stateHash) const;

    float Speed() const { return _speed; }
    // Negative or non-finite speeds are refused (logged).
    void SetSpeed(float speed);
    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // Advances by `deltaTime` seconds (times Speed()); does nothing while the animator is not
    // active and enabled, has no controller, or is already updating (from one of its own events).
    void Update(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    // A normalised time kept as whole loops and the place in the current loop, so the place keeps
    // its precision however many loops have gone by.
    struct Place {
        double loops = 0;  // a whole number
        double phase = 0;  // 0 <= phase < 1
        double Time() const { return loops + phase; }
        static Place At(double time) {
            const double loops = std::floor(time);
            return {loops, time - loops};
        }
    };
    struct Playback {
        int state = -1;
        Place place;
        bool fresh = false;  // entered at 0 and events at 0 not raised yet
        static Playback Start(int state, double time) { return {state, Place::At(time), time == 0}; }
    };
    struct LayerRuntime {
        Playback current;
        Playback next;
        bool inTransition = false;
        double transitionElapsed = 0;
        double transitionDuration = 0;
        uint32_t generation = 0;  // bumped whenever the layer is moved from outside a step
    };
    // What a log line is about, so each problem is reported once per animator.
    enum class Report : uint8_t { NoController, NoParameter, WrongType, NoState, BadLayer, UnhandledEvent, BadTime, Runaway };
    struct Cursor {  // what a step must find unchanged after calling out
        int layer;
        uint32_t layerGeneration;
        uint32_t controllerGeneration;
    };

    void ResetRuntime();
    // The value slot of a parameter of `type`, or null (logged once) when there is none.
    Value* Slot(int id, std::string_view name, AnimatorControllerParameterType type, const char* operation);
    const Value* Slot(int id, std::string_view name, AnimatorControllerParameterType type, const char* operation) const;
    void PlayHash(int stateHash, int layer, std::optional<float> normalizedTime, std::string_view nameForLog);
    void PlayOnLayer(int layer, int state, std::optional<float> normalizedTime);
    AnimatorStateInfo InfoOf(const Playback& p, int layer) const;

    void UpdateLayer(int layer, double seconds);
    const AnimatorStateTransition* FindReadyTransition(int layer, const Playback& p) const;
    // The first exit-time transition whose conditions hold and whose exit time comes within
    // `delta` (normalised) of the playback; `at` and `distance` say where and how far.
    const AnimatorStateTransition* FindExitCrossing(int layer, const Playback& p, double delta, Place& at,
                                                    double& distance) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void StartTransition(int layer, const AnimatorStateTransition& t);
    double NormalisedDelta(int layer, const Playback& p, double seconds) const;
    // Moves a playback's time on by `delta` (normalised), or to `to` passing `loops` loop ends,
    // raising what it passes; false when a handler interrupted the step.
    bool AdvanceBy(const Cursor& cursor, bool next, double delta);
    bool AdvanceTo(const Cursor& cursor, bool next, Place to, double loops);
    // Raises the clip's events at times in (from, to], or [from, to] when `inclusive`.
    bool RaiseRange(const Cursor& cursor, const AnimationClip& clip, double from, double to, bool inclusive);
    bool Interrupted(const Cursor& cursor) const;
    void Dispatch(const AnimationEvent& e);
    void RaiseFinished(const std::string& stateName);

    bool ShouldReport(Report kind, int key) const;
    std::string Describe() const;

    std::shared_ptr<AnimatorController> _controller;
    std::vector<Value> _values;
    std::vector<LayerRuntime> _layers;
    mutable std::vector<uint64_t> _reported;
    uint32_t _controllerGeneration = 0;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _applyRootMotion = false;
    bool _updating = false;
    bool _registered = false;
};

} // namespace Engine
