#pragma once

#include "engine/core/Template.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewStackRef.h"

#include <string_view>
#include <vector>

namespace Zorvex::Tandrel {

// Keeps a set of loading-screen templates for one view stack and shows one of them, at random, by
// position or by name; while it is shown, load progress goes to its IProgressReceiver components.
// It refers to the templates and the stack; the stack owns the views made from them.
class LoadingViewManager {
public:
    explicit LoadingViewManager(IViewStack& viewStack);
    ~LoadingViewManager();
    LoadingViewManager(const LoadingViewManager&) = delete;
    LoadingViewManager& operator=(const LoadingViewManager&) = delete;

    bool IsDisposed() const { return _disposed; }
    int TemplateCount() const { return static_cast<int>(_availableViews.size()); }

    // Appends the template unless it is listed already (the same template).
    void Add(const Engine::TemplatePtr& source);
    bool Contains(const Engine::TemplatePtr& source) const;
    bool Remove(const Engine::TemplatePtr& source);
    // Removes the first template whose name (the last part of its path) is exactly `templateName`.
    bool Remove(std::string_view templateName);
    // Clears the stack and forgets the templates.
    void Clear();

    // None when no template is listed.
    View* PushRandom();
    // None (logged) when the position lies outside the list.
    View* Push(int index);
    // None when no template has the name.
    View* Push(std::string_view templateName);
    void Pop(bool skipAnimation);
    void PopAll();
    // Hands the progress to every IProgressReceiver on the top view's object.
    void UpdateProgress(float progress);
    void Dispose();

private:
    // The stack, or none (logged) when it has gone or the manager is disposed.
    IViewStack* Stack(const char* operation) const;
    View* PushTemplate(const Engine::TemplatePtr& source);
    std::vector<Engine::TemplatePtr>::const_iterator FindByName(std::string_view templateName) const;

    bool _disposed = false;
    ViewStackRef _viewStack;
    std::vector<Engine::TemplatePtr> _availableViews;
};

} // namespace Zorvex::Tandrel
