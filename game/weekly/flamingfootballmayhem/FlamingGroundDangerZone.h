#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ITriggerReceiver.h"

namespace Engine {
class Collider;
}

namespace Zorvex::Project {

// A trigger volume of fire (the explosion's sphere, the burning ground's sphere): the runner inside
// it is knocked down, on entering and on every physics step he stays, as far as his protection
// lets it happen.
class FlamingGroundDangerZone : public Engine::Component, public Engine::ITriggerReceiver {
public:
    // Knocks the runner down when `body` belongs to him.
    static void TriggerCheck(Engine::Collider& body);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
};

} // namespace Zorvex::Project
