/*
 * Owns a scene's animation graphs and advances them once per Animation phase. For each playing
 * graph, clip times move first, then script nodes prepare the frame, and last the output weights
 * are spread back through the inputs. Scripts may create or destroy graphs meanwhile, so removal
 * is split in two: Destroy only marks a graph, and Compact erases marked ones when no step is
 * running.
 */
#include "engine/anim/AnimationGraphs.h"

#include "engine/anim/AnimationGraphData.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

namespace Engine {

AnimationGraphs::AnimationGraphs(Scene& scene) : _scene(scene) {
    _graphs.reserve(8);
    _scene.SubscribePhase(FramePhase::Animation, *this);
}

AnimationGraphs::~AnimationGraphs() = default;

AnimationGraphs& AnimationGraphs::Of(Scene& scene) { return scene.Service<AnimationGraphs>(); }

AnimationGraph AnimationGraphs::Create(std::string_view name) {
    auto graph = std::make_shared<AnimationGraphData>();
    graph->owner = this;
    graph->name.assign(name);
    graph->nodes.reserve(8);
    _graphs.push_back(graph);
    return AnimationGraph(graph);
}

void AnimationGraphs::Destroy(AnimationGraphData& graph) {
    graph.destroyed = true;
    graph.playing = false;
    _dirty = true;
    // Does nothing during a step; OnPhase calls it again afterwards. Erasing at once could free
    // the behaviour that is making this call.
    Compact();
}

int AnimationGraphs::Count() const {
    return static_cast<int>(std::count_if(_graphs.begin(), _graphs.end(), [](const auto& g) { return !g->destroyed; }));
}

void AnimationGraphs::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animation || _graphs.empty()) return;
    const float delta = _scene.GetTime().deltaTime();
    _stepping = true;
    // Graphs made meanwhile wait for the next frame.
    const size_t count = _graphs.size();
    for (size_t i = 0; i < count; ++i) Step(_graphs[i], delta);
    _stepping = false;
    Compact();
}

void AnimationGraphs::Step(const std::shared_ptr<AnimationGraphData>& graph, float deltaTime) {
    AnimationGraphData& g = *graph;
    if (!g.playing || g.destroyed) return;
    for (auto& node : g.nodes) {
        // Time only accumulates here; it is not wrapped or clamped to the clip's length.
        if (node.kind == AnimationGraphData::NodeKind::Clip) node.time += deltaTime;
    }
    // By index: a behaviour may add nodes (the list may move) or stop or destroy the graph.
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        // Checked again for each node, because an earlier behaviour may have stopped or destroyed
        // the graph. Leaving here keeps the previous weights.
        if (!g.playing || g.destroyed) return;
        AnimationScriptBehaviour* behaviour = g.nodes[i].behaviour.get();
        if (!behaviour) continue;
        AnimationNode self(graph, static_cast<int>(i));
        try {
            behaviour->PrepareFrame(self, deltaTime);
        } catch (const std::exception& e) {
            // A throwing script costs only its own turn: the remaining nodes and graphs still run,
            // and the stepping flag still gets cleared.
            Log::Exception(e, "an animation graph's script node of '" + g.name + "'");
        } catch (...) {
            Log::UnknownException("an animation graph's script node of '" + g.name + "'");
        }
    }
    // Spread adds to these shares, so last frame's must go first.
    for (auto& node : g.nodes) node.effectiveWeight = 0.0f;
    for (const auto& output : g.outputs) {
        if (output.animator && output.source >= 0) Spread(g, output.source, 1.0f, 0);
    }
}

void AnimationGraphs::Spread(AnimationGraphData& graph, int node, float weight, int depth) {
    // A loop in the graph would never end: a path cannot be longer than the node count.
    if (depth > static_cast<int>(graph.nodes.size()) || weight == 0.0f) return;
    AnimationGraphData::Node& n = graph.nodes[static_cast<size_t>(node)];
    // Added and not assigned, as a node may be reached by several paths. With a mixer at 1 whose
    // inputs weigh 0.25 and 0.75, one clip feeding both ends at 1.
    n.effectiveWeight += weight;
    for (const auto& input : n.inputs) {
        if (input.source >= 0) Spread(graph, input.source, weight * input.weight, depth + 1);
    }
}

void AnimationGraphs::Compact() {
    if (_stepping || !_dirty) return;
    std::erase_if(_graphs, [](const auto& g) { return g->destroyed; });
    _dirty = false;
}

} // namespace Engine
