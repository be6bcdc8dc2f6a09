#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Zorvex::Project {

// What a trigger volume asks of the body that entered it: the T on the collider's own object or on
// one of its parents (a figure's collider sits on a child of the figure). The weekly games' radar,
// belts, glue, danger zones, coins, pickups, snowballs and kicked balls all look this way.
class BodyLookup {
public:
    BodyLookup() = delete;

    template <class T>
    static T* OnBodyOrParents(const Engine::Collider& body) {
        return body.GetSceneObject().template GetComponentInParent<T>();
    }
};

} // namespace Zorvex::Project
