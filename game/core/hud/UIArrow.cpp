/*
 * Keeps an arrow at the screen edge, pointing towards a target that is out of view. Initialize
 * must run first: it stores the target and measures the margin that keeps the arrow's width on
 * screen. Each late update then projects the target, has PlaceOnEdge choose position, angle and
 * visibility, and converts the result into the parent's rectangle. The arrow destroys its own
 * object once the target is gone.
 */
#include "game/core/hud/UIArrow.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>

namespace Zorvex::Project {

namespace {
// When the arrow's own size cannot be measured (no camera, no layout yet).
constexpr float DefaultMargin = 0.05f;
} // namespace

UIArrow::Placement UIArrow::PlaceOnEdge(const glm::vec3& viewport, float margin) {
    float x = viewport.x;
    float y = viewport.y;
    if (viewport.z < 0.0f) {
        // Behind the camera the projection comes out mirrored through the centre: undo that, and
        // keep the arrow off the inner screen (the target is below the view, so the bottom edge).
        x = 1.0f - x;
        y = std::min(1.0f - y, margin - 1.0f);
    }
    const float low = margin;
    const float high = 1.0f - margin;
    Placement p;
    // The inner max keeps the upper bound from falling below the lower one when the margin exceeds
    // 0.5, which std::clamp does not allow.
    p.viewport = {std::clamp(x, low, std::max(low, high)), std::clamp(y, low, std::max(low, high))};
    const bool above = y > high;
    const bool below = y < low;
    const bool left = x < low;
    const bool right = x > high;
    p.visible = above || below || left || right;
    // Above and below win over left and right in a corner: with margin 0.05, (1.2, 1.3) is placed
    // at (0.95, 0.95) and points up at 90. A target behind the camera at (0.3, 0.5) becomes x 0.7,
    // y -0.95, so it lands at (0.7, 0.05) pointing down.
    p.angleDegrees = above ? 90.0f : below ? -90.0f : left ? 180.0f : 0.0f;
    return p;
}

void UIArrow::Initialize(Engine::Transform* target) {
    _target = target;
    _canvasRect = GetComponent<Engine::RectTransform>();
    _image = GetComponent<Engine::Image>();
    _edgeMargin = DefaultMargin;
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (Engine::RectTransform* rect = _canvasRect.Get(); rect && camera && camera->PixelWidth() > 0) {
        std::array<glm::vec3, 4> corners{};
        rect->GetWorldCorners(corners);
        const float width = corners[2].x - corners[0].x;
        // Half the arrow's width as a share of the screen: 96 wide on 1920 pixels gives 48 / 1920
        // = 0.025. The cap of 0.5 is the centre of the screen.
        if (width > 0.0f) _edgeMargin = std::min(0.5f, width / 2.0f / static_cast<float>(camera->PixelWidth()));
    }
    GetTransform().SetAsFirstSibling();
    _initialized = true;
}

void UIArrow::SetColor(const Engine::Color& color) {
    // Alpha is forced to 1, whatever the colour passed in. Before Initialize there is no image
    // yet, and the call does nothing.
    if (Engine::Image* image = _image.Get()) image->SetColor({color.r, color.g, color.b, 1.0f});
}

void UIArrow::OnLateUpdate() {
    if (!_initialized) return;
    Engine::Transform* target = _target.Get();
    if (!target) {
        // Cleared first, so a further update before the object is gone returns at the top.
        _initialized = false;
        GetScene().Destroy(&GetSceneObject());
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!camera) return;
    const glm::vec3 world = target->Position();
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    _targetScreenPosition = {screen.x, screen.y};
    const Placement p = PlaceOnEdge(camera->WorldToViewportPoint(world), _edgeMargin);
    if (Engine::Image* image = _image.Get()) image->SetEnabled(p.visible);
    const glm::vec3 edge = camera->ViewportToScreenPoint({p.viewport.x, p.viewport.y, 0.0f});
    Engine::Transform* parent = GetTransform().Parent();
    auto* parentRect = parent ? parent->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
    glm::vec3 placed{};
    // If there is no parent rectangle or the point can't be converted, the arrow stays where it
    // was, though its angle is still updated.
    if (parentRect && Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*parentRect, {edge.x, edge.y},
                                                                                        nullptr, placed))
        GetTransform().SetPosition(placed);
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, p.angleDegrees});
}

} // namespace Zorvex::Project
