/*
 * Makes clips and keeps their events sorted by time. Bad input is logged and refused with a null
 * pointer or false, leaving the clip as it was, so a clip that exists has a name and a length in
 * range.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
    if (name.empty()) {
        Log::Error("AnimationClip: a clip needs a name");
        return nullptr;
    }
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(length >= MIN_LENGTH && length <= MAX_LENGTH)) {
        Log::Error(fmt::format("AnimationClip '{}': length {} is not in [{}, {}] seconds", name, length, MIN_LENGTH,
                               MAX_LENGTH));
        return nullptr;
    }
    // The constructor is private, out of reach of make_shared.
    return std::shared_ptr<AnimationClip>(new AnimationClip(std::move(name), length, loop));
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length), _loop(loop) {}

bool AnimationClip::AddEvent(AnimationEvent e) {
    // An insert could move the vector's storage under the loop that is raising its events.
    if (_raising > 0) {
        Log::Error(fmt::format("AnimationClip '{}': event '{}' refused: the clip is raising its events", _name,
                               e.functionName));
        return false;
    }
    if (!(e.time >= 0.0f && e.time <= 1.0f)) {
        Log::Error(fmt::format("AnimationClip '{}': event '{}' at {} is outside 0..1", _name, e.functionName, e.time));
        return false;
    }
    if (e.functionName.empty()) {
        Log::Error(fmt::format("AnimationClip '{}': an event needs a function name", _name));
        return false;
    }
    if (_events.size() >= MAX_EVENTS) {
        Log::Error(fmt::format("AnimationClip '{}': more than {} events", _name, MAX_EVENTS));
        return false;
    }
    // Finds the first later event: adding 0.5 to 0.2, 0.5, 0.9 inserts before 0.9, after the equal
    // one.
    const auto at = std::upper_bound(_events.begin(), _events.end(), e.time,
                                     [](float t, const AnimationEvent& other) { return t < other.time; });
    _events.insert(at, std::move(e));
    return true;
}

bool AnimationClip::HasEvent(std::string_view functionName) const {
    return std::any_of(_events.begin(), _events.end(),
                       [&](const AnimationEvent& e) { return e.functionName == functionName; });
}

} // namespace Engine
