#pragma once

namespace Engine {

// Layout runs in two passes per axis, horizontal first: sizes are calculated bottom-up (children
// before parents), then set top-down. A size below zero means "no opinion"; among the elements of
// one object the highest priority with an opinion wins, and among equals the largest value.

// Something that has a size to offer to the layout of its parent. By default it offers only its
// preferred size (no minimum, no flexibility, lowest priority), as graphics do.
class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0.0f; }
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return 0.0f; }
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

// Something that sets rectangles: its own (a self controller) or its children's (a group).
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {
protected:
    ~ILayoutGroup() = default;
};

// A controller of its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

// An element that may ask its parent's layout to leave it alone.
class ILayoutIgnorer {
public:
    virtual bool IgnoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

} // namespace Engine
