/*
 * Keeps one object's layout numbers and queues a rebuild of the layout around it when a number
 * changes or the component goes on or off.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (_ignoreLayout == ignore) return;
    _ignoreLayout = ignore;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    _priority = priority;
    SetDirty();
}

// Finiteness is checked before equality because NaN differs from itself and would otherwise be
// stored and queue a rebuild.
void LayoutElement::Set(float& field, float value) {
    if (!std::isfinite(value)) {
        Log::Error("LayoutElement on " + Name() + ": sizes must be finite");
        return;
    }
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::OnEnable() { SetDirty(); }
void LayoutElement::OnDisable() { SetDirty(); }

} // namespace Engine
