#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class ParticleSystem;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

// The short burst where the ball hits a giant ("Games/GiantKnockdown/GiantKnockdownBurst"): it plays
// for 0.8 s, then clears and goes back to its pool.
class GiantKnockdownBurst : public Engine::Component {
public:
    static constexpr float EMITTER_STARTLIFE_TIME = 0.8f;

    GiantKnockdownBurst();
    ~GiantKnockdownBurst() override;

    void SetEmitter(Engine::ParticleSystem* emitter);
    Engine::ParticleSystem* Emitter() const;

    void Initialize(const glm::vec3& position);

    void OnCreate() override;

private:
    Engine::Routine ClearEmitter(float seconds);

    Engine::Ref<Engine::ParticleSystem> _emitter;
    std::unique_ptr<Tandrel::RoutineHandler> _clear;
};

} // namespace Zorvex::Project
