#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Zorvex::Project {

// An arrow on the screen edge pointing at a world object that is off screen (the kicking game's
// landing target). It stays hidden while the target is inside the screen less the edge margin,
// and destroys itself when its target is gone.
class UIArrow final : public Engine::Component {
public:
    // Where the arrow goes for a target at viewport point `viewport` (x, y in 0..1 on screen; z the
    // distance in front of the camera, negative behind it), `margin` in from the edges. The angle
    // turns the arrow (which points right at 0) about the screen's axis.
    struct Placement {
        glm::vec2 viewport{0.5f, 0.5f};
        float angleDegrees = 0.0f;
        bool visible = false;
    };
    static Placement PlaceOnEdge(const glm::vec3& viewport, float margin);

    void Initialize(Engine::Transform* target);
    void SetColor(const Engine::Color& color);

    bool IsInitialized() const { return _initialized; }
    float EdgeMargin() const { return _edgeMargin; }
    glm::vec2 TargetScreenPosition() const { return _targetScreenPosition; }

    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _target;
    glm::vec2 _targetScreenPosition{0.0f, 0.0f};
    float _edgeMargin = 0.0f;
    bool _initialized = false;
    Engine::Ref<Engine::RectTransform> _canvasRect;
    Engine::Ref<Engine::Image> _image;
};

} // namespace Zorvex::Project
