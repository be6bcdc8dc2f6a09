#pragma once

#include "engine/anim/AnimationGraph.h"
#include "engine/core/SceneService.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;
struct AnimationGraphData;

// The scene's animation graphs: owns them from Create to Destroy (or the scene's end) and steps
// the playing ones in the Animation phase, in creation order. Steady frames allocate nothing.
class AnimationGraphs final : public SceneService {
public:
    explicit AnimationGraphs(Scene& scene);
    ~AnimationGraphs() override;
    AnimationGraphs(const AnimationGraphs&) = delete;
    AnimationGraphs& operator=(const AnimationGraphs&) = delete;

    static AnimationGraphs& Of(Scene& scene);

    AnimationGraph Create(std::string_view name);
    void Destroy(AnimationGraphData& graph);
    int Count() const;

    void OnPhase(FramePhase phase) override;
    // One frame of one graph (the phase calls this for each playing graph).
    static void Step(const std::shared_ptr<AnimationGraphData>& graph, float deltaTime);

private:
    static void Spread(AnimationGraphData& graph, int node, float weight, int depth);
    void Compact();

    Scene& _scene;
    std::vector<std::shared_ptr<AnimationGraphData>> _graphs;
    bool _stepping = false;
    bool _dirty = false;
};

} // namespace Engine
