#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "framework/ui/ViewStack.h"

#include <cstdint>
#include <vector>

namespace Zorvex::Tandrel {

// A layer that keeps every overlay pushed on it alive and shows only the top one: a push hides the
// one below without closing it, and popping the top one opens the one below again.
//
// Every close of the top overlay is a pop, whatever it was doing: an overlay closed before it had
// finished opening still leaves the list, so the layers below get focus back. A push while the
// top overlay is closing completes that pop at once; a pop while it is closing also pops the hidden
// overlay below it (without an animation, as it is not shown).
class SingleOverlayStack : public ViewStack {
public:
    enum class State : uint8_t { None, Pushing, Popping };

    View* TopView() const override { return Live(_topView); }
    State CurrentState() const { return _state; }
    // The hidden overlay that will be shown again once the top one has closed, or none.
    View* PendingView() const { return Live(_pendingView); }

    void SetFocusOnViews(bool hasFocus) override;
    std::vector<View*> PushRange(const std::vector<Engine::TemplatePtr>& templates) override;
    View* PushView(const Engine::TemplatePtr& source, ViewMatcher matches) override;
    void Pop(bool skipAnimation) override;
    // Destroys every overlay at once and forgets any transition under way.
    void Clear() override;

    // A copy named like the template, under the stack.
    template <class TView = View>
    TView* CreateViewInstance(const Engine::TemplatePtr& source) {
        return static_cast<TView*>(CreateViewInstance(source, &IsViewOf<TView>));
    }
    View* CreateViewInstance(const Engine::TemplatePtr& source, ViewMatcher matches);

protected:
    void OnViewOpened(View& view) override;
    void OnViewClosing(View& view) override;
    void OnViewClosed(View& view) override;
    bool ShouldInitialize(const View& view) const override;

private:
    // Hides the shown overlay under a new one; one that is closing as a pop leaves the list now.
    void CoverTop();
    void MakeTop(View& view);
    void Subscribe(View& view);
    // The live overlay just below the top one in the list, or none.
    View* ViewBelowTop() const;

    State _state = State::None;
    Engine::Ref<View> _topView;
    Engine::Ref<View> _pendingView;
    // The top overlay's close has been taken as a pop; reset when the top overlay changes.
    bool _poppingTop = false;
};

} // namespace Zorvex::Tandrel
