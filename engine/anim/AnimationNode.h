#pragma once

#include <memory>

namespace Engine {

class AnimationClip;
class AnimationScriptBehaviour;
struct AnimationGraphData;

// A handle on a node of an AnimationGraph: a clip (its time and length), a mixer (inputs with
// weights) or a script node (inputs, driven by its AnimationScriptBehaviour). Handles are cheap to
// copy; once the graph is destroyed every operation is a no-op answering 0 / empty, with a warning
// for writes.
class AnimationNode {
public:
    AnimationNode() = default;

    bool IsValid() const;
    bool IsClip() const;
    bool IsMixer() const;
    bool IsScript() const;

    int InputCount() const;
    // Grows or shrinks the input list; new inputs are unconnected with weight 0.
    void SetInputCount(int count);
    // What feeds input `index` (an invalid node when nothing does or the index is out of range).
    AnimationNode Input(int index) const;
    float InputWeight(int index) const;
    void SetInputWeight(int index, float weight);

    // Clip nodes: the clip, its length and the node's local time in seconds (not wrapped: a
    // looping clip's place is time mod length).
    const AnimationClip* Clip() const;
    float Length() const;
    double Time() const;
    void SetTime(double seconds);

    // The node's share of what its graph's outputs play, from the graph's last frame: the product
    // of the input weights on the way from an output (summed over the ways).
    float EffectiveWeight() const;

    // The behaviour of a script node, or null.
    AnimationScriptBehaviour* Behaviour() const;

    friend bool operator==(const AnimationNode& a, const AnimationNode& b) {
        return !a._graph.owner_before(b._graph) && !b._graph.owner_before(a._graph) && a._index == b._index;
    }

private:
    friend class AnimationGraph;
    friend class AnimationGraphs;
    AnimationNode(std::weak_ptr<AnimationGraphData> graph, int index) : _graph(std::move(graph)), _index(index) {}
    AnimationGraphData* Data() const;
    AnimationGraphData* DataFor(const char* operation) const;

    std::weak_ptr<AnimationGraphData> _graph;
    int _index = -1;
};

} // namespace Engine
