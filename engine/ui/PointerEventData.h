#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

class SceneObject;

enum class InputButton { Left, Right, Middle };

// One pointer (a finger or a mouse button) as the event system follows it, handed to every
// pointer handler. Positions are screen pixels from the bottom-left.
class PointerEventData : public BaseEventData {
public:
    // Pointer ids: fingers use their finger id; the mouse buttons use these.
    static constexpr int MouseLeftId = -1;
    static constexpr int MouseRightId = -2;
    static constexpr int MouseMiddleId = -3;

    explicit PointerEventData(EventSystem* system = nullptr) : BaseEventData(system) { hovered.reserve(16); }

    int pointerId = MouseLeftId;
    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};
    // Movement since the previous frame (0 in the frame of the press).
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};

    Ref<SceneObject> pointerEnter;     // the object the pointer entered last
    Ref<SceneObject> pointerPress;     // the object that took the press (its down or click handler)
    Ref<SceneObject> lastPress;        // the previous pointerPress
    Ref<SceneObject> rawPointerPress;  // the object under the pointer at the press, handler or not
    Ref<SceneObject> pointerDrag;      // the object that takes this pointer's drags
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<SceneObject>> hovered;  // objects the pointer is inside, innermost first

    // The camera that sees what was pressed, and what the pointer is over (null on overlays).
    Ref<Camera> pressEventCamera;
    Ref<Camera> enterEventCamera;

    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    int clickCount = 0;
    float clickTime = 0.0f;

    // The object under the pointer now, or null.
    SceneObject* ObjectUnderPointer() const { return pointerCurrentRaycast.Object(); }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }

    // Back to a fresh pointer with the given id (keeps the hovered list's storage).
    void Restart(int id) {
        pointerId = id;
        button = InputButton::Left;
        position = delta = pressPosition = scrollDelta = glm::vec2(0.0f);
        pointerEnter.Reset();
        pointerPress.Reset();
        lastPress.Reset();
        rawPointerPress.Reset();
        pointerDrag.Reset();
        pointerCurrentRaycast.Clear();
        pointerPressRaycast.Clear();
        hovered.clear();
        pressEventCamera.Reset();
        enterEventCamera.Reset();
        eligibleForClick = false;
        useDragThreshold = true;
        dragging = false;
        clickCount = 0;
        clickTime = 0.0f;
        Reset();
    }

    // Sets pointerPress, remembering the previous one in lastPress.
    void SetPointerPress(SceneObject* object) {
        if (pointerPress.Get() == object) return;
        lastPress = pointerPress;
        pointerPress = Ref<SceneObject>(object);
    }
};

} // namespace Engine
