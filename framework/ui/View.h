#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/ViewStackRef.h"

#include <string_view>

namespace Zorvex::Tandrel {

class IViewStack;

// Base of every screen, overlay, modal and HUD: a component on the root object of a UI template.
// A stack copies the template, initialises the copy (which opens it) and later closes and destroys
// it. The view owns its open / close animation (an animator's triggers, a tween from the hooks
// below, or none), its input flag and its focus flag; the stacks write the focus flag.
//
// Input is off from creation until opening has finished and again from the moment closing starts.
// Animations that finish the view call MarkAsOpened / MarkAsClosed through animation events of the
// same names.
class View : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    static constexpr int Animator_In = Engine::Animator::StringToHash("AnimateIn");
    static constexpr int Animator_Out = Engine::Animator::StringToHash("AnimateOut");
    static constexpr float DEFAULT_TWEEN_TIME = 0.35f;

    using ViewEvent = Engine::Event<void(View&)>;

    ViewEvent Opening;
    ViewEvent Opened;
    ViewEvent Closing;
    ViewEvent Closed;

    // On a closing view, finishes the close first (raising Closed), then opens unless the view
    // was destroyed meanwhile.
    void Open(bool skipAnimation);
    // Does nothing on a view that is closing (except finish the close at once when asked to skip
    // the animation) or has closed and not opened since.
    void Close(bool skipAnimation);
    // Called by a stack when the view is to appear: remembers the stack, opens the view and, when
    // `trans` is given, moves the view under it at the end of the frame.
    void Initialize(IViewStack* parent, Engine::Transform* trans);

    // Finishes opening; ignored while the view is closing.
    virtual void MarkAsOpened();
    virtual void MarkAsClosed();

    bool InputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool enabled);
    bool HasFocus() const { return _hasFocus; }
    void SetHasFocus(bool hasFocus);
    // From Close until MarkAsClosed.
    bool IsClosing() const { return _closing; }
    // From MarkAsClosed until the view opens again.
    bool IsClosed() const { return _closed; }

    Engine::SceneObject* DefaultElement() const { return _defaultElement.Get(); }
    // Sibling index of the view's object.
    int Depth() const;
    // The stack that initialised the view, or none.
    IViewStack* ParentStack() const { return _parentStack.Get(); }

    // Template settings, written by builders.
    void SetDefaultElement(Engine::SceneObject* element) { _defaultElement = element; }
    float TweenTime() const { return _tweenTime; }
    void SetTweenTime(float seconds) { _tweenTime = seconds; }
    Engine::Ease EaseInType() const { return _easeInType; }
    void SetEaseInType(Engine::Ease ease) { _easeInType = ease; }
    Engine::Ease EaseOutType() const { return _easeOutType; }
    void SetEaseOutType(Engine::Ease ease) { _easeOutType = ease; }
    // The input flag the template is saved with; no hook runs. A view created with input on turns
    // it off (calling OnEnableInput(false)) as it is created.
    void SetTemplateInputEnabled(bool enabled) { _inputEnabled = enabled; }

    // Hooks of concrete views.
    // The opening / closing tween; an empty handle means no tween (the view opens or closes at once).
    virtual Engine::TweenHandle TweenAnimateIn() { return {}; }
    virtual Engine::TweenHandle TweenAnimateOut() { return {}; }
    virtual void OnViewCreate() {}
    virtual void OnViewStart() {}
    virtual void OnViewDestroy() {}
    virtual void OnEnableInput(bool enabled) = 0;
    virtual void OnFocusChanged(bool hasFocus) = 0;
    virtual void OnOpening() {}
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}

    // Engine hooks. A subclass that needs them overrides the view hooks above instead.
    void OnCreate() final;
    void OnStart() final;
    void OnDestroy() final;
    // Handles "MarkAsOpened" and "MarkAsClosed"; a subclass with animation events of its own calls
    // this for the names it does not know.
    bool OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& e) override;

private:
    Engine::Routine DelayParent(Engine::Ref<Engine::Transform> trans);
    // Stops a tween still running from an earlier Open or Close, so it cannot finish a later one.
    void DropCurrentTween();
    void Attach(Engine::TweenHandle::Callback callback);

    Engine::Ref<Engine::SceneObject> _defaultElement;
    float _tweenTime = DEFAULT_TWEEN_TIME;
    Engine::Ease _easeInType = Engine::Ease::OutBack;
    Engine::Ease _easeOutType = Engine::Ease::InBack;
    bool _inputEnabled = false;
    bool _hasFocus = false;
    bool _closing = false;
    bool _closed = false;
    Engine::Ref<Engine::Animator> _animator;
    ViewStackRef _parentStack;
    Engine::TweenHandle _currentTween;
};

} // namespace Zorvex::Tandrel
