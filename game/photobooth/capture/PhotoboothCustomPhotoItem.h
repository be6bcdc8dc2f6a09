#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

#include <glm/vec2.hpp>

namespace Zorvex::Project {

// Sits on the reviewed picture and records where the finger holds it; the camera screen moves the
// picture each frame from that.
class PhotoboothCustomPhotoItem : public Engine::Component,
                                  public Engine::IBeginDragHandler,
                                  public Engine::IDragHandler,
                                  public Engine::IEndDragHandler {
public:
    bool IsDragging() const { return _isDragging; }
    glm::vec2 TouchOffset() const { return _touchOffset; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    bool _isDragging = false;
    glm::vec2 _touchOffset{0.0f};
};

} // namespace Zorvex::Project
