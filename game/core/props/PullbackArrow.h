#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Engine {
class Animator;
class SceneObject;
}

namespace Zorvex::Project {

// The hint behind the quarterback before a throw: shown while its animator's "AnimateArrow" is
// set, gently pulling back toward the player to say "drag back to aim". The passing games set the
// flag.
class PullbackArrow : public Engine::Component {
public:
    static constexpr std::string_view ANIMATION_PARAMETER = "AnimateArrow";
    static constexpr float PULL_DISTANCE = 0.6f;
    static constexpr float PULL_SECONDS = 0.8f;

    void SetParts(Engine::Animator* animator, Engine::SceneObject* arrow);

    void OnUpdate() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _arrow;
    float _restZ = 0.0f;
    float _time = 0.0f;
};

} // namespace Zorvex::Project
