/*
 * Works out how wide and how far off centre a kick's success zone is, swings an arrow across it
 * and tells where the arrow's aim falls. Distance and wind feed CalculateSuccessAreaFromDistance,
 * and the two size and centre values it sets are drawn by UpdateMaterial and read by the aim
 * queries. The arrow's local x is the only record of the aim: the UpdateArrow routine writes it
 * and ArrowPosition reads it. OnStart computes the zone and starts the arrow.
 */
#include "game/core/props/EndzoneIndicator.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/routine/Routines.h"
#include "game/core/field/Field.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

Engine::Transform* EndzoneIndicator::arrowTransform() const {
    Engine::SceneObject* arrow = _arrow.Get();
    return arrow ? &arrow->GetTransform() : nullptr;
}

void EndzoneIndicator::SetDistanceToGoalLine(float yards) {
    _distanceToGoalLine = yards;
    CalculateSuccessAreaFromDistance();
}

void EndzoneIndicator::SetCrosswindEffect(float wind) {
    _crosswindEffect = wind;
    CalculateSuccessAreaFromDistance();
}

// Holds only until the next distance or wind change, or OnStart, recomputes both zone values from
// scratch.
void EndzoneIndicator::SetSuccessZoneSizeRatio(float ratio) {
    _successZoneSizeRatio = Engine::Math::Clamp01(ratio);
    UpdateMaterial();
}

void EndzoneIndicator::SetSuccessZoneCentrePosition(float position) {
    _successZoneCentrePosition = Engine::Math::Clamp01(position);
    UpdateMaterial();
}

void EndzoneIndicator::CalculateSuccessAreaFromDistance() {
    // The zone shrinks evenly with distance: 0.24 at 0, 0.14 at 35, and 0.04 from 70 on.
    _successZoneSizeRatio = Engine::Math::Lerp(MAX_SUCCESS_ZONE_SIZE_RATIO, MIN_SUCCESS_ZONE_SIZE_RATIO,
                                               Engine::Math::Clamp01(_distanceToGoalLine / MAX_KICKING_DISTANCE));
    const float wind = std::clamp(_crosswindEffect / MAX_WIND_EFFECT, -1.0f, 1.0f);
    // The ends run from high to low, so positive wind moves the zone left: no wind gives 0.5, a
    // wind of 40 gives 0.3 and -20 gives 0.6.
    _successZoneCentrePosition =
        Engine::Math::Lerp(MAX_SUCCESS_POSITION_OFFSET, MIN_SUCCESS_POSITION_OFFSET, (wind + 1.0f) / 2.0f);
    UpdateMaterial();
}

void EndzoneIndicator::UpdateMaterial() {
    const float half = _successZoneSizeRatio / 2.0f;
    // Each edge is clamped by itself, so a zone near the rim is cut short: centre 0.9 and size 0.4
    // give 0.7 to 1.0, drawn as a strip 0.3 wide at local x 0.35.
    const float right = Engine::Math::Clamp01(_successZoneCentrePosition + half);
    const float left = Engine::Math::Clamp01(_successZoneCentrePosition - half);
    if (_zoneMaterial) {
        _zoneMaterial->SetFloat("_RightBound", right);
        _zoneMaterial->SetFloat("_LeftBound", left);
    }
    if (Engine::SceneObject* zone = _successZone.Get()) {
        Engine::Transform& t = zone->GetTransform();
        const glm::vec3 p = t.LocalPosition();
        t.SetLocalPosition(glm::vec3((left + right) / 2.0f - 0.5f, p.y, p.z));
        const glm::vec3 s = t.LocalScale();
        t.SetLocalScale(glm::vec3(right - left, s.y, s.z));
    }
}

float EndzoneIndicator::ArrowPosition() const {
    const Engine::Transform* arrow = arrowTransform();
    return (arrow ? arrow->LocalPosition().x : 0.0f) + 0.5f;
}

bool EndzoneIndicator::isArrowInSuccessRange() const {
    // An arrow exactly on the edge counts as inside.
    return std::fabs(_successZoneCentrePosition - ArrowPosition()) <= _successZoneSizeRatio / 2.0f;
}

float EndzoneIndicator::arrowTargetIndicatorRelativeLateralPosition() const {
    const float p = ArrowPosition();
    const float c = _successZoneCentrePosition;
    const float s = _successZoneSizeRatio;
    // A zone of no width stretches to nothing: the arrow aims where it stands.
    if (s <= 0.0f) return p;
    // Stretches the zone to its maximum width around its centre, so aim inside a narrow zone
    // spreads like aim in the widest one. With centre 0.5 and size 0.12 the factor is 2: an arrow
    // at 0.53 gives 0.56. Outside the zone the shift stays fixed at its edge value, so 0.7 gives
    // 0.76.
    const float m = std::min(s / 2.0f, std::fabs(c - p));
    const float k = MAX_SUCCESS_ZONE_SIZE_RATIO / s;
    return c - p > 0.0f ? p + m - m * k : p - m + m * k;
}

float EndzoneIndicator::arrowTargetFinalRelativeLateralPosition() const {
    // Takes the zone's own offset off, so an arrow at the zone's centre gives 0.5 whatever the
    // wind.
    return arrowTargetIndicatorRelativeLateralPosition() - (_successZoneCentrePosition - 0.5f);
}

void EndzoneIndicator::PlaceOverTopEndzone(const Field& field) {
    const auto [width, depth] = field.TopEndzoneWorldDimensions();
    Engine::Transform& t = GetTransform();
    t.SetPosition(field.InnerFieldRelativeToWorldPosition(0.5f, 1.0f) + glm::vec3(0.0f, ENDZONE_Y_OFFSET, depth / 2.0f));
    t.SetLocalScale({width, depth, 1.0f});
    Engine::Transform* arrow = arrowTransform();
    if (!arrow || width <= 0.0f || depth <= 0.0f) return;
    // The arrow's scale is read once, before the first division; reading it on each call would
    // divide an already divided scale again.
    if (!_arrowScaleKnown) {
        _arrowScale = arrow->LocalScale();
        _arrowScaleKnown = true;
    }
    arrow->SetLocalScale({_arrowScale.x / width, _arrowScale.y / depth, _arrowScale.z});
}

void EndzoneIndicator::StartArrow() {
    _arrowMoving = true;
    if (Engine::IsRunning(_arrowRoutine)) return;
    _arrowRoutine = Engine::StartRoutine(*this, UpdateArrow(), "UpdateArrow");
}

void EndzoneIndicator::StopArrow() {
    _arrowMoving = false;
    // The arrow stays where it stopped, so the aim queries can still be asked afterwards.
    if (!_arrowRoutine.IsEmpty()) Engine::StopRoutine(_arrowRoutine);
    _arrowRoutine = {};
}

void EndzoneIndicator::SetIndicatorColours(const Engine::Color& success, const Engine::Color& fail) {
    if (!_zoneMaterial) return;
    _zoneMaterial->SetColor("_SuccessColor", success);
    _zoneMaterial->SetColor("_FailColor", fail);
}

Engine::Routine EndzoneIndicator::UpdateArrow() {
    while (true) {
        // Paused or slowed down: the arrow holds; its phase follows the real-time clock.
        if (Engine::Time::TimeScale() >= 0.5f) {
            _elapsed += Engine::Time::DeltaTime();
            if (Engine::Transform* arrow = arrowTransform()) {
                glm::vec3 p = arrow->LocalPosition();
                // Starts each swing at the left edge; at speed 1 the arrow takes one second to
                // cross and two to return.
                p.x = -0.5f * std::cos(glm::pi<float>() * arrowSpeed * Engine::Time::RealtimeSinceStartup());
                arrow->SetLocalPosition(p);
            }
        }
        co_await Engine::NextFrame();
    }
}

void EndzoneIndicator::OnStart() {
    CalculateSuccessAreaFromDistance();
    StartArrow();
}

void EndzoneIndicator::OnDestroy() { StopArrow(); }

} // namespace Zorvex::Project
