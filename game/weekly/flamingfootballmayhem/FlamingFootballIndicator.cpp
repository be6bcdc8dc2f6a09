/*
 * Drives the landing marker with two independent animations. Initialize places and sizes the
 * picture, starts the colour change as a routine and begins the pulse with ScaleUp. ScaleUp and
 * ScaleDown each name the other as their completion callback, so the pulse keeps itself going
 * until Reset cancels it. The colour routine ends by itself and holds the finishing colour.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootballIndicator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineWait.h"
#include "engine/tween/Tween.h"
#include "framework/RoutineHandler.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootball.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {
// Blends all four channels, alpha included, and does not clamp t, so the caller keeps it within 0
// to 1.
Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

FlamingFootballIndicator::FlamingFootballIndicator() = default;
FlamingFootballIndicator::~FlamingFootballIndicator() = default;

void FlamingFootballIndicator::OnCreate() {
    if (!_lerp) _lerp = std::make_unique<Tandrel::RoutineHandler>(*this);
}

void FlamingFootballIndicator::Initialize(const FlamingFootball& football) {
    if (!_lerp) _lerp = std::make_unique<Tandrel::RoutineHandler>(*this);
    const glm::vec3 at = football.GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({at.x, MARKER_HEIGHT, at.z});
    ApplyColor(_startingColor);
    // A radius of 3 gives a base size of 10 x 3 x 0.2 = 6, and the pulse then runs between 6 x
    // 1.05 = 6.3 and 6 x 0.95 = 5.7.
    const glm::vec3 size = RESET_SCALE * football.ExplosionRadius * SCALE_TO_RADIUS_RATIO;
    _scaledUp = size * (1.0f + ANIMATED_SCALE_OFFSET);
    _scaledDown = size * (1.0f - ANIMATED_SCALE_OFFSET);
    if (Engine::Renderer* image = _indicatorImage.Get()) image->GetTransform().SetLocalScale(size);
    _lerp->SetRoutine(LerpColor(COLOR_LERP_TIME));
    // The first leg grows from the base size, 6 to 6.3 in the example; later legs cover the whole
    // span between the two limits.
    ScaleUp();
}

void FlamingFootballIndicator::ScaleUp() {
    Engine::Renderer* image = _indicatorImage.Get();
    // Without a picture no tween is started, and so the chain of callbacks ends here.
    if (!image) return;
    _scaleUpTween = Engine::Tween::Scale(image->GetSceneObject(), _scaledUp, ANIMATED_SCALE_TIME)
                        .OnComplete({this, &FlamingFootballIndicator::ScaleDown});
}

void FlamingFootballIndicator::ScaleDown() {
    Engine::Renderer* image = _indicatorImage.Get();
    if (!image) return;
    _scaleDownTween = Engine::Tween::Scale(image->GetSceneObject(), _scaledDown, ANIMATED_SCALE_TIME)
                          .OnComplete({this, &FlamingFootballIndicator::ScaleUp});
}

Engine::Routine FlamingFootballIndicator::LerpColor(float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        ApplyColor(Lerp(_startingColor, _finishingColor, t));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    ApplyColor(_finishingColor);
    _lerp->SetRoutine(nullptr);
}

void FlamingFootballIndicator::ApplyColor(const Engine::Color& color) {
    _currentColor = color;
    if (Engine::Renderer* image = _indicatorImage.Get())
        if (const auto& material = image->GetMaterial()) material->SetColor(Engine::Material::MAIN_COLOR, color);
}

void FlamingFootballIndicator::Reset() {
    // Both are cancelled because either may be the running one; a leg left to finish would call
    // the other method and restart the pulse.
    _scaleUpTween.Cancel();
    _scaleDownTween.Cancel();
    if (_lerp) _lerp->SetRoutine(nullptr);
    if (Engine::Renderer* image = _indicatorImage.Get()) image->GetTransform().SetLocalScale(RESET_SCALE);
    GetSceneObject().SetActive(false);
}

} // namespace Zorvex::Project
