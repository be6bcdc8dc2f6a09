#pragma once

#include "game/powers/Superpower.h"

#include "game/data/constants/SuperheroModeDifficulty.h"

#include "engine/core/Ref.h"

#include <array>

namespace Zorvex::Project {

class Player;

// Makes a defender a giant by power level: a bigger figure, a longer reach, a quicker turn and a
// smaller navigation radius; never activated through the button, its state is the figure's size.
class GiantSizePower : public Superpower {
public:
    static constexpr std::array<float, 4> DIFFICULTY_SIZES{2.0f, 2.3f, 2.6f, 3.0f};
    static constexpr std::array<float, 4> DIFFICULTY_RADII_MODIFIERS{0.9f, 0.85f, 0.8f, 0.75f};
    static constexpr std::array<float, 4> DIFFICULTY_RANGE_MODIFIERS{1.25f, 1.5f, 1.75f, 2.0f};
    static constexpr float SUPERSIZE_SECONDS = 0.35f;
    static constexpr float SHRINK_SECONDS = 1.0f;

    void Init() override;
    void SupersizeTarget(SuperheroModeDifficulty level);
    void ShrinkTarget(SuperheroModeDifficulty level);
    Player* Target() const;

private:
    Engine::Ref<Player> _target;
};

} // namespace Zorvex::Project
