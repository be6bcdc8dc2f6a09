/*
 * Steps through a clip list with a countdown: Initialize wires one clip node to each mixer input,
 * and PrepareFrame switches clips when the time runs out. Initialize has to run first, as
 * PrepareFrame does nothing without a mixer that has inputs.
 */
#include "game/core/celebration/PlayAnimationQueuePlayable.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationGraph.h"

namespace Zorvex::Project {

void PlayAnimationQueuePlayable::Initialize(const std::vector<std::shared_ptr<Engine::AnimationClip>>& clipsToPlay,
                                            Engine::AnimationNode& owner, Engine::AnimationGraph& graph) {
    owner.SetInputCount(1);
    const int count = static_cast<int>(clipsToPlay.size());
    _mixer = graph.CreateMixerNode(count);
    graph.Connect(_mixer, owner, 0, 1.0f);
    for (int i = 0; i < count; ++i)
        graph.Connect(graph.CreateClipNode(clipsToPlay[static_cast<size_t>(i)]), _mixer, i, 1.0f);
    // Index -1 with no time left makes the first frame step to clip 0 and raise its event.
    _currentClipIndex = -1;
    _timeToNextClip = 0.0f;
}

void PlayAnimationQueuePlayable::PrepareFrame(Engine::AnimationNode& /*self*/, float deltaTime) {
    const int count = _mixer.IsValid() ? _mixer.InputCount() : 0;
    if (count == 0) return;
    _timeToNextClip -= deltaTime;
    if (_timeToNextClip <= 0.0f) {
        // Wraps at the end: with three clips, 2 is followed by 0. A single clip follows itself and
        // is raised again.
        _currentClipIndex = (_currentClipIndex + 1) % count;
        Engine::AnimationNode clip = _mixer.Input(_currentClipIndex);
        clip.SetTime(0.0);
        _timeToNextClip = clip.Length();
        OnAnimationClipChanged.Raise(_currentClipIndex);
    }
    for (int i = 0; i < count; ++i) _mixer.SetInputWeight(i, i == _currentClipIndex ? 1.0f : 0.0f);
}

} // namespace Zorvex::Project
