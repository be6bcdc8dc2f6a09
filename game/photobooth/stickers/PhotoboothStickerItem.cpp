/*
 * Keeps the state of one placed sticker: its picture, its scale limits, whether it is being moved
 * and where a drag took hold. Init must run first, as it sets the start scale and the limits from
 * the picture's size. The sticker screen then switches touch on and off, and on each update reads
 * the drag state, the touch offset and the limits to move and scale the sticker itself.
 */
#include "game/photobooth/stickers/PhotoboothStickerItem.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/photobooth/stickers/PhotoboothStickerData.h"

#include <algorithm>
#include <array>

namespace Zorvex::Project {

namespace {

// The screen-space box around a rectangle's four corners (turned rectangles included).
void BoundsOf(const Engine::RectTransform& rect, glm::vec2& min, glm::vec2& max) {
    std::array<glm::vec3, 4> corners{};
    rect.GetWorldCorners(corners);
    // Both ends start at a real corner; starting from zero would stretch the box to the screen's
    // origin.
    min = max = glm::vec2(corners[0]);
    for (const glm::vec3& c : corners) {
        min = glm::min(min, glm::vec2(c));
        max = glm::max(max, glm::vec2(c));
    }
}

} // namespace

void PhotoboothStickerItem::SetParts(const Parts& parts) {
    _visualRepresentation = parts.visualRepresentation;
    _movePositionButton = parts.movePositionButton;
    _selectors = parts.selectors;
}

void PhotoboothStickerItem::OnCreate() {
    if (Engine::Button* b = _movePositionButton.Get()) b->OnClick().AddListener({this, &PhotoboothStickerItem::OnMovePressed});
}

void PhotoboothStickerItem::OnDestroy() {
    if (Engine::Button* b = _movePositionButton.Get())
        b->OnClick().RemoveListener({this, &PhotoboothStickerItem::OnMovePressed});
}

void PhotoboothStickerItem::OnMovePressed() {
    // A sticker already being moved stays silent, so the editor is not asked to begin the same
    // edit twice.
    if (!_movingItem) OnItemMovePressed(*this);
}

void PhotoboothStickerItem::Init(DataPtr data) {
    _data = std::move(data);
    const Engine::Sprite* icon = _data ? _data->Icon.get() : nullptr;
    Engine::Image* visual = _visualRepresentation.Get();
    if (visual) visual->SetSprite(_data ? _data->Icon : nullptr);
    const float w = icon ? icon->GetRect().width : 0.0f;
    const float h = icon ? icon->GetRect().height : 0.0f;
    // Small pictures start at twice their size, so every sticker starts large enough to hold.
    const float s = w > START_SCALE_WIDTH ? 1.0f : 2.0f;
    GetTransform().SetLocalScale(glm::vec3(s));
    if (icon && visual) {
        // The sprite's pivot in pixels, over the whole texture's width and the rectangle's height.
        const glm::vec2 pivotPixels = icon->Pivot() * icon->GetRect().size();
        const float textureWidth = icon->Texture() ? static_cast<float>(icon->Texture()->Width()) : w;
        auto* rect = dynamic_cast<Engine::RectTransform*>(&visual->GetTransform());
        // A picture 100 wide in a texture 200 wide, with its pivot at the middle, gets 50 / 200 =
        // 0.25 for x. One that fills its texture keeps its own pivot. The size tests prevent a
        // division by zero.
        if (rect && textureWidth > 0.0f && h > 0.0f) rect->SetPivot({pivotPixels.x / textureWidth, pivotPixels.y / h});
        visual->SetNativeSize();
    }
    if (_data) GetSceneObject().SetName(_data->Name);
    // A new sticker starts as the one being edited, so its move button stays off until it is put
    // down.
    TouchableEnabler(false);
    // The limits are absolute scales; the height decides before the width.
    if (h * MIN_SCALE_AMOUNT * s < MIN_HEIGHT_SIZE && h > 0.0f) {
        // A 32 by 32 picture starts at s = 2, and 32 * 0.7 * 2 = 44.8 is under 64, so its lower
        // limit becomes 64 / 32 = 2. At 128 by 128 the product is 179.2 and the limit stays 0.7.
        // The test for h above zero matters, as a height of zero would pass the first comparison
        // and then divide.
        _minScaleFactor = MIN_HEIGHT_SIZE / h;
    } else if (w * MIN_SCALE_AMOUNT * s < MIN_WIDTH_SIZE && w > 0.0f) {
        _minScaleFactor = MIN_WIDTH_SIZE / w;
    } else {
        _minScaleFactor = MIN_SCALE_AMOUNT;
    }
    if (h * MAX_SCALE_AMOUNT * s > MAX_HEIGHT_SIZE) {
        // A 512 by 512 picture starts at s = 1, and 512 * 8 = 4096 exceeds 2048, so its upper
        // limit becomes 2048 / 512 = 4. A height of zero never passes this comparison, so no extra
        // test is needed.
        _maxScaleFactor = MAX_HEIGHT_SIZE / h;
    } else if (w * MAX_SCALE_AMOUNT * s > MAX_WIDTH_SIZE) {
        _maxScaleFactor = MAX_WIDTH_SIZE / w;
    } else {
        _maxScaleFactor = MAX_SCALE_AMOUNT;
    }
    if (Engine::SceneObject* frame = _selectors.Get()) frame->SetActive(true);
}

void PhotoboothStickerItem::TouchableEnabler(bool enabled) {
    // Only decides whether the move button reacts; whether touches land on the sticker at all is
    // up to RaycastEnabler.
    if (Engine::Button* b = _movePositionButton.Get()) b->SetInteractable(enabled);
}

void PhotoboothStickerItem::RaycastEnabler(bool enabled) {
    if (Engine::Image* visual = _visualRepresentation.Get()) visual->SetRaycastTarget(enabled);
    // The move button lies over the picture: it takes the touch too, or neither does.
    if (Engine::Button* b = _movePositionButton.Get())
        if (Engine::Graphic* g = b->TargetGraphic()) g->SetRaycastTarget(enabled);
}

void PhotoboothStickerItem::ForcePlaceItem() {
    TouchableEnabler(true);
    _movingItem = false;
    if (Engine::SceneObject* frame = _selectors.Get()) frame->SetActive(false);
}

void PhotoboothStickerItem::AllowMovement(bool enabled) {
    if (!enabled) {
        // Putting down has one path, shared with the editor's accept button, which calls
        // ForcePlaceItem directly.
        ForcePlaceItem();
        return;
    }
    _movingItem = true;
    if (Engine::SceneObject* frame = _selectors.Get()) frame->SetActive(true);
}

bool PhotoboothStickerItem::Overlaps(const Engine::RectTransform& area) const {
    const Engine::Image* visual = _visualRepresentation.Get();
    const auto* rect = visual ? dynamic_cast<const Engine::RectTransform*>(&visual->GetTransform()) : nullptr;
    if (!rect) return false;
    glm::vec2 min{}, max{}, areaMin{}, areaMax{};
    BoundsOf(*rect, min, max);
    BoundsOf(area, areaMin, areaMax);
    // Strict comparisons: a box from 100 to 120 only touches an area from 0 to 100 and does not
    // count, while one from 90 to 110 does. A turned sticker is judged by the upright box around
    // it.
    return min.x < areaMax.x && max.x > areaMin.x && min.y < areaMax.y && max.y > areaMin.y;
}

Engine::Image* PhotoboothStickerItem::Visual() const { return _visualRepresentation.Get(); }
Engine::Button* PhotoboothStickerItem::MoveButton() const { return _movePositionButton.Get(); }
Engine::SceneObject* PhotoboothStickerItem::Selectors() const { return _selectors.Get(); }

void PhotoboothStickerItem::OnBeginDrag(Engine::PointerEventData& eventData) {
    const Engine::Input& input = Engine::Input::Of(GetScene());
    // A mouse in the window drags as one finger does.
    const bool touched = input.TouchCount() > 0;
    const glm::vec2 at = touched ? input.GetTouch(0).position : eventData.position;
    // With the finger at (300, 200) and the sticker at (280, 190) the offset is (20, 10). The
    // editor subtracts it from later positions, so the sticker does not jump to centre itself
    // under the finger.
    _touchOffset = at - glm::vec2(GetTransform().Position());
    _isDragging = true;
}

// Empty because the sticker screen moves the sticker in its OnUpdate, from IsDragging and
// TouchOffset.
void PhotoboothStickerItem::OnDrag(Engine::PointerEventData&) {}

void PhotoboothStickerItem::OnEndDrag(Engine::PointerEventData&) {
    _touchOffset = glm::vec2(0.0f);
    _isDragging = false;
}

} // namespace Zorvex::Project
