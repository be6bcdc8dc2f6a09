#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class LightningBeam;
class Texture2D;
}

namespace Zorvex::Project {

class FieldBarrierPylon;

// Two pylons with a lightning beam between them. While it shocks (between a play's start and its
// end) three line casts along the beam each frame shock every flyer they hit.
class FieldBarrier : public Engine::Component {
public:
    static constexpr float RAY_Z_OFFSET = 1.0f;
    static constexpr float RAY_Y_OFFSET = 1.0f;
    static constexpr float OVERLAP_TOLERANCE = 10.0f;
    static constexpr float RAISED_HEIGHT = 15.0f;
    static constexpr float MIN_OBSTACLE_SIZE = 1.0f;
    static constexpr float MAX_OBSTACLE_SIZE = 99.0f;

    bool willShockPlayers = false;

    void SetPylons(FieldBarrierPylon* pylonA, FieldBarrierPylon* pylonB);
    FieldBarrierPylon* PylonA() const;
    FieldBarrierPylon* PylonB() const;
    Engine::LightningBeam* Beam() const;

    // Readies both pylons and makes the beam; nothing unless both pylons are there.
    void Initialize(std::shared_ptr<Engine::Texture2D> playerTexture, std::shared_ptr<Engine::Texture2D> skinTexture,
                    const Engine::TemplatePtr& beamTemplate, const Engine::TemplatePtr& particleTemplate);
    // A barrier closer than 10 along z to `point` moves to 10 behind it.
    void ShiftIfOverlapping(const glm::vec3& point);
    // The three line casts of a frame; answers how many hit a flyer.
    int ShockTest();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void PlaceBeam();

    Engine::Ref<FieldBarrierPylon> _pylonA;
    Engine::Ref<FieldBarrierPylon> _pylonB;
    Engine::Ref<Engine::LightningBeam> _beam;
};

} // namespace Zorvex::Project
