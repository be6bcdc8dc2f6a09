#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/View.h"

#include <string>
#include <vector>

namespace Zorvex::Tandrel {

// A plain stack of live views on one layer, all shown at once; the base of the single-view and
// single-overlay stacks. A component on the layer's own object; it owns the views it made.
class ViewStack : public Engine::Component, public IViewStack {
public:
    // The name a template's copies carry: the last part of its resource path.
    static std::string TemplateName(const Engine::TemplatePtr& source);

    bool BlocksInput() const override { return _blocksInput; }
    View* TopView() const override;
    int Count() const override { return static_cast<int>(_stack.size()); }
    int Depth() const override;
    StackEvent& ViewPushed() override { return _viewPushed; }
    StackEvent& ViewPopped() override { return _viewPopped; }

    void Initialize(bool blocksInput) override { _blocksInput = blocksInput; }
    void SetFocusOnViews(bool hasFocus) override;
    std::vector<View*> PushRange(const std::vector<Engine::TemplatePtr>& templates) override;
    View* PushView(const Engine::TemplatePtr& source, ViewMatcher matches) override;
    void Pop(bool skipAnimation) override;
    void Clear() override;

    void OnDestroy() final;

protected:
    virtual void OnStackDestroy() {}
    // Listeners of the views' events. The plain stack listens to Opened and Closed; the single
    // kinds to Closing as well.
    virtual void OnViewOpened(View& view);
    virtual void OnViewClosing(View& /*view*/) {}
    virtual void OnViewClosed(View& view);
    // The listeners as callbacks, for subscribing and unsubscribing by identity.
    View::ViewEvent::Callback OpenedListener() { return {static_cast<ViewStack*>(this), &ViewStack::OnViewOpened}; }
    View::ViewEvent::Callback ClosingListener() { return {static_cast<ViewStack*>(this), &ViewStack::OnViewClosing}; }
    View::ViewEvent::Callback ClosedListener() { return {static_cast<ViewStack*>(this), &ViewStack::OnViewClosed}; }
    // Removes every listener of this stack from the view.
    void Unsubscribe(View& view);
    // Whether a view whose delayed initialisation is due should still appear.
    virtual bool ShouldInitialize(const View& view) const;

    // Makes the routine that shows a new view one frame after it was made.
    void StartDelayedInitialization(View& view);
    // A copy of the template named like it, under `parent` (none: a root); none (logged) when the
    // template is missing or carries no view `matches` accepts.
    View* MakeCopy(const Engine::TemplatePtr& source, ViewMatcher matches, Engine::Transform* parent);
    // The view behind the handle unless it is gone or on its way out.
    static View* Live(const Engine::Ref<View>& view);
    // Hides the view's object and destroys it at the end of the frame.
    static void DestroyView(View& view);
    // Removes the view's entry from the list of live views; false when it had none.
    bool RemoveEntry(const View& view);
    // Drops entries whose views were destroyed elsewhere.
    void PruneDeadEntries();
    void RaiseViewPushed() { _viewPushed.Raise(*this); }
    void RaiseViewPopped() { _viewPopped.Raise(*this); }

    // Live views, bottom first (kept here for the plain and the overlay stacks).
    std::vector<Engine::Ref<View>> _stack;

private:
    Engine::Routine DelayViewInitialization(Engine::Ref<View> newView);

    bool _blocksInput = false;
    StackEvent _viewPushed;
    StackEvent _viewPopped;
};

} // namespace Zorvex::Tandrel
