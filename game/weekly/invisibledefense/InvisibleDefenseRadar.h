#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ITriggerReceiver.h"

namespace Zorvex::Project {

// The radar sphere's trigger: a defender who can disappear, whose body enters it, is hit by the
// radar.
class InvisibleDefenseRadar : public Engine::Component, public Engine::ITriggerReceiver {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Zorvex::Project
