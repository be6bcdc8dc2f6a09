#pragma once

#include "engine/core/SceneService.h"

#include <vector>

namespace Engine {

class Animator;
class Scene;

// Advances the scene's enabled animators once a frame in the animation phase, in creation order,
// with scaled or unscaled frame time as each asks. Animators add and remove themselves when they
// are enabled and disabled; changes made while stepping take effect without skipping anyone.
class AnimatorSystem : public SceneService {
public:
    explicit AnimatorSystem(Scene& scene);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    int Count() const;

    void OnPhase(FramePhase phase) override;

private:
    void Insert(Animator& animator);
    void Compact();

    Scene& _scene;
    std::vector<Animator*> _animators;  // creation order; null where removed during a step
    std::vector<Animator*> _added;      // enabled during a step, merged after it
    bool _stepping = false;
    bool _holes = false;
};

} // namespace Engine
