#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/frame/MaterialFade.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>

namespace Engine {
class MeshRenderer;
}

namespace Zorvex::Project {

// The radar's ring around the runner: it grows from nothing to SCALED_UP_SIZE and fades out over
// SCALE_UP_SPEED seconds.
class RadarEffect : public Engine::Component {
public:
    static constexpr std::string_view TemplatePath = AssetPaths::Game::InvisibleDefense::RadarEffect;
    static constexpr glm::vec3 SCALED_UP_SIZE{50.0f, 50.0f, 50.0f};
    static constexpr float SCALE_UP_SPEED = 2.0f;
    static constexpr float SCALED_SIZE = 50.0f;

    RadarEffect();
    ~RadarEffect() override;

    // The ring's renderer, when the template sets it; else the effect's own.
    void SetEffectImage(Engine::MeshRenderer* image);
    Engine::MeshRenderer* EffectImage() const;

    void Initialize();
    void Activate();
    void Deactivate();
    // The ring's alpha from `from` to `to` over `duration` seconds, in place of a change running.
    void ChangeAlpha(float duration, float from, float to);
    float Alpha() const { return _alpha ? _alpha->Alpha() : 1.0f; }
    bool IsGrowing() const { return _expandRadarEffectTween.IsAlive(); }

private:
    Engine::Ref<Engine::MeshRenderer> _effectImage;
    Engine::TweenHandle _expandRadarEffectTween;
    std::unique_ptr<MaterialFade> _alpha;
};

} // namespace Zorvex::Project
