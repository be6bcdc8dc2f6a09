/*
 * Measures the pointer's grip on the picture when a drag begins and clears it when the drag ends;
 * nothing here moves the picture.
 */
#include "game/photobooth/capture/PhotoboothCustomPhotoItem.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace Zorvex::Project {

void PhotoboothCustomPhotoItem::OnBeginDrag(Engine::PointerEventData& eventData) {
    const Engine::Input& input = Engine::Input::Of(GetScene());
    glm::vec2 at;
    if (input.TouchCount() > 0) {
        at = input.GetTouch(0).position;
    } else if (eventData.pointerId == Engine::PointerEventData::MouseLeftId) {
        // A mouse holds the picture as one finger does.
        at = eventData.position;
    } else {
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    // A finger at (500, 900) on a picture at (540, 960) gives (-40, -60); subtracting that from a
    // later pointer position keeps the same grip.
    _touchOffset = at - glm::vec2(position.x, position.y);
    _isDragging = true;
}

void PhotoboothCustomPhotoItem::OnDrag(Engine::PointerEventData&) {}

void PhotoboothCustomPhotoItem::OnEndDrag(Engine::PointerEventData&) {
    _touchOffset = {0.0f, 0.0f};
    _isDragging = false;
}

} // namespace Zorvex::Project
