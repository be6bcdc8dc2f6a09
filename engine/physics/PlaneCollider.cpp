/*
 * Builds the square from two triangles wound to face +y.
 */
#include "engine/physics/PlaneCollider.h"

namespace Engine {

PlaneCollider::PlaneCollider() {
    SetMesh({{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}},
            {0, 2, 1, 0, 3, 2});
}

} // namespace Engine
