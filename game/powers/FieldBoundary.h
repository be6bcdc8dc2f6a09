#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ITriggerReceiver.h"

namespace Zorvex::Project {

// A trigger volume along a field end or a sideline that stops a flyer moving toward it: a
// collider entering it whose parent carries a flight power has that power restricted by this
// volume, and leaving lifts this volume's restriction (the others stay).
class FieldBoundary : public Engine::Component, public Engine::ITriggerReceiver {
public:
    enum class BoundaryType { None = 0, Ends = 1, Sides = 2 };

    BoundaryType edge = BoundaryType::None;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

} // namespace Zorvex::Project
