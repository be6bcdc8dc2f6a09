#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class FlybyAircraft;

// The fly-over before a game: the formation sweeps from its start to the target point, growing
// from a fifth of its size and tilting to the ending angle, with a jet sound and trails.
class JetFormationFlyby final : public Engine::Component {
public:
    static constexpr std::string_view DEFAULT_SOUND = AssetPaths::SetPieces::Sounds::JetFlyby;
    static constexpr float SOUND_LEAD_SECONDS = 0.8f;
    static constexpr float START_SCALE = 0.2f;
    static constexpr float HIDE_DELAY_SECONDS = 3.0f;

    Engine::Event<void()> OnFlybyComplete;

    struct Settings {
        Engine::SceneObject* formation = nullptr;
        Engine::SceneObject* targetPoint = nullptr;
        float flightSpeed = 1.0f;
        float startAngle = 0.0f;
        float endingAngle = 0.0f;
        std::string sound{DEFAULT_SOUND};
    };
    void Configure(const Settings& settings);

    // False, doing nothing, without a target point.
    bool StartFlyby(float delayed);
    void SetVFXActive(bool isActive);

    bool IsFlying() const { return _flying; }
    Engine::SceneObject* Formation() const { return _formation.Get(); }
    const std::vector<Engine::Ref<FlybyAircraft>>& Aircraft() const { return _aircraft; }

    void OnCreate() override;

private:
    void FlybyComplete();

    Engine::Ref<Engine::SceneObject> _formation;
    Engine::Ref<Engine::SceneObject> _targetPoint;
    float _flightSpeed = 1.0f;
    float _startAngle = 0.0f;
    float _endingAngle = 0.0f;
    std::string _sound{DEFAULT_SOUND};
    std::vector<Engine::Ref<FlybyAircraft>> _aircraft;
    glm::vec3 _formationStart{0.0f};
    bool _flying = false;
};

} // namespace Zorvex::Project
