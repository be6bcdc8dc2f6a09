#pragma once

namespace Engine {

class BaseEventData;
class PointerEventData;

// The UI event handlers a component can implement. The event system sends each event to one
// object and calls every active, enabled component on it that implements the handler. Pointer
// down, click, scroll and drop go to the first object from the one under the pointer upwards that
// has a handler for them; enter and exit go to every object the pointer enters or leaves.
//
// (These small interfaces share one header: they are one vocabulary.)

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
protected:
    ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
protected:
    ~IPointerUpHandler() = default;
};

// A press released over the object that took it, with no drag taking the press away.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
protected:
    ~IPointerClickHandler() = default;
};

// Sent at the press to the object that would take the drag (a scroll view stops coasting here).
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
protected:
    ~IEndDragHandler() = default;
};

class IDropHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
protected:
    ~IDropHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
protected:
    ~IScrollHandler() = default;
};

class ISelectHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
protected:
    ~IDeselectHandler() = default;
};

// Sent every frame to the selected object (text fields read typing here).
class IUpdateSelectedHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
protected:
    ~IUpdateSelectedHandler() = default;
};

class ISubmitHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
protected:
    ~ISubmitHandler() = default;
};

class ICancelHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
protected:
    ~ICancelHandler() = default;
};

} // namespace Engine
