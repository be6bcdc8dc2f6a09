/*
 * Keeps a list of loading-view templates and shows them by pushing copies on a view stack it does
 * not own. The random, positional and named pushes all end in PushTemplate, which asks Stack for
 * the target; Stack turns the call away once the manager is disposed or the stack has gone. The
 * list and the stack are separate: listing a template shows nothing, and popping a view keeps its
 * template listed.
 */
#include "framework/ui/LoadingViewManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/ui/IProgressReceiver.h"
#include "framework/ui/ViewStack.h"

#include <algorithm>
#include <string>

namespace Zorvex::Tandrel {

LoadingViewManager::LoadingViewManager(IViewStack& viewStack) : _viewStack(&viewStack) {}

// Dispose clears the whole stack, so destroying the manager also takes down views that others
// pushed on it.
LoadingViewManager::~LoadingViewManager() { Dispose(); }

void LoadingViewManager::Add(const Engine::TemplatePtr& source) {
    if (_disposed) return;
    if (!source) {
        Engine::Log::Error("[LoadingViewManager] Add - no template given");
        return;
    }
    if (!Contains(source)) _availableViews.push_back(source);
}

bool LoadingViewManager::Contains(const Engine::TemplatePtr& source) const {
    if (_disposed) return false;
    return std::find(_availableViews.begin(), _availableViews.end(), source) != _availableViews.end();
}

// Only the list changes; a view already made from the template stays on the stack.
bool LoadingViewManager::Remove(const Engine::TemplatePtr& source) {
    if (_disposed) return false;
    const auto it = std::find(_availableViews.begin(), _availableViews.end(), source);
    if (it == _availableViews.end()) return false;
    _availableViews.erase(it);
    return true;
}

bool LoadingViewManager::Remove(std::string_view templateName) {
    if (_disposed) return false;
    const auto it = FindByName(templateName);
    if (it == _availableViews.end()) return false;
    _availableViews.erase(it);
    return true;
}

// When the stack has gone, that is logged and the templates are still forgotten.
void LoadingViewManager::Clear() {
    if (_disposed) return;
    if (IViewStack* stack = Stack("Clear")) stack->Clear();
    _availableViews.clear();
}

View* LoadingViewManager::PushRandom() {
    // An empty list has no valid index to draw. This also covers a disposed manager, whose list is
    // empty.
    if (_availableViews.empty()) return nullptr;
    return Push(Engine::Random::Shared().Range(0, TemplateCount()));
}

View* LoadingViewManager::Push(int index) {
    // With three templates, positions 0 to 2 are valid and 3 is refused. The negative test must
    // come before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= TemplateCount()) {
        Engine::Log::Error("[LoadingViewManager] Push - no loading view at position " + std::to_string(index) + " of " +
                           std::to_string(TemplateCount()));
        return nullptr;
    }
    return PushTemplate(_availableViews[static_cast<size_t>(index)]);
}

View* LoadingViewManager::Push(std::string_view templateName) {
    const auto it = FindByName(templateName);
    if (it == _availableViews.end()) {
        Engine::Log::Warning("[LoadingViewManager] Push - no loading view named " + std::string(templateName));
        return nullptr;
    }
    return PushTemplate(*it);
}

void LoadingViewManager::Pop(bool skipAnimation) {
    if (IViewStack* stack = Stack("Pop")) stack->Pop(skipAnimation);
}

// Unlike Clear, this keeps the templates, so they can be pushed again. The views go without
// closing animations.
void LoadingViewManager::PopAll() {
    if (IViewStack* stack = Stack("PopAll")) stack->Clear();
}

void LoadingViewManager::UpdateProgress(float progress) {
    if (_disposed) return;
    // Reads the reference directly instead of through Stack, so progress that arrives with no
    // stack or no view is dropped without a log entry.
    const IViewStack* stack = _viewStack.Get();
    const View* top = stack ? stack->TopView() : nullptr;
    if (!top) return;
    // The cast picks out the components that also implement the receiver interface; several on one
    // object are all told.
    for (const auto& component : top->GetSceneObject().Components())
        if (auto* receiver = dynamic_cast<IProgressReceiver*>(component.get())) receiver->SetProgress(progress);
}

void LoadingViewManager::Dispose() {
    if (_disposed) return;
    // A stack that went first is no error here, so this too bypasses the logging in Stack. A
    // second call, such as the destructor's after an explicit Dispose, has already returned above.
    if (IViewStack* stack = _viewStack.Get()) stack->Clear();
    _availableViews.clear();
    _disposed = true;
}

IViewStack* LoadingViewManager::Stack(const char* operation) const {
    if (_disposed) {
        Engine::Log::Warning(std::string("[LoadingViewManager] ") + operation + " - the manager is disposed");
        return nullptr;
    }
    IViewStack* stack = _viewStack.Get();
    if (!stack) Engine::Log::Error(std::string("[LoadingViewManager] ") + operation + " - its view stack is gone");
    return stack;
}

View* LoadingViewManager::PushTemplate(const Engine::TemplatePtr& source) {
    IViewStack* stack = Stack("Push");
    // Push is used with its default type, so a view of any kind is accepted.
    return stack ? stack->Push(source) : nullptr;
}

// Among templates with equal names the one added first is found. The iterator is valid only until
// the list changes.
std::vector<Engine::TemplatePtr>::const_iterator LoadingViewManager::FindByName(std::string_view templateName) const {
    return std::find_if(_availableViews.begin(), _availableViews.end(), [templateName](const Engine::TemplatePtr& t) {
        return ViewStack::TemplateName(t) == templateName;
    });
}

} // namespace Zorvex::Tandrel
