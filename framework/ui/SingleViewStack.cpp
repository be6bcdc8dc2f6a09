#include "framework/ui/SingleViewStack.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Zorvex::Tandrel {

void SingleViewStack::SetFocusOnViews(bool hasFocus) {
    if (View* top = TopView()) top->SetHasFocus(hasFocus);
}

View* SingleViewStack::CreateViewInstance(const Engine::TemplatePtr& source, ViewMatcher matches) {
    View* view = MakeCopy(source, matches, nullptr);
    if (!view) return nullptr;
    view->Opened += OpenedListener();
    view->Closing += ClosingListener();
    view->Closed += ClosedListener();
    return view;
}

View* SingleViewStack::PushView(const Engine::TemplatePtr& source, ViewMatcher matches) {
    View* view = CreateViewInstance(source, matches);
    if (!view) return nullptr;
    View* top = TopView();
    if (!top) {
        DropPending();
        _currentAction = StackAction::PushingView;
        _topView = view;
        _closingTop = false;
        _history.push_back(source);
        StartDelayedInitialization(*view);
        return view;
    }
    if (_closingTop) {
        // The live view is already on its way out; the new view follows it instead of whatever
        // was to follow. A pop under way is completed first.
        if (_currentAction == StackAction::PoppingView && !_history.empty()) _history.pop_back();
        _currentAction = StackAction::PushingView;
        SetPending(*view);
        _history.push_back(source);
        return view;
    }
    _currentAction = StackAction::PushingView;
    SetPending(*view);
    _history.push_back(source);
    // Set before closing, so the close is not taken for a pop.
    _closingTop = true;
    top->Close(false);
    return view;
}

void SingleViewStack::Pop(bool skipAnimation) {
    if (_history.empty()) return;
    View* top = TopView();
    if (!top) {
        // The live view was destroyed elsewhere: drop its entry as a pop would.
        _history.pop_back();
        DropPending();
        _currentAction = StackAction::None;
        _closingTop = false;
        RaiseViewPopped();
        return;
    }
    if (_closingTop) {
        if (_currentAction == StackAction::PoppingView) {
            // Pop one further: the entry of the closing view goes now, the one below when it has closed.
            if (_history.size() <= 1) return;
            _history.pop_back();
            DropPending();
            if (_history.size() > 1) MakePendingFrom(_history[_history.size() - 2]);
        } else {
            // Take the pushed template back out; a fresh copy of the closing view comes back.
            _history.pop_back();
            DropPending();
            if (!_history.empty()) MakePendingFrom(_history.back());
        }
        return;
    }
    _closingTop = true;
    BeginPop();
    top->Close(skipAnimation);
}

void SingleViewStack::Clear() {
    if (View* top = TopView()) {
        Unsubscribe(*top);
        DestroyView(*top);
    }
    _topView.Reset();
    DropPending();
    _history.clear();
    _currentAction = StackAction::None;
    _closingTop = false;
}

View* SingleViewStack::PushFirstView(const Engine::TemplatePtr& source, ViewMatcher matches) {
    if (!TopView()) {
        View* view = PushView(source, matches);
        if (view && _history.size() > 1) {
            _history.pop_back();
            _history.insert(_history.begin(), source);
        }
        return view;
    }
    if (!source) {
        Engine::Log::Error("[SingleViewStack] PushFirst - no template given to stack " + Name());
        return nullptr;
    }
    _history.insert(_history.begin(), source);
    return nullptr;
}

void SingleViewStack::AddTemplateToStack(const Engine::TemplatePtr& source) {
    if (!source) {
        Engine::Log::Error("[SingleViewStack] AddTemplateToStack - no template given to stack " + Name());
        return;
    }
    _history.push_back(source);
}

void SingleViewStack::ClearToLast() {
    if (_history.size() > 1) {
        const bool popping = _closingTop && _currentAction == StackAction::PoppingView;
        _history.erase(_history.begin(), _history.end() - 1);
        // A pop under way now has nothing below to go back to.
        if (popping) DropPending();
    }
    // A close under way still has to finish what it started.
    if (!_closingTop) _currentAction = StackAction::None;
}

void SingleViewStack::OnStackDestroy() {
    // Views not yet moved under the stack are not destroyed with it.
    if (View* top = TopView()) DestroyView(*top);
    DropPending();
}

void SingleViewStack::OnViewOpened(View& view) {
    if (&view != TopView() || _closingTop) return;
    _currentAction = StackAction::None;
    DropPending();
    RaiseViewPushed();
}

void SingleViewStack::OnViewClosing(View& view) {
    if (&view != TopView() || _closingTop) return;
    // The live view closes by itself: that is a pop.
    _closingTop = true;
    BeginPop();
}

void SingleViewStack::OnViewClosed(View& view) {
    if (&view != TopView()) {
        if (&view == PendingView()) DropPending();
        return;
    }
    // Finished closing without having been heard to start: still a pop.
    if (!_closingTop) BeginPop();
    const bool popping = _currentAction == StackAction::PoppingView;
    if (popping && !_history.empty()) _history.pop_back();
    Unsubscribe(view);
    DestroyView(view);
    _topView.Reset();
    _closingTop = false;
    if (popping) RaiseViewPopped();
    if (TopView()) {
        // A listener pushed meanwhile; the copy made for the pop is not wanted any more.
        DropPending();
        return;
    }
    View* pending = PendingView();
    if (!pending) {
        _pendingView.Reset();
        _currentAction = StackAction::None;
        return;
    }
    _pendingView.Reset();
    pending->GetSceneObject().SetActive(true);
    _topView = pending;
    Engine::Resources::UnloadUnused();
    // The action stays as it is until the new view has opened.
    pending->Initialize(this, &GetTransform());
}

bool SingleViewStack::ShouldInitialize(const View& view) const {
    return &view == TopView() && !view.IsClosing();
}

void SingleViewStack::MakePendingFrom(const Engine::TemplatePtr& source) {
    if (View* view = CreateViewInstance(source, nullptr)) SetPending(*view);
}

void SingleViewStack::SetPending(View& view) {
    DropPending();
    view.GetSceneObject().SetActive(false);
    _pendingView = &view;
}

void SingleViewStack::DropPending() {
    if (View* pending = PendingView()) {
        Unsubscribe(*pending);
        DestroyView(*pending);
    }
    _pendingView.Reset();
}

void SingleViewStack::BeginPop() {
    _currentAction = StackAction::PoppingView;
    DropPending();
    if (_history.size() > 1) MakePendingFrom(_history[_history.size() - 2]);
}

} // namespace Zorvex::Tandrel
