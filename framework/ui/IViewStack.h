#pragma once

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "framework/ui/View.h"

#include <type_traits>
#include <vector>

namespace Zorvex::Tandrel {

// What a push expects the template's view to be; a template whose view is of another kind is refused.
using ViewMatcher = bool (*)(const View&);

template <class TView>
bool IsViewOf(const View& view) {
    if constexpr (std::is_same_v<TView, View>) {
        return true;
    } else {
        return dynamic_cast<const TView*>(&view) != nullptr;
    }
}

// One named layer of the interface, as screens and the view-stack manager see it.
class IViewStack {
public:
    using StackEvent = Engine::Event<void(IViewStack&)>;

    virtual ~IViewStack() = default;

    // Whether a non-empty stack of this layer takes focus away from the layers below it.
    virtual bool BlocksInput() const = 0;
    virtual View* TopView() const = 0;
    // Entries of the stack's list: live views, or templates for a single-view stack.
    virtual int Count() const = 0;
    // Sibling index of the stack's object under the UI container; higher is drawn above.
    virtual int Depth() const = 0;
    // A pushed view has finished opening.
    virtual StackEvent& ViewPushed() = 0;
    // A view has left the stack.
    virtual StackEvent& ViewPopped() = 0;

    virtual void Initialize(bool blocksInput) = 0;
    virtual void SetFocusOnViews(bool hasFocus) = 0;
    virtual std::vector<View*> PushRange(const std::vector<Engine::TemplatePtr>& templates) = 0;
    // Makes a view from the template, shows it and returns it; none (logged) when the template is
    // missing or its root carries no view of the kind asked for.
    template <class TView = View>
    TView* Push(const Engine::TemplatePtr& source) {
        return static_cast<TView*>(PushView(source, &IsViewOf<TView>));
    }
    virtual View* PushView(const Engine::TemplatePtr& source, ViewMatcher matches) = 0;
    // Closes the top view; the stack removes it once it has closed.
    virtual void Pop(bool skipAnimation) = 0;
    // Destroys every view of the stack at once, without closing animations.
    virtual void Clear() = 0;
};

} // namespace Zorvex::Tandrel
