#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <memory>

namespace Engine {
class SceneObject;
class SkinnedMeshRenderer;
class Texture2D;
class Transform;
}

namespace Zorvex::Project {

// One pylon figure of a field barrier: faces its partner, keeps its shadow on the ground, wears the
// defense's textures and channels the beam.
class FieldBarrierPylon : public Engine::Component {
public:
    static constexpr float SHADOW_GROUND_OFFSET = 0.1f;
    static constexpr float SHADOW_HEIGHT_DIVISOR = 10.0f;
    static constexpr float SHADOW_MIN_SCALE = 0.3f;
    static constexpr float SHADOW_MAX_SCALE = 2.0f;
    static constexpr float PARTICLE_SPEED_SHARE = 0.9f;

    void SetRenderer(Engine::SkinnedMeshRenderer* renderer);
    void SetShadow(Engine::SceneObject* shadow);
    Engine::SkinnedMeshRenderer* Renderer() const;
    Engine::SceneObject* Shadow() const;
    Engine::SceneObject* Particles() const;

    // Faces `target`, grounds the shadow for a pylon at `height`, dresses the body (materials 0
    // and 1 the team texture, 2 the skin) and makes its particles, slowed to reach no farther than
    // the partner.
    void Init(Engine::Transform& target, float height, std::shared_ptr<Engine::Texture2D> teamTexture,
              std::shared_ptr<Engine::Texture2D> skinTexture, const Engine::TemplatePtr& particleTemplate);

    void OnCreate() override;

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> _renderer;
    Engine::Ref<Engine::SceneObject> _shadow;
    Engine::Ref<Engine::SceneObject> _particles;
};

} // namespace Zorvex::Project
