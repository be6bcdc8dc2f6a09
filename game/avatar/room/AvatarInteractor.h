#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

class AvatarRoom;

// The touch area over the room's avatar: a drag turns the avatar about its vertical axis, letting
// go turns it back to where it started by the shorter way; a tap (or a drag under 5 pixels) raises
// OnClick.
class AvatarInteractor : public Engine::Component,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler,
                         public Engine::IPointerClickHandler {
public:
    static constexpr float CLICK_THRESHOLD = 5.0f;         // pixels
    static constexpr float ROTATION_RATE = 0.5f;           // degrees per pixel
    static constexpr float AUTO_ROTATION_RATE_INV = 1.0f / 60.0f;  // seconds per degree of the return turn

    Engine::Event<void()> OnClick;

    void SetRoom(AvatarRoom* room) { _room = room; }
    AvatarRoom* Room() const { return _room.Get(); }
    bool Rotating() const { return _rotating; }
    int32_t TweenID() const { return _tweenID; }
    const glm::vec3& InitialRotation() const { return _initialRotation; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    void SetupReturnTween();
    void OnTweenComplete();

    void OnEnable() override;

private:
    Engine::SceneObject* CurrentAvatarObject() const;

    Engine::Ref<AvatarRoom> _room;
    glm::vec2 _startPressPosition{0.0f};
    glm::vec2 _endPressPosition{0.0f};
    float _movementDelta = 0.0f;
    glm::vec3 _initialRotation{0.0f};
    glm::vec3 _startRotation{0.0f};
    glm::vec3 _currentRotation{0.0f};
    int32_t _tweenID = -1;
    Engine::Ref<Engine::SceneObject> _avatar;
    bool _rotating = false;
    bool _initialised = false;
};

} // namespace Zorvex::Project
