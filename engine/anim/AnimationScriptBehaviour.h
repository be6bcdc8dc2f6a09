#pragma once

namespace Engine {

class AnimationNode;

// The code of a script node in an animation graph (a node that drives others: a queue of clips,
// a blend by hand). The graph owns it and calls it while it plays.
class AnimationScriptBehaviour {
public:
    virtual ~AnimationScriptBehaviour() = default;

    // Every frame the graph plays, before the graph's clip weights are worked out; `self` is the
    // node that carries this behaviour and `deltaTime` the frame's (scaled) seconds.
    virtual void PrepareFrame(AnimationNode& self, float deltaTime) = 0;
};

} // namespace Engine
