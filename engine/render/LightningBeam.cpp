/*
 * Rebuilds the bolt by spacing its points evenly from start to end and pushing the inner ones by
 * random amounts along two directions at right angles to the beam.
 */
#include "engine/render/LightningBeam.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Engine {

void LightningBeam::Regenerate() {
    const glm::vec3 a = Start(), b = End();
    const glm::vec3 along = b - a;
    // Two directions across the beam.
    glm::vec3 side = glm::cross(along, glm::vec3(0, 1, 0));
    // A vertical beam is parallel to y and its cross product vanishes, so x is tried next; a beam
    // of no length falls through to a fixed axis, since normalize needs a non-zero vector.
    if (glm::dot(side, side) < 1e-10f) side = glm::cross(along, glm::vec3(1, 0, 0));
    if (glm::dot(side, side) < 1e-10f) side = glm::vec3(1, 0, 0);
    side = glm::normalize(side);
    const glm::vec3 up = glm::dot(along, along) > 1e-10f ? glm::normalize(glm::cross(side, along)) : glm::vec3(0, 1, 0);
    Random& random = GetScene().GetRandom().Stream("Lightning");
    for (int i = 0; i < POINTS; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(POINTS - 1);
        glm::vec3 p = a + along * t;
        if (i > 0 && i < POINTS - 1)
            p += side * random.Range(-amplitude, amplitude) + up * random.Range(-amplitude, amplitude);
        _points[static_cast<size_t>(i)] = p;
    }
}

} // namespace Engine
