#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

// A host asked to be destroyed, itself or through an ancestor, takes no new routines or calls:
// they would be cut off at the end of the frame.
inline bool IsHostBeingDestroyed(const Component& host) {
    if (host.IsDestroyRequested()) return true;
    for (const Transform* t = &host.GetTransform(); t; t = t->Parent())
        if (t->GetSceneObject().IsDestroyRequested()) return true;
    return false;
}

} // namespace Engine
