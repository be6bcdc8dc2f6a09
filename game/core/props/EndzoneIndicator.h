#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class Material;
class SceneObject;
class Transform;
}

namespace Zorvex::Project {

class Field;

// The field-goal aim meter over the end zone: a success zone narrowed by the kick distance and
// moved off centre by the cross-wind, and an arrow swinging across it. Positions on the meter run
// from 0 (left edge) to 1 (right edge); the arrow's local x runs from -0.5 to 0.5.
class EndzoneIndicator : public Engine::Component {
public:
    static constexpr float MAX_WIND_EFFECT = 40.0f;
    static constexpr float MAX_KICKING_DISTANCE = 70.0f;
    static constexpr float MIN_SUCCESS_POSITION_OFFSET = 0.3f;
    static constexpr float MAX_SUCCESS_POSITION_OFFSET = 0.7f;
    static constexpr float MIN_SUCCESS_ZONE_SIZE_RATIO = 0.04f;
    static constexpr float MAX_SUCCESS_ZONE_SIZE_RATIO = 0.24f;
    // How far above the grass the meter floats.
    static constexpr float ENDZONE_Y_OFFSET = 0.025f;

    // Set on the template.
    void SetZoneMaterial(std::shared_ptr<Engine::Material> material) { _zoneMaterial = std::move(material); }
    const std::shared_ptr<Engine::Material>& ZoneMaterial() const { return _zoneMaterial; }
    void SetArrow(Engine::SceneObject* arrow) { _arrow = arrow; }
    // The placeholder strip's own picture of the zone (the meter's material carries the bounds).
    void SetSuccessZone(Engine::SceneObject* zone) { _successZone = zone; }

    Engine::Transform* arrowTransform() const;
    float distanceToGoalLine() const { return _distanceToGoalLine; }
    void SetDistanceToGoalLine(float yards);
    float crosswindEffect() const { return _crosswindEffect; }
    void SetCrosswindEffect(float wind);
    float arrowSpeed = 1.0f;
    float successZoneSizeRatio() const { return _successZoneSizeRatio; }
    void SetSuccessZoneSizeRatio(float ratio);
    float successZoneCentrePosition() const { return _successZoneCentrePosition; }
    void SetSuccessZoneCentrePosition(float position);
    bool IsArrowMoving() const { return _arrowMoving; }

    bool isArrowInSuccessRange() const;
    float arrowTargetIndicatorRelativeLateralPosition() const;
    float arrowTargetFinalRelativeLateralPosition() const;

    // Lays the meter over the middle of the field's top end zone, as wide and deep as it, with the
    // arrow kept at its own size; the same however often it is called.
    void PlaceOverTopEndzone(const Field& field);

    void StartArrow();
    void StopArrow();
    void SetIndicatorColours(const Engine::Color& success, const Engine::Color& fail);
    void CalculateSuccessAreaFromDistance();

    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine UpdateArrow();
    float ArrowPosition() const;
    void UpdateMaterial();

    std::shared_ptr<Engine::Material> _zoneMaterial;
    Engine::Ref<Engine::SceneObject> _arrow;
    Engine::Ref<Engine::SceneObject> _successZone;
    // The arrow's own scale, before the meter's stretch is taken off it.
    glm::vec3 _arrowScale{0.0f};
    bool _arrowScaleKnown = false;
    float _distanceToGoalLine = 0;
    float _crosswindEffect = 0;
    float _successZoneSizeRatio = 0.1f;
    float _successZoneCentrePosition = 0.5f;
    float _elapsed = 0;
    Engine::RoutineHandle _arrowRoutine;
    bool _arrowMoving = false;
};

} // namespace Zorvex::Project
