/*
 * Plays one pulse of the radar ring: its scale grows while its alpha falls from 1 to 0 over the
 * same time. Both run side by side, and the end of the growth calls Deactivate, which returns the
 * ring to its resting state.
 */
#include "game/weekly/invisibledefense/RadarEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace Zorvex::Project {

RadarEffect::RadarEffect() = default;
RadarEffect::~RadarEffect() = default;

void RadarEffect::SetEffectImage(Engine::MeshRenderer* image) { _effectImage = image; }
Engine::MeshRenderer* RadarEffect::EffectImage() const { return _effectImage.Get(); }

void RadarEffect::Initialize() {
    // A renderer set beforehand is kept; otherwise the object's own is used.
    if (!_effectImage) _effectImage = GetSceneObject().GetComponent<Engine::MeshRenderer>();
    if (!_alpha) _alpha = std::make_unique<MaterialFade>(*this);
    if (Engine::MeshRenderer* image = _effectImage.Get()) _alpha->SetMaterials({image->GetMaterial()});
    Engine::Transform* ring = _effectImage ? &_effectImage->GetTransform() : &GetTransform();
    ring->SetLocalScale(glm::vec3(0.0f));
}

void RadarEffect::Activate() {
    // A missing _alpha means Initialize has not run yet.
    if (!_alpha) Initialize();
    Engine::SceneObject& ring = _effectImage ? _effectImage->GetSceneObject() : GetSceneObject();
    ring.GetTransform().SetLocalScale(glm::vec3(0.0f));
    _expandRadarEffectTween.Cancel();
    _expandRadarEffectTween = Engine::Tween::Scale(ring, SCALED_UP_SIZE, SCALE_UP_SPEED).SetEase(Engine::Ease::Linear).OnComplete({this, &RadarEffect::Deactivate});
    ChangeAlpha(SCALE_UP_SPEED, 1.0f, 0.0f);
}

void RadarEffect::ChangeAlpha(float duration, float from, float to) {
    if (_alpha) _alpha->FadeBetween(from, to, duration);
}

void RadarEffect::Deactivate() {
    _expandRadarEffectTween.Cancel();
    Engine::Transform* ring = _effectImage ? &_effectImage->GetTransform() : &GetTransform();
    ring->SetLocalScale(glm::vec3(0.0f));
    if (_alpha) {
        // The fade is stopped first so that it cannot overwrite the restored alpha. Full alpha
        // shows nothing here, since the scale is already zero.
        _alpha->Stop();
        _alpha->SetAlpha(1.0f);
    }
}

} // namespace Zorvex::Project
