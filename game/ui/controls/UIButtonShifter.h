#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <glm/vec3.hpp>

namespace Engine {
class Button;
class Image;
class Transform;
}

// Gives a button a pressed look by moving its icon down while a press that began on the button is
// held over it. The pressed position is an offset from the icon's rest position, or an absolute
// local position when `useAsOffset` is off.
class UIButtonShifter : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler {
public:
    static constexpr glm::vec3 DefaultPressOffset{0.0f, -10.0f, 0.0f};

    bool useAsOffset = true;

    // The moving part; set before the component is created, else its first child is used.
    void SetIcon(Engine::Transform* icon);
    void SetPressedPosition(const glm::vec3& position) { _localPositionToMoveTo = position; }
    const glm::vec3& PressedPosition() const { return _localPositionToMoveTo; }
    const glm::vec3& RestPosition() const { return _startingPos; }
    bool IsPressed() const { return _isPressed; }

    // With `img` and an icon present: the pressed position becomes rest + `moveToPos` (offset mode)
    // or `moveToPos`; then the rest position is read again.
    void UpdateIcon(const Engine::Image* img, const glm::vec3& moveToPos);
    // The rest position becomes the icon's current local position.
    void UpdatePos();

    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

private:
    bool ButtonTakesInput() const;
    void MoveIcon(const glm::vec3& position);

    Engine::Ref<Engine::Transform> _icon;
    glm::vec3 _localPositionToMoveTo = DefaultPressOffset;
    glm::vec3 _startingPos{0.0f};
    Engine::Ref<Engine::Button> _button;
    bool _isPressed = false;
};
