/*
 * Runs a layer whose overlays all stay alive in _stack while only the top one is shown and
 * listened to. A push hides the old top in CoverTop, installs the new one in MakeTop and starts
 * its opening; the view's own events drive the rest. OnViewClosing marks the pop and picks the
 * overlay to return to, and OnViewClosed destroys the top and reopens that one. _poppingTop keeps
 * one close from being taken as two pops and tells a push or a further pop that a close is
 * running.
 */
#include "framework/ui/SingleOverlayStack.h"

namespace Zorvex::Tandrel {

void SingleOverlayStack::SetFocusOnViews(bool hasFocus) {
    if (View* top = TopView()) top->SetHasFocus(hasFocus);
}

View* SingleOverlayStack::CreateViewInstance(const Engine::TemplatePtr& source, ViewMatcher matches) {
    return MakeCopy(source, matches, &GetTransform());
}

View* SingleOverlayStack::PushView(const Engine::TemplatePtr& source, ViewMatcher matches) {
    PruneDeadEntries();
    // Made before anything else changes, so a refused template leaves the shown overlay and its
    // state as they were.
    View* view = CreateViewInstance(source, matches);
    if (!view) return nullptr;
    _state = State::Pushing;
    _stack.emplace_back(view);
    // _topView still names the old overlay here, although the new one is already listed; CoverTop
    // must therefore run before MakeTop.
    CoverTop();
    MakeTop(*view);
    StartDelayedInitialization(*view);
    return view;
}

// Templates that give no view are skipped, so for A, a missing one and C the result holds two
// views and its positions do not match the input. A stays hidden and C becomes the top, so
// ViewPushed is raised for C alone.
std::vector<View*> SingleOverlayStack::PushRange(const std::vector<Engine::TemplatePtr>& templates) {
    std::vector<View*> views;
    if (templates.empty()) return views;
    PruneDeadEntries();
    views.reserve(templates.size());
    for (const Engine::TemplatePtr& source : templates) {
        View* view = CreateViewInstance(source, nullptr);
        if (!view) continue;
        _state = State::Pushing;
        view->GetSceneObject().SetActive(false);
        _stack.emplace_back(view);
        views.push_back(view);
    }
    if (views.empty()) return views;
    CoverTop();
    MakeTop(*views.back());
    StartDelayedInitialization(*views.back());
    return views;
}

void SingleOverlayStack::Pop(bool skipAnimation) {
    PruneDeadEntries();
    if (_stack.empty()) return;
    View* top = TopView();
    if (!top) {
        // The shown overlay was destroyed elsewhere: show the one below again.
        if (View* below = Live(_stack.back())) {
            _state = State::Popping;
            MakeTop(*below);
            below->GetSceneObject().SetActive(true);
            below->Initialize(this, nullptr);
        }
        return;
    }
    if (_poppingTop) {
        // Already closing: pop the hidden overlay below as well.
        View* pending = PendingView();
        if (!pending) return;
        // With A, B and C listed and C closing, B is removed and A becomes the one to show once C
        // has closed. ViewPopped is raised now for B and later for C.
        RemoveEntry(*pending);
        DestroyView(*pending);
        _pendingView = ViewBelowTop();
        RaiseViewPopped();
        return;
    }
    // Nothing is removed here; the entry goes in OnViewClosed.
    top->Close(skipAnimation);
}

void SingleOverlayStack::Clear() {
    // Reset first, so an event from a view being destroyed no longer matches the top and is
    // ignored.
    _topView.Reset();
    for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) {
        if (View* view = Live(*it)) {
            Unsubscribe(*view);
            DestroyView(*view);
        }
    }
    _stack.clear();
    _pendingView.Reset();
    _state = State::None;
    _poppingTop = false;
}

void SingleOverlayStack::OnViewOpened(View& view) {
    if (&view != TopView() || _poppingTop) return;
    // An overlay reopened after a pop also arrives here, but in the Popping state, so it is not
    // announced as pushed.
    if (_state == State::Pushing) RaiseViewPushed();
    _state = State::None;
}

void SingleOverlayStack::OnViewClosing(View& view) {
    if (&view != TopView() || _poppingTop) return;
    // Whatever the overlay was doing, opening included, its close is a pop.
    _poppingTop = true;
    _state = State::Popping;
    _pendingView = ViewBelowTop();
}

void SingleOverlayStack::OnViewClosed(View& view) {
    if (&view != TopView()) return;
    // Finished closing without having been heard to start: still a pop.
    if (!_poppingTop) _pendingView = ViewBelowTop();
    _state = State::Popping;
    Unsubscribe(view);
    DestroyView(view);
    RemoveEntry(view);
    // Emptied before listeners are told, so one that pushes finds no old top to cover.
    _topView.Reset();
    _poppingTop = false;
    RaiseViewPopped();
    // Read after the listeners have run, so an overlay they destroyed is not reopened.
    View* pending = PendingView();
    _pendingView.Reset();
    // A listener may have pushed meanwhile; the overlay below then stays hidden under the new one.
    if (TopView()) return;
    if (!pending) {
        _state = State::None;
        return;
    }
    MakeTop(*pending);
    pending->GetSceneObject().SetActive(true);
    pending->Initialize(this, nullptr);
}

// Turns down a view that was covered or began to close before its delayed start.
bool SingleOverlayStack::ShouldInitialize(const View& view) const {
    return &view == TopView() && !view.IsClosing();
}

void SingleOverlayStack::CoverTop() {
    View* top = TopView();
    _topView.Reset();
    if (!top) return;
    Unsubscribe(*top);
    if (_poppingTop) {
        // A closing overlay kept hidden would never finish closing: it leaves the list now.
        RemoveEntry(*top);
        DestroyView(*top);
        _pendingView.Reset();
        _poppingTop = false;
        return;
    }
    // The entry stays listed without listeners; MakeTop subscribes it again when it resurfaces, so
    // each event is heard once.
    top->GetSceneObject().SetActive(false);
}

void SingleOverlayStack::MakeTop(View& view) {
    _topView = &view;
    _poppingTop = false;
    Subscribe(view);
}

void SingleOverlayStack::Subscribe(View& view) {
    view.Opened += OpenedListener();
    view.Closing += ClosingListener();
    view.Closed += ClosedListener();
}

// Searches from the newest entry and skips dead ones: with A, B and C listed and C on top it gives
// B, or A if B was destroyed.
View* SingleOverlayStack::ViewBelowTop() const {
    const View* top = TopView();
    for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) {
        View* view = Live(*it);
        if (view && view != top) return view;
    }
    return nullptr;
}

} // namespace Zorvex::Tandrel
