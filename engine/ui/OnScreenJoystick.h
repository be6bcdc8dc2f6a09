#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <glm/vec2.hpp>

#include <string>

namespace Engine {

class Image;
class Input;

// A thumb stick on screen: a base graphic on this object and a stick graphic (a child) that
// follows the finger within `Radius` of the base's centre. While a finger holds it, it writes the
// stick's place (-1..1 on each axis) to the input's named axes, "Horizontal" and "Vertical" by
// default; when the finger lets go it writes 0 once. It writes nothing while nobody touches it,
// so axes set by an input script or another device stay as they are.
//
// The object and its graphics carry `HitTag` ("GameplayUI"), so game code can tell a touch on the
// stick from a touch on a button.
class OnScreenJoystick : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IInitializePotentialDragHandler,
                         public IDragHandler {
public:
    static constexpr const char* DefaultHitTag = "GameplayUI";

    OnScreenJoystick() = default;

    // The graphics; the stick should be a child of this object. Tags both.
    void SetGraphics(Image* base, Image* stick);
    Image* Base() const { return _base.Get(); }
    Image* Stick() const { return _stick.Get(); }
    void SetBaseColor(const Color& color);
    void SetStickColor(const Color& color);
    void SetHitTag(std::string tag);
    const std::string& HitTag() const { return _hitTag; }

    // How far the stick travels from its rest place, in the base's local units; 0 (the default)
    // means half the base's smaller side.
    void SetRadius(float radius) { _radius = radius; }
    float Radius() const;
    void SetAxisNames(std::string horizontal, std::string vertical);

    // Shown or hidden by activating the object; scale by the object's local scale.
    void Show();
    void Hide();
    void SetScale(float scale);

    bool IsTouched() const { return _pointerId != NoPointer; }
    // Touched and the stick has moved off its rest place since.
    bool IsDragged() const { return IsTouched() && _moved; }
    // -1..1 on each axis; zero at rest.
    glm::vec2 StickPosition() const { return _value; }
    // The stick graphic's anchored position at rest (read when the graphics are set).
    glm::vec2 StickRest() const { return _stickRest; }

    // Lets go of a held stick as if the finger had lifted, without raising `Released`: the stick
    // rests and the axes are written 0. The finger's later release is ignored.
    void Release();
    // Writes 0 to both axes and puts the stick at rest (held or not).
    void ResetAxes();

    Event<void()>& Pressed() { return _pressed; }
    Event<void()>& Released() { return _released; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    static constexpr int NoPointer = -1000000;

    void Follow(const PointerEventData& eventData);
    void Rest();
    void WriteAxes();
    Input& InputOf() const;

    Ref<Image> _base;
    Ref<Image> _stick;
    std::string _hitTag = DefaultHitTag;
    std::string _horizontal = "Horizontal";
    std::string _vertical = "Vertical";
    float _radius = 0.0f;
    glm::vec2 _stickRest{0.0f};
    glm::vec2 _value{0.0f};
    int _pointerId = NoPointer;
    bool _moved = false;
    Event<void()> _pressed;
    Event<void()> _released;
};

} // namespace Engine
