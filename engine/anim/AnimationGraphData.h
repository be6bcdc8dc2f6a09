#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationScriptBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AnimationGraphs;

// The state of one animation graph, owned by the scene's AnimationGraphs and reached through
// AnimationGraph and AnimationNode handles (internal to engine/anim).
struct AnimationGraphData {
    enum class NodeKind : uint8_t { Clip, Mixer, Script };

    struct Input {
        int source = -1;  // node index, -1 when nothing is connected
        float weight = 0.0f;
    };

    struct Node {
        NodeKind kind = NodeKind::Clip;
        std::shared_ptr<const AnimationClip> clip;
        double time = 0.0;
        std::vector<Input> inputs;
        std::unique_ptr<AnimationScriptBehaviour> behaviour;
        float effectiveWeight = 0.0f;  // share of the output, from the last evaluation
    };

    struct Output {
        std::string name;
        Ref<Animator> animator;
        int source = -1;
    };

    AnimationGraphs* owner = nullptr;
    std::string name;
    bool playing = false;
    bool destroyed = false;
    std::vector<Node> nodes;
    std::vector<Output> outputs;
};

} // namespace Engine
