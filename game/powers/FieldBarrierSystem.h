#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/data/constants/SuperheroModeDifficulty.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
class Texture2D;
}

namespace Zorvex::Project {

class FieldBarrier;

// The flight mode's field fixtures: one group of barriers per power level (the chosen one is
// switched on), and the boundary volumes along the field's ends and sides.
class FieldBarrierSystem : public Engine::Component {
public:
    static constexpr int LEVELS = 4;

    void SetLevelBarriers(SuperheroModeDifficulty level, Engine::SceneObject* group);
    void SetEffectTemplates(Engine::TemplatePtr beamTemplate, Engine::TemplatePtr particleTemplate);
    Engine::SceneObject* LevelBarriers(SuperheroModeDifficulty level) const;
    const std::vector<Engine::Ref<FieldBarrier>>& ActiveBarriers() const { return _activeBarriers; }

    // Switches on the level's group and readies its barriers with the defense's textures.
    void SetupForChallengeLevel(std::shared_ptr<Engine::Texture2D> teamTexture,
                                std::shared_ptr<Engine::Texture2D> skinTexture, SuperheroModeDifficulty level);
    void SetBarriersWillShock(bool willShock);
    // Moves every barrier that stands too close to the line of scrimmage.
    void ValidateBarrierPositions(const glm::vec3& lineOfScrimmagePoint);

private:
    std::array<Engine::Ref<Engine::SceneObject>, LEVELS> _levelBarriers{};
    Engine::TemplatePtr _beamFXTemplate;
    Engine::TemplatePtr _particleFXTemplate;
    std::vector<Engine::Ref<FieldBarrier>> _activeBarriers;
};

} // namespace Zorvex::Project
