#pragma once

#include "engine/physics/MeshCollider.h"

namespace Engine {

// A flat square of 10 x 10 units in the object's local x-z plane, facing +y, scaled by the object
// (the field surface is one, scaled to the field).
class PlaneCollider : public MeshCollider {
public:
    PlaneCollider();
};

} // namespace Engine
