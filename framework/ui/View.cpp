#include "framework/ui/View.h"

#include "engine/core/Transform.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "framework/ui/IViewStack.h"

namespace Zorvex::Tandrel {

void View::OnCreate() {
    _animator = GetComponent<Engine::Animator>();
    OnViewCreate();
    SetInputEnabled(false);
}

void View::OnStart() { OnViewStart(); }

void View::OnDestroy() {
    // Listeners are dropped unheard: a destroyed view reports nothing more.
    Opening.Clear();
    Opened.Clear();
    Closing.Clear();
    Closed.Clear();
    DropCurrentTween();
    OnViewDestroy();
}

void View::Open(bool skipAnimation) {
    if (_closing) {
        // A close under way finishes first: whoever waits for Closed (a stack with a push
        // waiting behind this view) must hear it. A view its stack then destroys stays closed.
        MarkAsClosed();
        if (IsDestroyRequested() || GetSceneObject().IsDestroyRequested()) return;
    }
    _closed = false;
    DropCurrentTween();
    OnOpening();
    Opening.Raise(*this);
    if (skipAnimation) {
        MarkAsOpened();
        return;
    }
    if (Engine::Animator* animator = _animator.Get()) {
        animator->ResetTrigger(Animator_Out);
        animator->SetTrigger(Animator_In);
        return;
    }
    _currentTween = TweenAnimateIn();
    if (_currentTween.IsAlive()) {
        Attach(Engine::TweenHandle::Callback(this, &View::MarkAsOpened));
        return;
    }
    MarkAsOpened();
}

void View::MarkAsOpened() {
    // A late end of an opening animation must not turn input back on for a view that is going away.
    if (_closing) return;
    SetInputEnabled(true);
    _currentTween.Completed() -= Engine::TweenHandle::Callback(this, &View::MarkAsOpened);
    OnOpened();
    Opened.Raise(*this);
}

void View::Close(bool skipAnimation) {
    // A view closes once: closing it again while it closes (a stack's push closes it and its own
    // code closes it too) or after it has closed would raise Closing again and restart the
    // animation. Asked to skip the animation, a close under way finishes at once.
    if (_closing) {
        if (skipAnimation) {
            DropCurrentTween();
            MarkAsClosed();
        }
        return;
    }
    if (_closed) return;
    SetInputEnabled(false);
    _closing = true;
    // An opening tween left running would switch input back on for a view that is going away.
    DropCurrentTween();
    OnClosing();
    Closing.Raise(*this);
    if (skipAnimation) {
        MarkAsClosed();
        return;
    }
    if (Engine::Animator* animator = _animator.Get()) {
        animator->ResetTrigger(Animator_In);
        animator->SetTrigger(Animator_Out);
        return;
    }
    _currentTween = TweenAnimateOut();
    if (_currentTween.IsAlive()) {
        Attach(Engine::TweenHandle::Callback(this, &View::MarkAsClosed));
        return;
    }
    MarkAsClosed();
}

void View::MarkAsClosed() {
    _closing = false;
    _closed = true;
    _currentTween.Completed() -= Engine::TweenHandle::Callback(this, &View::MarkAsClosed);
    Closed.Raise(*this);
    OnClosed();
}

void View::Initialize(IViewStack* parent, Engine::Transform* trans) {
    _parentStack = ViewStackRef(parent);
    Open(false);
    if (trans) Engine::StartRoutine(*this, DelayParent(Engine::Ref<Engine::Transform>(trans)), "DelayParent");
}

Engine::Routine View::DelayParent(Engine::Ref<Engine::Transform> trans) {
    co_await Engine::EndOfFrame();
    if (Engine::Transform* target = trans.Get()) GetTransform().SetParent(target, false);
}

void View::SetInputEnabled(bool enabled) {
    if (_inputEnabled == enabled) return;
    _inputEnabled = enabled;
    OnEnableInput(enabled);
}

void View::SetHasFocus(bool hasFocus) {
    if (_hasFocus == hasFocus) return;
    _hasFocus = hasFocus;
    OnFocusChanged(hasFocus);
}

int View::Depth() const { return GetTransform().GetSiblingIndex(); }

bool View::OnAnimationEvent(std::string_view name, const Engine::AnimationEvent&) {
    if (name == "MarkAsOpened") {
        MarkAsOpened();
        return true;
    }
    if (name == "MarkAsClosed") {
        // The end of a close animation whose close was already finished (the view was opened again).
        if (_closing) MarkAsClosed();
        return true;
    }
    return false;
}

void View::DropCurrentTween() {
    if (!_currentTween.IsAlive()) return;
    _currentTween.Completed() -= Engine::TweenHandle::Callback(this, &View::MarkAsOpened);
    _currentTween.Completed() -= Engine::TweenHandle::Callback(this, &View::MarkAsClosed);
    _currentTween.Cancel(false);
    _currentTween = {};
}

void View::Attach(Engine::TweenHandle::Callback callback) {
    // Detach first so the callback is attached exactly once.
    _currentTween.Completed() -= callback;
    _currentTween.Completed() += std::move(callback);
}

} // namespace Zorvex::Tandrel
