#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Scene;
class UISystem;

// What an input module reports of one pointer in one frame.
struct PointerSample {
    enum class Phase { Began, Held, Ended, Canceled, Hover };

    int pointerId = PointerEventData::MouseLeftId;
    Phase phase = Phase::Hover;
    glm::vec2 position{0.0f};
    InputButton button = InputButton::Left;
    bool isTouch = false;
    int tapCount = 0;  // the device's tap count for touches; 0 lets the event system count clicks
    glm::vec2 scrollDelta{0.0f};
};

// Routes pointer input to UI elements and keeps the selected element. One per scene is current
// (the first active, enabled one); EventSystem::Current() finds it or makes one, on an object
// named "EventSystem" kept across scene loads, with a StandaloneInputModule.
//
// Frame step: in its per-frame hook (so after the frame's input has been read, in creation order
// among per-frame hooks) the current event system runs pending layouts, sends the update event to
// the selected object and lets the input module on its object feed the pointers. Per pointer:
// - a press sends pointer down to the first object from the top-most element under it upwards
//   with a down handler (or, lacking one, notes the first with a click handler), selects nothing
//   new unless a selectable takes it, and finds the object that would take a drag;
// - moving past the drag threshold begins a drag there; a drag taken by another object than the
//   one pressed sends that one pointer up and cancels its click;
// - a release sends pointer up to the pressed object, then click when the release is over that
//   same object (its nearest click handler), then ends the drag;
// - enter and exit follow the object under the pointer (for touches, only while the finger is
//   down), sent to every object entered or left.
class EventSystem : public Component {
public:
    static constexpr int DefaultDragThreshold = 10;
    static constexpr float MultiClickSeconds = 0.3f;

    EventSystem();
    ~EventSystem() override;

    // The current event system of the active scene, made when there is none. Null only without
    // an active scene.
    static EventSystem* Current();
    static EventSystem& Current(Scene& scene);
    // The current one without making one.
    static EventSystem* TryCurrent();
    static EventSystem* TryCurrent(Scene& scene);

    // ---- selection ----
    SceneObject* CurrentSelectedObject() const { return _selected.Get(); }
    SceneObject* FirstSelectedObject() const { return _firstSelected.Get(); }
    // Selected when the event system is (re)enabled while nothing is selected.
    void SetFirstSelectedObject(SceneObject* object) { _firstSelected = Ref<SceneObject>(object); }
    // Sends deselect to the old selection and select to the new one; refused while a selection
    // change is under way (logged).
    void SetSelectedObject(SceneObject* object);
    void SetSelectedObject(SceneObject* object, BaseEventData& eventData);
    bool AlreadySelecting() const { return _selecting; }

    // Pixels a pointer must move from its press before a drag begins.
    int PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels);

    // ---- hit testing ----
    // Every hit-testable element under a screen point, top-most first, appended to `results`
    // (which the caller clears and reuses).
    void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results);
    // Whether the pointer (mouse by default) is over a UI element.
    bool IsPointerOverObject(int pointerId = PointerEventData::MouseLeftId) const;
    const PointerEventData* GetPointerData(int pointerId) const;

    // ---- routing ----
    // Routes one pointer's state for this frame (input modules call it; tests may too).
    void ProcessPointer(const PointerSample& sample);
    // Lets go of every pointer: exits, ends drags, forgets presses (no clicks).
    void ReleaseAllPointers();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    PointerEventData& PointerData(int pointerId);
    void FreePointerData(int pointerId);
    void ProcessPress(PointerEventData& data, SceneObject* current, const PointerSample& sample);
    void ProcessRelease(PointerEventData& data, SceneObject* current, bool canceled, bool isTouch);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    void DeselectIfSelectionChanged(SceneObject* current, BaseEventData& data);
    void SendUpdateToSelected();
    Camera* CameraOf(const RaycastResult& result) const;
    UISystem& System() const;

    Ref<SceneObject> _selected;
    Ref<SceneObject> _firstSelected;
    bool _selecting = false;
    bool _activationPending = true;
    int _dragThreshold = DefaultDragThreshold;
    bool _registered = false;

    struct PointerSlot {
        int id = 0;
        bool inUse = false;
        std::unique_ptr<PointerEventData> data;
    };
    std::vector<PointerSlot> _pointers;
    std::vector<RaycastResult> _raycastResults;
    BaseEventData _baseEventData;
};

} // namespace Engine
