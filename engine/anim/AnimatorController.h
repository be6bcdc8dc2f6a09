#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorControllerLayer.h"
#include "engine/anim/AnimatorControllerParameter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The data an animator plays: parameters, clips, and layers of states joined by transitions.
// Built once (in code or from JSON, AnimatorControllerJson) and then shared by every animator
// that uses it. The first animator to take it freezes its structure: from then on the Add*
// calls are refused, while clips still take new events.
//
// Every Add* call checks its input and refuses (logged as an error naming the controller)
// duplicates, unknown names, bad numbers and conditions that do not fit the parameter's type.
class AnimatorController {
public:
    static constexpr size_t MAX_NAME_LENGTH = 128;
    static constexpr size_t MAX_PARAMETERS = 256;
    static constexpr size_t MAX_CLIPS = 1024;
    static constexpr size_t MAX_LAYERS = 16;
    static constexpr size_t MAX_STATES = 1024;        // per layer
    static constexpr size_t MAX_TRANSITIONS = 64;     // per state, and any-state per layer
    static constexpr size_t MAX_CONDITIONS = 16;      // per transition
    static constexpr float MAX_SPEED = 100.0f;
    static constexpr float MAX_EXIT_TIME = 100.0f;
    static constexpr float MAX_DURATION = 60.0f;      // seconds

    explicit AnimatorController(std::string name);

    const std::string& Name() const { return _name; }

    // Building.
    bool AddParameter(AnimatorControllerParameter parameter);
    bool AddParameter(std::string_view name, AnimatorControllerParameterType type);
    // A clip may be used by several states.
    std::shared_ptr<AnimationClip> AddClip(std::string_view name, float length, bool loop);
    // Answers the new layer's index, or -1.
    int AddLayer(std::string_view name);
    // Answers the new state's index in the layer, or -1.
    int AddState(int layer, std::string_view name, std::string_view clip, float speed = 1.0f);
    bool SetDefaultState(int layer, std::string_view state);
    // A transition needs conditions or an exit time; one from any state needs conditions and
    // takes no exit time.
    bool AddTransition(int layer, std::string_view from, std::string_view to, AnimatorStateTransition transition);
    bool AddAnyStateTransition(int layer, std::string_view to, AnimatorStateTransition transition);

    void Freeze() { _frozen = true; }
    bool IsFrozen() const { return _frozen; }

    // Reading.
    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return _clips; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return _layers; }
    int FindParameter(int nameHash) const;
    int FindLayer(std::string_view name) const;
    // A state by the hash of its name or of its "Layer.State" path; -1 when absent.
    int FindState(int layer, int hash) const;
    int FindClip(std::string_view name) const;
    const AnimationClip& ClipOf(const AnimatorState& state) const { return *_clips[static_cast<size_t>(state.clip)]; }

private:
    bool CheckBuilding(std::string_view what) const;
    bool CheckName(std::string_view kind, std::string_view name) const;
    bool CheckLayer(int layer, std::string_view what) const;
    bool ResolveConditions(AnimatorStateTransition& transition, std::string_view where) const;
    bool CheckTransitionNumbers(const AnimatorStateTransition& transition, std::string_view where) const;
    void Error(std::string_view message) const;

    std::string _name;
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    std::vector<AnimatorControllerLayer> _layers;
    bool _frozen = false;
};

class ResourceStore;
// Lets the resource store read AnimatorController files (see ResourceStore::EnsureModuleLoaders).
void RegisterResourceLoaders(ResourceStore& store, const AnimatorController*);

} // namespace Engine
