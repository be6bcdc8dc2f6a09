#pragma once

#include "engine/core/Ref.h"
#include "game/core/field/flyover/FlybyAircraft.h"

#include <string_view>

namespace Engine {
class Animator;
class Renderer;
}

namespace Zorvex::Project {

// A fly-over "aircraft" that is a flying football figure in the alternate uniform of one club.
class AircraftUsingPlayer final : public FlybyAircraft {
public:
    // The club whose alternate textures the flying figure wears.
    static constexpr std::string_view TEAM = "ASK";

    void SetFigure(Engine::Animator* animator, Engine::Renderer* renderer);
    Engine::Renderer* FigureRenderer() const;

    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Renderer> _renderer;
};

} // namespace Zorvex::Project
