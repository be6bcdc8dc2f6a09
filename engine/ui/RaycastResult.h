#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// One UI element under a screen point, as a UI ray cast finds it. Results of one cast are listed
// top-most first.
struct RaycastResult {
    Ref<SceneObject> sceneObject;   // the element's scene object
    Ref<Component> module;          // the hit-testing component (graphic raycaster) that found it
    Ref<Component> graphic;         // the graphic that was hit
    float distance = 0.0f;          // along the pointer's ray (0 on screen-space overlays)
    int index = 0;                  // place in this cast's results, 0 = top-most
    int depth = 0;                  // draw order within its root canvas (higher draws later)
    int sortingLayer = 0;           // value of the sorting layer (higher draws later)
    int sortingOrder = 0;           // sorting order within the layer
    int drawOrder = 0;              // place among all of the frame's graphics (higher draws later)
    glm::vec3 worldPosition{0.0f};
    glm::vec3 worldNormal{0.0f};
    glm::vec2 screenPosition{0.0f};

    bool IsValid() const { return sceneObject.IsAlive(); }
    SceneObject* Object() const { return sceneObject.Get(); }
    void Clear() { *this = RaycastResult{}; }
};

} // namespace Engine
