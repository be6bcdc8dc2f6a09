/*
 * Implements the graph handle: each call resolves the weak reference to the graph's data, then
 * edits its nodes, connections and outputs or its playing flag. Nothing is evaluated here;
 * AnimationGraphs reads that data in the Animation phase. Nodes and connections refer to each
 * other by index in the node list, so nodes are created first, then connected, then given to an
 * output. Calls that change the graph warn when it is gone, while queries quietly return false,
 * zero or null.
 */
#include "engine/anim/AnimationGraph.h"

#include "engine/anim/AnimationGraphData.h"
#include "engine/anim/AnimationGraphs.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine {

using NodeKind = AnimationGraphData::NodeKind;

AnimationGraph AnimationGraph::Create(Scene& scene, std::string_view name) {
    return AnimationGraphs::Of(scene).Create(name);
}

AnimationGraphData* AnimationGraph::Data() const {
    // The temporary shared pointer ends with this statement, so the raw pointer is meant for
    // immediate use and not for keeping.
    AnimationGraphData* data = _data.lock().get();  // the service keeps it alive
    // The flag matters because a graph destroyed while graphs are being stepped stays in memory
    // until the step is over.
    return data && !data->destroyed ? data : nullptr;
}

AnimationGraphData* AnimationGraph::DataFor(const char* operation) const {
    AnimationGraphData* data = Data();
    if (!data) {
        Log::Warning(fmt::format("AnimationGraph::{}: the graph is not valid (destroyed or never made)", operation));
    }
    return data;
}

bool AnimationGraph::IsValid() const { return Data() != nullptr; }

void AnimationGraph::Play() {
    if (AnimationGraphData* data = DataFor("Play")) data->playing = true;
}

void AnimationGraph::Stop() {
    if (AnimationGraphData* data = DataFor("Stop")) data->playing = false;
}

bool AnimationGraph::IsPlaying() const {
    const AnimationGraphData* data = Data();
    return data && data->playing;
}

void AnimationGraph::Destroy() {
    // The owner does the removal, since it knows whether the data can be released now or must
    // wait.
    if (AnimationGraphData* data = DataFor("Destroy")) data->owner->Destroy(*data);
}

AnimationNode AnimationGraph::Add(int kind) {
    AnimationGraphData* data = DataFor("Create...Node");
    if (!data) return {};
    // Growing the list may move the nodes, so the handle returned carries an index and not a
    // pointer.
    data->nodes.emplace_back();
    data->nodes.back().kind = static_cast<NodeKind>(kind);
    return AnimationNode(_data, static_cast<int>(data->nodes.size()) - 1);
}

AnimationNode AnimationGraph::CreateClipNode(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        Log::Warning("AnimationGraph::CreateClipNode: no clip");
        return {};
    }
    AnimationNode node = Add(static_cast<int>(NodeKind::Clip));
    // The node was appended just above, so it is the last one. On a dead graph no data is found
    // and the clip is dropped.
    if (AnimationGraphData* data = node.Data()) data->nodes.back().clip = std::move(clip);
    return node;
}

AnimationNode AnimationGraph::CreateMixerNode(int inputCount) {
    AnimationNode node = Add(static_cast<int>(NodeKind::Mixer));
    node.SetInputCount(inputCount);
    return node;
}

AnimationNode AnimationGraph::CreateScriptNode(std::unique_ptr<AnimationScriptBehaviour> behaviour, int inputCount) {
    if (!behaviour) {
        Log::Warning("AnimationGraph::CreateScriptNode: no behaviour");
        return {};
    }
    AnimationNode node = Add(static_cast<int>(NodeKind::Script));
    if (AnimationGraphData* data = node.Data()) data->nodes.back().behaviour = std::move(behaviour);
    node.SetInputCount(inputCount);
    return node;
}

bool AnimationGraph::Connect(const AnimationNode& source, const AnimationNode& destination, int input, float weight) {
    AnimationGraphData* data = DataFor("Connect");
    if (!data) return false;
    // The graph's data is not null at this point, so a node handle that resolves to null fails
    // this test as well as one from another graph.
    if (source.Data() != data || destination.Data() != data) {
        Log::Warning(
            fmt::format("AnimationGraph::Connect on '{}': both nodes must be valid nodes of this graph", data->name));
        return false;
    }
    auto& inputs = data->nodes[static_cast<size_t>(destination._index)].inputs;
    if (input < 0 || input >= static_cast<int>(inputs.size())) {
        Log::Warning(fmt::format("AnimationGraph::Connect on '{}': input {} of a node with {}", data->name, input,
                                 inputs.size()));
        return false;
    }
    // Replaces whatever fed this input before. Loops are not looked for here; the evaluation
    // limits its depth instead.
    inputs[static_cast<size_t>(input)] = {source._index, weight};
    return true;
}

bool AnimationGraph::CreateAnimationOutput(std::string_view name, Animator& animator, const AnimationNode& source) {
    AnimationGraphData* data = DataFor("CreateAnimationOutput");
    if (!data) return false;
    if (source.Data() != data) {
        Log::Warning(fmt::format("AnimationGraph::CreateAnimationOutput '{}': the source is not a node of '{}'", name,
                                 data->name));
        return false;
    }
    // Outputs add up: neither a repeated name nor a second output on the same animator replaces an
    // earlier one.
    data->outputs.push_back({std::string(name), Ref<Animator>(&animator), source._index});
    return true;
}

int AnimationGraph::OutputCount() const {
    const AnimationGraphData* data = Data();
    return data ? static_cast<int>(data->outputs.size()) : 0;
}

Animator* AnimationGraph::OutputAnimator(int index) const {
    const AnimationGraphData* data = Data();
    if (!data || index < 0 || index >= static_cast<int>(data->outputs.size())) return nullptr;
    return data->outputs[static_cast<size_t>(index)].animator.Get();
}

int AnimationGraph::NodeCount() const {
    const AnimationGraphData* data = Data();
    return data ? static_cast<int>(data->nodes.size()) : 0;
}

} // namespace Engine
