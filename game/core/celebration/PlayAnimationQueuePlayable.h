#pragma once

#include "engine/anim/AnimationNode.h"
#include "engine/anim/AnimationScriptBehaviour.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace Engine {
class AnimationClip;
class AnimationGraph;
}

namespace Zorvex::Project {

// The animation-graph node that plays a list of clips one after another, looping: it feeds a mixer
// with one input per clip and gives the clip that plays weight 1, all others 0.
class PlayAnimationQueuePlayable final : public Engine::AnimationScriptBehaviour {
public:
    // Raised with the index of the clip that has just started.
    Engine::Event<void(int)> OnAnimationClipChanged;

    void Initialize(const std::vector<std::shared_ptr<Engine::AnimationClip>>& clipsToPlay, Engine::AnimationNode& owner,
                    Engine::AnimationGraph& graph);
    void PrepareFrame(Engine::AnimationNode& self, float deltaTime) override;

    int CurrentClipIndex() const { return _currentClipIndex; }
    float TimeToNextClip() const { return _timeToNextClip; }
    const Engine::AnimationNode& Mixer() const { return _mixer; }

private:
    int _currentClipIndex = -1;
    float _timeToNextClip = 0.0f;
    Engine::AnimationNode _mixer;
};

} // namespace Zorvex::Project
