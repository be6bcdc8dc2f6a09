#pragma once

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BaseEventData.h"

#include <exception>
#include <string>

namespace Engine {

// Sending UI events to objects: to one object (every active, enabled component on it that
// implements the handler, in component order, until one uses the event), or to the first object
// from a given one upwards that has such a handler. A handler that throws is logged and the event
// goes on to the rest.
class ExecuteEvents {
public:
    template <class Handler, class Data, class Arg>
    static bool Execute(SceneObject* target, Data& data, void (Handler::*function)(Arg&)) {
        if (!target || target->IsDestroyRequested()) return false;
        bool handled = false;
        const auto& components = target->Components();
        // Indexes, not iterators: a handler may add components.
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            auto* handler = dynamic_cast<Handler*>(c);
            if (!handler || !c->IsActiveAndEnabled()) continue;
            handled = true;
            try {
                (handler->*function)(data);
            } catch (const std::exception& e) {
                Log::Exception(e, "a UI event handler of " + target->Name());
            } catch (...) {
                Log::UnknownException("a UI event handler of " + target->Name());
            }
            if (data.IsUsed()) break;
        }
        return handled;
    }

    template <class Handler>
    static bool CanHandle(const SceneObject& object) {
        for (const auto& c : object.Components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return true;
        return false;
    }

    // The first object from `root` upwards with an active, enabled handler, or null.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (Transform* t = root ? &root->GetTransform() : nullptr; t; t = t->Parent())
            if (CanHandle<Handler>(t->GetSceneObject())) return &t->GetSceneObject();
        return nullptr;
    }

    // Sends to the first handling object from `root` upwards; answers that object, or null.
    template <class Handler, class Data, class Arg>
    static SceneObject* ExecuteHierarchy(SceneObject* root, Data& data, void (Handler::*function)(Arg&)) {
        SceneObject* target = GetEventHandler<Handler>(root);
        if (target) Execute(target, data, function);
        return target;
    }
};

} // namespace Engine
