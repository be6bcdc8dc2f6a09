#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
}

namespace Zorvex::Project {

struct PhotoboothStickerData;

// A sticker placed on the picture. The editor moves, scales and turns it; the sticker only
// records where a drag took hold of it, and its own limits of scale.
class PhotoboothStickerItem final : public Engine::Component,
                                    public Engine::IBeginDragHandler,
                                    public Engine::IDragHandler,
                                    public Engine::IEndDragHandler {
public:
    using DataPtr = std::shared_ptr<PhotoboothStickerData>;

    static constexpr float MIN_SCALE_AMOUNT = 0.7f;
    static constexpr float MAX_SCALE_AMOUNT = 8.0f;
    static constexpr float MIN_HEIGHT_SIZE = 64.0f;
    static constexpr float MIN_WIDTH_SIZE = 64.0f;
    static constexpr float MAX_HEIGHT_SIZE = 2048.0f;
    static constexpr float MAX_WIDTH_SIZE = 2048.0f;
    // Pictures at most this wide start at twice their size.
    static constexpr float START_SCALE_WIDTH = 256.0f;

    // Raised when the move button is tapped while the sticker is not being moved.
    Engine::Event<void(PhotoboothStickerItem&)> OnItemMovePressed;

    struct Parts {
        Engine::Image* visualRepresentation = nullptr;
        Engine::Button* movePositionButton = nullptr;
        Engine::SceneObject* selectors = nullptr;
    };
    void SetParts(const Parts& parts);

    void Init(DataPtr data);
    void TouchableEnabler(bool enabled);
    void RaycastEnabler(bool enabled);
    void ForcePlaceItem();
    void AllowMovement(bool enabled);

    // Whether any part of the sticker's picture lies inside `area` (both in screen space).
    bool Overlaps(const Engine::RectTransform& area) const;

    const DataPtr& ItemData() const { return _data; }
    bool MovingItem() const { return _movingItem; }
    bool IsDragging() const { return _isDragging; }
    glm::vec2 TouchOffset() const { return _touchOffset; }
    float MinimumScaleFactor() const { return _minScaleFactor; }
    float MaximumScaleFactor() const { return _maxScaleFactor; }
    Engine::Image* Visual() const;
    Engine::Button* MoveButton() const;
    Engine::SceneObject* Selectors() const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    void OnMovePressed();

    Engine::Ref<Engine::Image> _visualRepresentation;
    Engine::Ref<Engine::Button> _movePositionButton;
    Engine::Ref<Engine::SceneObject> _selectors;
    DataPtr _data;
    bool _movingItem = false;
    bool _isDragging = false;
    glm::vec2 _touchOffset{0.0f};
    float _minScaleFactor = MIN_SCALE_AMOUNT;
    float _maxScaleFactor = MAX_SCALE_AMOUNT;
};

} // namespace Zorvex::Project
