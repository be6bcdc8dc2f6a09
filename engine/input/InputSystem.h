#pragma once

#include "engine/core/SceneService.h"

namespace Engine {

class Input;
class Scene;

// Feeds the scene's Input at the start of every frame (its script and queued injections).
class InputSystem final : public SceneService {
public:
    explicit InputSystem(Scene& scene);
    void OnPhase(FramePhase phase) override;
    Input& Get() { return *_input; }

private:
    Scene& _scene;
    Input* _input;
};

} // namespace Engine
