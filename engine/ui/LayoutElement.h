/*
 * Holds fixed sizes that a parent's layout reads through the layout interfaces, and a flag that
 * takes the object out of that layout. The size setters share one path, Set, which refuses values
 * that are not finite, skips unchanged ones and otherwise queues a rebuild. The getters hand the
 * stored values back unchanged.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

// Sizes an object asks of its parent's layout, above what its graphics would offer; -1 means
// "no opinion". With ignoreLayout set the parent's layout leaves the object alone.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;

    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    void SetMinWidth(float width) { Set(_minWidth, width); }
    void SetMinHeight(float height) { Set(_minHeight, height); }
    void SetPreferredWidth(float width) { Set(_preferredWidth, width); }
    void SetPreferredHeight(float height) { Set(_preferredHeight, height); }
    void SetFlexibleWidth(float width) { Set(_flexibleWidth, width); }
    void SetFlexibleHeight(float height) { Set(_flexibleHeight, height); }
    void SetLayoutPriority(int priority);

    // Nothing to work out in either pass: the sizes are plain stored values.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _priority; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    // LayoutUtility skips a negative value, whereas 0 counts as an opinion.
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    // One above the default 0 of ILayoutElement, so a width of 50 here beats 200 offered by a
    // group.
    int _priority = 1;
};

} // namespace Engine
