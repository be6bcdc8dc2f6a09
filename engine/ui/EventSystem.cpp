/*
 * Turns pointer samples into UI events and keeps the selection and per-pointer state behind them.
 * ProcessPointer finds or makes the pointer's slot, updates its data and hit tests, then passes
 * that same data through the press, release, hover, drag and scroll steps in a fixed order. What a
 * press records, such as the pressed object, the drag object and the position, decides what later
 * samples of that pointer send. Selection runs beside this, with one reusable event data and a
 * flag that refuses nested changes.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UISystem.h"

#include <glm/geometric.hpp>

namespace Engine {

namespace {

// The deepest object that is an ancestor of (or is) both.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    if (!a || !b) return nullptr;
    // Both walks start at the object itself, so when b is an ancestor of a the answer is b.
    // Climbing from a makes the first match the deepest one.
    for (Transform* ta = &a->GetTransform(); ta; ta = ta->Parent())
        for (Transform* tb = &b->GetTransform(); tb; tb = tb->Parent())
            if (ta == tb) return &ta->GetSceneObject();
    return nullptr;
}

} // namespace

EventSystem::EventSystem() : _baseEventData(this) {
    _pointers.reserve(8);
    _raycastResults.reserve(32);
}

EventSystem::~EventSystem() = default;

UISystem& EventSystem::System() const { return GetScene().Service<UISystem>(); }

// ---- finding ----

EventSystem* EventSystem::TryCurrent() {
    Scene* scene = Scene::TryActive();
    return scene ? TryCurrent(*scene) : nullptr;
}

EventSystem* EventSystem::TryCurrent(Scene& scene) { return scene.Service<UISystem>().CurrentEventSystem(); }

EventSystem* EventSystem::Current() {
    Scene* scene = Scene::TryActive();
    return scene ? &Current(*scene) : nullptr;
}

EventSystem& EventSystem::Current(Scene& scene) {
    if (EventSystem* existing = TryCurrent(scene)) return *existing;
    // One made in a template whose hooks have not run yet counts too.
    if (auto* pending = scene.FindObjectOfType<EventSystem>(true)) return *pending;
    // Made live at once even inside a template build, so it routes from the next frame.
    Scene::ImmediateScope immediate(scene);
    SceneObject& object = scene.CreateObject("EventSystem");
    auto* system = object.AddComponent<EventSystem>();
    object.AddComponent<StandaloneInputModule>();
    scene.KeepAcrossLoads(object);
    return *system;
}

// ---- lifecycle ----

void EventSystem::OnCreate() {
    UISystem& ui = System();
    if (EventSystem* other = ui.CurrentEventSystem(); other && other != this)
        Log::Warning("A second EventSystem on " + Name() + "; only the first active one routes input");
    ui.RegisterEventSystem(*this);
    _registered = true;
}

void EventSystem::OnEnable() { _activationPending = true; }

void EventSystem::OnDisable() {
    ReleaseAllPointers();
    SetSelectedObject(nullptr);
}

void EventSystem::OnDestroy() {
    if (_registered) System().UnregisterEventSystem(*this);
    _registered = false;
}

void EventSystem::OnUpdate() {
    UISystem& ui = System();
    // A system that is not current leaves here with _activationPending still set, so its first
    // selection is made if it becomes current later.
    if (ui.CurrentEventSystem() != this) return;
    if (_activationPending) {
        _activationPending = false;
        if (!_selected && _firstSelected) SetSelectedObject(_firstSelected.Get());
    }
    ui.PrepareFrame();
    SendUpdateToSelected();
    if (auto* module = GetComponent<StandaloneInputModule>(); module && module->IsActiveAndEnabled())
        module->Process(*this);
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    // Zero is allowed: the distance test in ProcessDrag then holds no drag back.
    if (pixels < 0) {
        Log::Error("EventSystem: drag threshold cannot be negative");
        return;
    }
    _dragThreshold = pixels;
}

// ---- selection ----

void EventSystem::SetSelectedObject(SceneObject* object) {
    _baseEventData.Reset();
    SetSelectedObject(object, _baseEventData);
}

void EventSystem::SetSelectedObject(SceneObject* object, BaseEventData& eventData) {
    if (_selecting) {
        Log::Error("EventSystem: cannot select " + (object ? object->Name() : std::string("nothing")) +
                   " while a selection change is under way");
        return;
    }
    if (object == _selected.Get()) return;
    // The new selection is stored before either event goes out, so a deselect handler that asks
    // already gets the new object. The flag keeps handlers from starting a nested change.
    _selecting = true;
    SceneObject* previous = _selected.Get();
    _selected = Ref<SceneObject>(object);
    eventData.Reset();
    ExecuteEvents::Execute(previous, eventData, &IDeselectHandler::OnDeselect);
    eventData.Reset();
    ExecuteEvents::Execute(object, eventData, &ISelectHandler::OnSelect);
    _selecting = false;
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* current, BaseEventData& data) {
    // A press on a child without its own select handler resolves to the selected parent and keeps
    // the selection. Otherwise it is cleared here; selecting the newly pressed object is left to
    // its handlers.
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (selectable != _selected.Get()) SetSelectedObject(nullptr, data);
}

void EventSystem::SendUpdateToSelected() {
    SceneObject* selected = _selected.Get();
    if (!selected) return;
    _baseEventData.Reset();
    ExecuteEvents::Execute(selected, _baseEventData, &IUpdateSelectedHandler::OnUpdateSelected);
}

// ---- hit testing ----

void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    System().RaycastAll(screenPoint, results);
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerEnter;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    for (const PointerSlot& slot : _pointers)
        if (slot.inUse && slot.id == pointerId) return slot.data.get();
    return nullptr;
}

Camera* EventSystem::CameraOf(const RaycastResult& result) const {
    const auto* raycaster = dynamic_cast<const GraphicRaycaster*>(result.module.Get());
    return raycaster ? raycaster->EventCamera() : nullptr;
}

// ---- pointers ----

PointerEventData& EventSystem::PointerData(int pointerId) {
    for (PointerSlot& slot : _pointers)
        if (slot.inUse && slot.id == pointerId) return *slot.data;
    // Reuse a freed slot before growing: fingers come and go.
    for (PointerSlot& slot : _pointers) {
        if (slot.inUse) continue;
        slot.inUse = true;
        slot.id = pointerId;
        slot.data->Restart(pointerId);
        return *slot.data;
    }
    PointerSlot slot;
    slot.id = pointerId;
    slot.inUse = true;
    slot.data = std::make_unique<PointerEventData>(this);
    slot.data->pointerId = pointerId;
    // The data lives behind a unique_ptr, so references handed out earlier stay valid when the
    // vector grows.
    _pointers.push_back(std::move(slot));
    return *_pointers.back().data;
}

void EventSystem::FreePointerData(int pointerId) {
    for (PointerSlot& slot : _pointers)
        if (slot.inUse && slot.id == pointerId) slot.inUse = false;
}

void EventSystem::ProcessPointer(const PointerSample& sample) {
    using Phase = PointerSample::Phase;
    // Asked before PointerData below, which would create the slot and make the pointer look known.
    const bool known = GetPointerData(sample.pointerId) != nullptr;
    // A touch we never saw begin (or one already finished) has nothing to route.
    if (sample.isTouch && !known && sample.phase != Phase::Began) return;
    PointerEventData& data = PointerData(sample.pointerId);
    data.Reset();
    data.button = sample.button;
    // Needs the previous position, so it must come before the next line overwrites it. Moving from
    // (100, 50) to (104, 47) gives (4, -3); a press or a pointer's first sample gets zero.
    data.delta = (sample.phase == Phase::Began || !known) ? glm::vec2(0.0f) : sample.position - data.position;
    data.position = sample.position;
    data.scrollDelta = sample.scrollDelta;

    // RaycastAll appends, so old hits must go first. The list is top-most first, which makes its
    // front the target.
    _raycastResults.clear();
    RaycastAll(sample.position, _raycastResults);
    if (_raycastResults.empty()) {
        data.pointerCurrentRaycast.Clear();
    } else {
        data.pointerCurrentRaycast = _raycastResults.front();
    }
    _raycastResults.clear();
    SceneObject* current = data.ObjectUnderPointer();
    data.enterEventCamera = Ref<Camera>(CameraOf(data.pointerCurrentRaycast));

    if (sample.phase == Phase::Began) ProcessPress(data, current, sample);
    // A release returns before hover, drag and scroll, so ProcessRelease settles the hover itself.
    // The mouse keeps its slot, and with it the click count and time its next press compares
    // against.
    if (sample.phase == Phase::Ended || sample.phase == Phase::Canceled) {
        ProcessRelease(data, current, sample.phase == Phase::Canceled, sample.isTouch);
        if (sample.isTouch) FreePointerData(sample.pointerId);
        return;
    }
    // Touches enter and leave only while down; the mouse hovers.
    HandlePointerExitAndEnter(data, current);
    ProcessDrag(data);
    if (data.IsScrolling()) {
        data.Reset();
        ExecuteEvents::ExecuteHierarchy(current, data, &IScrollHandler::OnScroll);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, SceneObject* current, const PointerSample& sample) {
    data.eligibleForClick = true;
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = Ref<Camera>(CameraOf(data.pointerPressRaycast));

    DeselectIfSelectionChanged(current, data);
    // Brings enter ahead of pointer down, which matters for a touch: its first sample is also its
    // press.
    if (data.pointerEnter.Get() != current) HandlePointerExitAndEnter(data, current);

    data.Reset();
    // The result is the object that took the event, perhaps an ancestor of current. When no object
    // has a down handler, the nearest click handler is noted instead, so that the release can
    // still click it.
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

    const float now = static_cast<float>(GetScene().GetTime().unscaledTime());
    // The device's count wins; otherwise quick presses on the same object add up, each timed from
    // the press before it. Presses at 1.0 and 1.2 seconds count 1 and 2, and another at 1.7 starts
    // again at 1.
    if (sample.tapCount > 0) {
        data.clickCount = sample.tapCount;
    } else if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < MultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.SetPointerPress(pressed);
    data.rawPointerPress = Ref<SceneObject>(current);

    data.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
    if (data.pointerDrag) {
        data.Reset();
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::ProcessRelease(PointerEventData& data, SceneObject* current, bool canceled, bool isTouch) {
    // A canceled pointer still sends its up and end-drag events, so handlers can finish what they
    // began, but neither a click nor a drop.
    if (canceled) data.eligibleForClick = false;
    data.Reset();
    ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);

    // Looked up from the object under the release, so pressing a button's plain icon and letting
    // go over its plain label still clicks the button.
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    SceneObject* pressed = data.pointerPress.Get();
    // Click wins over drop: when the pressed object is itself the one dragged and is released over
    // itself, it gets a click and no drop is sent.
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        data.Reset();
        ExecuteEvents::Execute(pressed, data, &IPointerClickHandler::OnPointerClick);
    } else if (data.pointerDrag && data.dragging && !canceled) {
        data.Reset();
        ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
    }
    // The press is forgotten before end drag is sent, while dragging and pointerDrag are kept
    // until after it.
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress.Reset();

    if (data.pointerDrag && data.dragging) {
        data.Reset();
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag.Reset();

    if (isTouch) {
        HandlePointerExitAndEnter(data, nullptr);
    } else if (current != data.pointerEnter.Get()) {
        // The mouse stays: re-enter whatever it is over now.
        HandlePointerExitAndEnter(data, nullptr);
        HandlePointerExitAndEnter(data, current);
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        // Measured from the press, not from the last frame, so slow movement adds up. Squares are
        // compared to avoid a root: with a threshold of 10, a move of (6, 7) gives 85, below 100,
        // and waits, while (6, 8) gives 100 and begins the drag.
        const glm::vec2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(_dragThreshold);
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        data.Reset();
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        // Set only after begin drag has been sent; the same sample then goes on to send the first
        // OnDrag.
        data.dragging = true;
    }
    // A drag taken by something other than what was pressed ends that press without a click.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        data.Reset();
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        // With the press cleared, later drag samples skip this block, and the release can send a
        // drop instead of a click.
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress.Reset();
    }
    data.Reset();
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    // With no new object, or no old one to climb from, the exits come from the hovered list
    // instead of the hierarchy.
    if (!newEnter || !data.pointerEnter) {
        // Leave everything the pointer was inside.
        for (const Ref<SceneObject>& hovered : data.hovered) {
            data.Reset();
            ExecuteEvents::Execute(hovered.Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;

    // Objects from the common one upwards contain both places and get no event. Moving from
    // Panel/Button/Label to Panel/Icon exits Label, then Button, and enters Icon; Panel stays
    // entered. With nothing in common, both walks run to the root.
    SceneObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
    if (SceneObject* old = data.pointerEnter.Get()) {
        for (Transform* t = &old->GetTransform(); t; t = t->Parent()) {
            SceneObject& o = t->GetSceneObject();
            if (&o == common) break;
            data.Reset();
            ExecuteEvents::Execute(&o, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [&](const Ref<SceneObject>& h) { return h.Get() == &o || !h; });
        }
    }
    data.pointerEnter = Ref<SceneObject>(newEnter);
    for (Transform* t = &newEnter->GetTransform(); t; t = t->Parent()) {
        SceneObject& o = t->GetSceneObject();
        if (&o == common) break;
        data.Reset();
        ExecuteEvents::Execute(&o, data, &IPointerEnterHandler::OnPointerEnter);
        // Recorded whether or not a handler took the event, so the list holds the entered chain
        // for later exits.
        data.hovered.emplace_back(o);
    }
}

// Sends the events in the order of a release: up, end drag, exits. Each slot is freed last, so
// handlers can still look the pointer up. The mouse loses its slot too, so its next sample starts
// as a new pointer with zero delta.
void EventSystem::ReleaseAllPointers() {
    for (PointerSlot& slot : _pointers) {
        if (!slot.inUse) continue;
        PointerEventData& data = *slot.data;
        data.Reset();
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.SetPointerPress(nullptr);
        data.eligibleForClick = false;
        if (data.pointerDrag && data.dragging) {
            data.Reset();
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
        }
        data.dragging = false;
        data.pointerDrag.Reset();
        HandlePointerExitAndEnter(data, nullptr);
        slot.inUse = false;
    }
}

} // namespace Engine
