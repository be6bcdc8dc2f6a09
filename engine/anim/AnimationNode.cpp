/*
 * Resolves node handles to the entries of a graph's node list and reads or writes them. A handle
 * holds a weak reference and an index, so each access looks the node up again through Data.
 * Readers answer 0, null or an empty node on failure, while the setters go through DataFor, which
 * also logs a warning.
 */
#include "engine/anim/AnimationNode.h"

#include "engine/anim/AnimationGraphData.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

using NodeKind = AnimationGraphData::NodeKind;

// Null covers four cases: the graph is gone, it is marked destroyed, the index is negative as in a
// default handle, or it lies past the last node. Callers index nodes with _index unchecked after a
// non-null answer.
AnimationGraphData* AnimationNode::Data() const {
    AnimationGraphData* data = _graph.lock().get();  // the graphs service keeps it alive
    if (!data || data->destroyed || _index < 0 || _index >= static_cast<int>(data->nodes.size())) return nullptr;
    return data;
}

AnimationGraphData* AnimationNode::DataFor(const char* operation) const {
    AnimationGraphData* data = Data();
    if (!data) Log::Warning(fmt::format("AnimationNode::{}: the node is not valid (its graph is gone)", operation));
    return data;
}

bool AnimationNode::IsValid() const { return Data() != nullptr; }

bool AnimationNode::IsClip() const {
    const AnimationGraphData* data = Data();
    return data && data->nodes[static_cast<size_t>(_index)].kind == NodeKind::Clip;
}

bool AnimationNode::IsMixer() const {
    const AnimationGraphData* data = Data();
    return data && data->nodes[static_cast<size_t>(_index)].kind == NodeKind::Mixer;
}

bool AnimationNode::IsScript() const {
    const AnimationGraphData* data = Data();
    return data && data->nodes[static_cast<size_t>(_index)].kind == NodeKind::Script;
}

int AnimationNode::InputCount() const {
    const AnimationGraphData* data = Data();
    return data ? static_cast<int>(data->nodes[static_cast<size_t>(_index)].inputs.size()) : 0;
}

// A negative count is taken as 0. Shrinking drops the last inputs with their connections, and the
// inputs that remain keep theirs.
void AnimationNode::SetInputCount(int count) {
    AnimationGraphData* data = DataFor("SetInputCount");
    if (!data) return;
    data->nodes[static_cast<size_t>(_index)].inputs.resize(static_cast<size_t>(std::max(count, 0)));
}

AnimationNode AnimationNode::Input(int index) const {
    const AnimationGraphData* data = Data();
    if (!data) return {};
    const auto& inputs = data->nodes[static_cast<size_t>(_index)].inputs;
    if (index < 0 || index >= static_cast<int>(inputs.size())) return {};
    // A negative source marks an unconnected input; any other value is an index into the same
    // graph's nodes.
    const int source = inputs[static_cast<size_t>(index)].source;
    return source < 0 ? AnimationNode() : AnimationNode(_graph, source);
}

float AnimationNode::InputWeight(int index) const {
    const AnimationGraphData* data = Data();
    if (!data) return 0.0f;
    const auto& inputs = data->nodes[static_cast<size_t>(_index)].inputs;
    return index >= 0 && index < static_cast<int>(inputs.size()) ? inputs[static_cast<size_t>(index)].weight : 0.0f;
}

void AnimationNode::SetInputWeight(int index, float weight) {
    AnimationGraphData* data = DataFor("SetInputWeight");
    if (!data) return;
    auto& inputs = data->nodes[static_cast<size_t>(_index)].inputs;
    if (index < 0 || index >= static_cast<int>(inputs.size())) {
        Log::Warning(fmt::format("AnimationNode::SetInputWeight: input {} of a node with {}", index, inputs.size()));
        return;
    }
    // Stored as given, with no clamping or normalising against the other inputs. EffectiveWeight
    // reads a separate field, which this does not touch.
    inputs[static_cast<size_t>(index)].weight = weight;
}

const AnimationClip* AnimationNode::Clip() const {
    const AnimationGraphData* data = Data();
    return data ? data->nodes[static_cast<size_t>(_index)].clip.get() : nullptr;
}

// Rests on Clip, so an invalid handle and a node with no clip both answer 0.
float AnimationNode::Length() const {
    const AnimationClip* clip = Clip();
    return clip ? clip->Length() : 0.0f;
}

double AnimationNode::Time() const {
    const AnimationGraphData* data = Data();
    return data ? data->nodes[static_cast<size_t>(_index)].time : 0.0;
}

// Works on a node of any kind and stores the seconds unwrapped, even past the clip's end.
void AnimationNode::SetTime(double seconds) {
    if (AnimationGraphData* data = DataFor("SetTime")) data->nodes[static_cast<size_t>(_index)].time = seconds;
}

float AnimationNode::EffectiveWeight() const {
    const AnimationGraphData* data = Data();
    return data ? data->nodes[static_cast<size_t>(_index)].effectiveWeight : 0.0f;
}

AnimationScriptBehaviour* AnimationNode::Behaviour() const {
    const AnimationGraphData* data = Data();
    return data ? data->nodes[static_cast<size_t>(_index)].behaviour.get() : nullptr;
}

} // namespace Engine
