#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "framework/ui/ViewStack.h"

#include <cstdint>
#include <vector>

namespace Zorvex::Tandrel {

// A layer with one live view: the templates pushed on it are kept as a history, and only the top
// one has a live copy. A push closes the live view and shows the new one once it has closed; a pop
// closes it and shows a fresh copy of the template below.
//
// Pushes and pops started while the live view is still closing are folded into the transition
// under way, so the history and the view waiting to be shown always agree:
// - a push replaces the view waiting to be shown (a pending pop is completed first);
// - a pop during a push takes the pushed template back out and shows a fresh copy of the closing one;
// - a pop during a pop goes one template further down.
class SingleViewStack : public ViewStack {
public:
    enum class StackAction : uint8_t { None, PushingView, PoppingView };

    View* TopView() const override { return Live(_topView); }
    int Count() const override { return static_cast<int>(_history.size()); }
    StackAction CurrentAction() const { return _currentAction; }
    // The hidden view that will replace the top one once that has closed, or none.
    View* PendingView() const { return Live(_pendingView); }
    const std::vector<Engine::TemplatePtr>& History() const { return _history; }

    void SetFocusOnViews(bool hasFocus) override;
    View* PushView(const Engine::TemplatePtr& source, ViewMatcher matches) override;
    void Pop(bool skipAnimation) override;
    // Destroys the live view and any view waiting to be shown, and empties the history.
    void Clear() override;

    // With no live view: a push that puts the template at the bottom of the history. With one: the
    // template goes to the bottom of the history and no view is made (none is returned); a copy is
    // made when the history goes back to it.
    template <class TView = View>
    TView* PushFirst(const Engine::TemplatePtr& source) {
        return static_cast<TView*>(PushFirstView(source, &IsViewOf<TView>));
    }
    View* PushFirstView(const Engine::TemplatePtr& source, ViewMatcher matches);
    // Appends a template to the history without making a view.
    void AddTemplateToStack(const Engine::TemplatePtr& source);
    // Keeps only the last template of the history; the live view stays.
    void ClearToLast();

    // A copy named like the template, not yet under the stack, with the stack's listeners.
    template <class TView = View>
    TView* CreateViewInstance(const Engine::TemplatePtr& source) {
        return static_cast<TView*>(CreateViewInstance(source, &IsViewOf<TView>));
    }
    View* CreateViewInstance(const Engine::TemplatePtr& source, ViewMatcher matches);

protected:
    void OnStackDestroy() override;
    void OnViewOpened(View& view) override;
    void OnViewClosing(View& view) override;
    void OnViewClosed(View& view) override;
    bool ShouldInitialize(const View& view) const override;

private:
    // Makes the hidden copy of a history entry that a pop will show.
    void MakePendingFrom(const Engine::TemplatePtr& source);
    void SetPending(View& view);
    void DropPending();
    // The live view started closing as a pop: the template below it is made ready to be shown.
    void BeginPop();

    std::vector<Engine::TemplatePtr> _history;
    Engine::Ref<View> _topView;
    Engine::Ref<View> _pendingView;
    StackAction _currentAction = StackAction::None;
    // The live view's close has been started or heard; reset when the live view changes.
    bool _closingTop = false;
};

} // namespace Zorvex::Tandrel
