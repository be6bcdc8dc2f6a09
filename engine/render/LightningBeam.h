#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

#include <array>

namespace Engine {

// A jagged bolt between two end points (transforms, or fixed points when a transform is not set),
// redrawn each step: the inner points wander up to `amplitude` off the straight line, drawn from
// the scene's "Lightning" random stream so a seeded run repeats. The ends always sit on the end points.
class LightningBeam : public Component {
public:
    static constexpr int POINTS = 12;

    Transform* StartTransform() const { return _start.Get(); }
    void SetStartTransform(Transform* start) { _start = start; }
    Transform* EndTransform() const { return _end.Get(); }
    void SetEndTransform(Transform* end) { _end = end; }
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f, 0.0f, 1.0f};
    float amplitude = 0.5f;
    float width = 0.2f;
    Color color = Color(0.6f, 0.8f, 1.0f, 1.0f);

    glm::vec3 Start() const { return _start ? _start->Position() : startPoint; }
    glm::vec3 End() const { return _end ? _end->Position() : endPoint; }
    const std::array<glm::vec3, POINTS>& Points() const { return _points; }

    // New jagged points between the ends (each late step does this).
    void Regenerate();
    void OnLateUpdate() override { Regenerate(); }

private:
    Ref<Transform> _start;
    Ref<Transform> _end;
    std::array<glm::vec3, POINTS> _points{};
};

} // namespace Engine
