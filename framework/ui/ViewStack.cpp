/*
 * Keeps an ordered list of live views on one layer and carries them from push to removal. A push
 * copies a template, listens to the copy, lists it and starts a routine that shows it a frame
 * later; the view's Opened event is then passed on as ViewPushed. A pop only asks the top view to
 * close; the entry is removed and ViewPopped raised once the view reports Closed. Entries can
 * outlive their views, so pushes and pops prune the list first.
 */
#include "framework/ui/ViewStack.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/ViewStackManager.h"

#include <algorithm>

namespace Zorvex::Tandrel {

std::string ViewStack::TemplateName(const Engine::TemplatePtr& source) {
    if (!source) return {};
    const std::string& path = source->path;
    // A path "UI/Menus/Shop" gives "Shop"; a path without a slash is used whole.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

View* ViewStack::TopView() const { return _stack.empty() ? nullptr : Live(_stack.back()); }

int ViewStack::Depth() const { return GetTransform().GetSiblingIndex(); }

void ViewStack::SetFocusOnViews(bool hasFocus) {
    for (const Engine::Ref<View>& entry : _stack)
        if (View* view = Live(entry)) view->SetHasFocus(hasFocus);
}

// A template that fails to push is skipped, so the result can be shorter than the input and its
// indexes need not match.
std::vector<View*> ViewStack::PushRange(const std::vector<Engine::TemplatePtr>& templates) {
    std::vector<View*> views;
    views.reserve(templates.size());
    for (const Engine::TemplatePtr& source : templates)
        if (View* view = PushView(source, nullptr)) views.push_back(view);
    return views;
}

View* ViewStack::PushView(const Engine::TemplatePtr& source, ViewMatcher matches) {
    PruneDeadEntries();
    View* view = MakeCopy(source, matches, &GetTransform());
    if (!view) return nullptr;
    view->Opened += OpenedListener();
    view->Closed += ClosedListener();
    view->GetTransform().SetAsLastSibling();
    _stack.emplace_back(view);
    StartDelayedInitialization(*view);
    return view;
}

// The closing view stays listed until OnViewClosed, so a second pop during its animation reaches
// the same view, not the one below. Pruning first matters because TopView looks at the last entry
// alone.
void ViewStack::Pop(bool skipAnimation) {
    PruneDeadEntries();
    if (View* top = TopView()) top->Close(skipAnimation);
}

void ViewStack::Clear() {
    const bool hadViews = !_stack.empty();
    for (const Engine::Ref<View>& entry : _stack) {
        if (View* view = Live(entry)) {
            // Listeners go first, so the views leave in silence and a single ViewPopped is raised
            // below, when Count is already 0.
            Unsubscribe(*view);
            DestroyView(*view);
        }
    }
    _stack.clear();
    if (hadViews) RaiseViewPopped();
}

void ViewStack::OnDestroy() {
    _viewPushed.Clear();
    _viewPopped.Clear();
    OnStackDestroy();
}

// A plain stack moves focus once a pushed view has opened, as the single kinds do.
void ViewStack::OnViewOpened(View& /*view*/) { RaiseViewPushed(); }

// The entry must be gone before ViewPopped is raised, because the manager's handler reads Count to
// decide whether this stack still blocks. The destroy waits for the end of the frame, so
// View::MarkAsClosed can still call OnClosed after this listener returns.
void ViewStack::OnViewClosed(View& view) {
    Unsubscribe(view);
    DestroyView(view);
    RemoveEntry(view);
    RaiseViewPopped();
}

bool ViewStack::ShouldInitialize(const View& view) const { return !view.IsClosing(); }

void ViewStack::StartDelayedInitialization(View& view) {
    Engine::StartRoutine(*this, DelayViewInitialization(Engine::Ref<View>(view)), "DelayViewInitialization");
}

// A handle, not a reference, is carried over the wait, as the view may be destroyed within that
// frame.
Engine::Routine ViewStack::DelayViewInitialization(Engine::Ref<View> newView) {
    co_await Engine::NextFrame();
    View* view = Live(newView);
    // Gone (cleared meanwhile), covered by a later push, or already closing: nothing to show.
    if (!view || !ShouldInitialize(*view)) co_return;
    if (Engine::EventSystem* eventSystem = ViewStackManager::EventSystem()) {
        eventSystem->SetFirstSelectedObject(view->DefaultElement());
        eventSystem->SetSelectedObject(view->DefaultElement());
        // Re-enabling makes the event system take the new first selection at once.
        eventSystem->SetEnabled(false);
        eventSystem->SetEnabled(true);
    }
    view->GetSceneObject().SetActive(true);
    view->Initialize(this, &GetTransform());
}

View* ViewStack::MakeCopy(const Engine::TemplatePtr& source, ViewMatcher matches, Engine::Transform* parent) {
    if (!source) {
        Engine::Log::Error("[ViewStack] Push - no template given to stack " + Name());
        return nullptr;
    }
    Engine::SceneObject* copy = GetScene().Instantiate(source, parent);
    if (!copy) {
        Engine::Log::Error("[ViewStack] Push - template " + source->path + " could not be built on stack " + Name());
        return nullptr;
    }
    View* view = copy->GetComponent<View>();
    if (!view || (matches && !matches(*view))) {
        Engine::Log::Error("[ViewStack] Push - template " + source->path +
                           (view ? " carries another kind of view than asked for" : " carries no view"));
        // Destroying takes effect at the end of the frame, so the rejected copy is hidden until
        // then.
        copy->SetActive(false);
        GetScene().Destroy(copy);
        return nullptr;
    }
    copy->SetName(TemplateName(source));
    return view;
}

View* ViewStack::Live(const Engine::Ref<View>& view) {
    View* live = view.Get();
    if (!live || live->IsDestroyRequested() || live->GetSceneObject().IsDestroyRequested()) return nullptr;
    return live;
}

void ViewStack::DestroyView(View& view) {
    Engine::SceneObject& object = view.GetSceneObject();
    object.SetActive(false);
    object.GetScene().Destroy(&object);
}

bool ViewStack::RemoveEntry(const View& view) {
    // Compares the raw pointer instead of using Live: OnViewClosed has already asked for the
    // view's destruction, and Live would return null for it.
    const auto it = std::find_if(_stack.begin(), _stack.end(),
                                 [&view](const Engine::Ref<View>& entry) { return entry.Get() == &view; });
    if (it == _stack.end()) return false;
    _stack.erase(it);
    return true;
}

void ViewStack::PruneDeadEntries() {
    std::erase_if(_stack, [](const Engine::Ref<View>& entry) { return Live(entry) == nullptr; });
}

void ViewStack::Unsubscribe(View& view) {
    view.Opened -= OpenedListener();
    view.Closing -= ClosingListener();
    view.Closed -= ClosedListener();
}

} // namespace Zorvex::Tandrel
