#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/View.h"

#include <vector>

namespace Zorvex::Project {

// A first-time hint: a dim layer over the screen with chosen interface objects lifted above it
// (each gets an OverlayCallout, in sorting orders 3, 4, 5, ...). Whoever pushes it passes the
// objects, and later hides them and pops the overlay. It opens and closes with the view defaults.
class FTUXGenericOverlay final : public Tandrel::View {
public:
    static constexpr int FirstSortingOrder = 3;

    void SetCallOutObjects(const std::vector<Engine::SceneObject*>& callOutObjects);
    void HideCalloutObjects();
    const std::vector<Engine::Ref<Engine::SceneObject>>& CallOutObjects() const { return _callOutObjects; }

protected:
    Engine::TweenHandle TweenAnimateIn() override;
    Engine::TweenHandle TweenAnimateOut() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _callOutObjects;
};

} // namespace Zorvex::Project
