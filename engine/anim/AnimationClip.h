#pragma once

#include "engine/anim/AnimationEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A clip as the animator sees it: a length, a loop flag and events at normalised times. No poses:
// the clip is its timing. Clips belong to their controller and are shared by every animator
// using it, so an event added here reaches them all.
class AnimationClip {
public:
    // Seconds. Shorter clips are refused: a frame would run through millions of their loops.
    static constexpr float MIN_LENGTH = 0.001f;
    static constexpr float MAX_LENGTH = 3600.0f;
    static constexpr size_t MAX_EVENTS = 256;

    // None (and an error) for an empty name or a length that is not in [MIN_LENGTH, MAX_LENGTH].
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }

    // Events in time order (events at the same time keep the order they were added in).
    const std::vector<AnimationEvent>& Events() const { return _events; }
    // Refused (logged) for a time outside 0..1, an empty function name, a full clip, or while
    // one of this clip's events is being raised.
    bool AddEvent(AnimationEvent e);
    bool HasEvent(std::string_view functionName) const;

private:
    friend class Animator;  // marks the clip busy while it raises its events

    AnimationClip(std::string name, float length, bool loop);

    std::string _name;
    float _length;
    bool _loop;
    std::vector<AnimationEvent> _events;
    mutable int _raising = 0;
};

class ResourceStore;
// Lets the resource store read AnimationClip files (see ResourceStore::EnsureModuleLoaders).
void RegisterResourceLoaders(ResourceStore& store, const AnimationClip*);

} // namespace Engine
