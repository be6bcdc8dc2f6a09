#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Zorvex::Project::UI {

// The handle of the check-in bar: follows the finger along the bar between its start and the
// end marker, coasts on for up to a second after release, and raises OnProgressComplete once
// when it reaches the end.
class CheckinSwipeInput : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    // Bound of the drag speed, world units per drag event.
    static constexpr float DRAG_SPEED_MAX = 12.0f;
    // Bar length when the template gives no end marker.
    static constexpr float FallbackBarLength = 300.0f;
    static constexpr float DecelerationSeconds = 1.0f;

    Engine::Event<void()> OnProgressComplete;

    // Template setting: marks the end of the bar.
    void SetDragRightEdge(Engine::Transform* edge) { _dragRightEdge = edge; }

    // How far along the bar the handle is, 0..1; 0 for a bar without length.
    float ProgressPercent() const;
    float DragSpeedAsPercent() const;
    float EndX = 0.0f;  // kept for templates; nothing reads it

    // Raises OnProgressComplete (then forgets its listeners) when the handle is at the end.
    bool CheckProgress();

    void OnCreate() override;
    void OnStart() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    void SetDraggedPosition(const Engine::PointerEventData& data);
    // Moves the handle to `x`, kept on the bar.
    void MoveTo(float x);
    // Positions along the bar are taken in the bar's own space (the handle's parent), so the bar
    // measures the same wherever the overlay is placed or moved.
    float ToBar(const glm::vec3& world) const;
    float HandleX() const;
    Engine::Routine AccelerateToNewSpeed(float newSpeed);

    Engine::Ref<Engine::Transform> _dragRightEdge;
    Engine::Ref<Engine::RectTransform> _draggingPlane;
    float _dragPreviousX = 0.0f;
    float _dragMinX = 0.0f;
    float _dragMaxX = 0.0f;
    float _dragSpeed = 0.0f;
};

} // namespace Zorvex::Project::UI
