#pragma once

#include "engine/anim/AnimationNode.h"

#include <memory>
#include <string_view>
#include <utility>

namespace Engine {

class AnimationClip;
class AnimationScriptBehaviour;
class Animator;
class Scene;
struct AnimationGraphData;

// A small graph of animation nodes played into animators: clip nodes feed mixers and script
// nodes, whose inputs carry weights; an output names the node an Animator plays. While it plays,
// every frame of the Animation phase (scaled time): clip times move on by the frame time, script
// nodes run PrepareFrame in creation order, then each node's share of the outputs is worked out.
// A clip set to time 0 in PrepareFrame therefore shows 0 in that frame.
//
// The handle is a weak reference: the scene's AnimationGraphs owns the graph until Destroy. Using
// a destroyed graph does nothing and logs a warning; nothing here throws.
class AnimationGraph {
public:
    AnimationGraph() = default;
    static AnimationGraph Create(Scene& scene, std::string_view name = {});

    bool IsValid() const;
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Ends the graph and every node; its handles turn invalid. Destroying it twice warns.
    void Destroy();

    AnimationNode CreateClipNode(std::shared_ptr<const AnimationClip> clip);
    AnimationNode CreateMixerNode(int inputCount = 0);
    AnimationNode CreateScriptNode(std::unique_ptr<AnimationScriptBehaviour> behaviour, int inputCount = 0);
    template <class T, class... Args>
    AnimationNode CreateScriptNode(Args&&... args) {
        return CreateScriptNode(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Feeds `source` into input `input` of `destination` (which must have that input) with a
    // weight. False, logged, when either node is not of this graph or the input does not exist.
    bool Connect(const AnimationNode& source, const AnimationNode& destination, int input, float weight = 1.0f);
    // An output that plays `source` on `animator`.
    bool CreateAnimationOutput(std::string_view name, Animator& animator, const AnimationNode& source);
    int OutputCount() const;
    Animator* OutputAnimator(int index) const;

    int NodeCount() const;

private:
    friend class AnimationGraphs;
    explicit AnimationGraph(std::weak_ptr<AnimationGraphData> data) : _data(std::move(data)) {}
    AnimationGraphData* Data() const;
    AnimationGraphData* DataFor(const char* operation) const;
    AnimationNode Add(int kind);

    std::weak_ptr<AnimationGraphData> _data;
};

} // namespace Engine
