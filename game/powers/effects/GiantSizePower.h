#pragma once

#include "game/powers/Superpower.h"

#include "game/data/constants/SuperheroModeDifficulty.h"

#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <array>

namespace Zorvex::Project {

class Player;

// Makes a defender a giant by power level: a bigger figure, a longer reach, a quicker turn and a
// smaller navigation radius; never activated through the button, its state is the figure's size.
// A giant made again is made from the player as he was, not from the giant he already is.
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
    // The figure's size, turn rate, reach and navigation radius back as they were before the giant
    // was made, at once; a value someone else has set since stays.
    void Restore();
    Player* Target() const;
    bool IsSupersized() const { return _supersized; }

    void OnDestroy() override;

private:
    // What the player had before, and what this power gave him.
    struct Kept {
        float before = 0.0f;
        float given = 0.0f;
    };

    Engine::Ref<Player> _target;
    bool _supersized = false;
    glm::vec3 _figureScale{1.0f};
    Kept _turnRate;
    Kept _reach;
    Kept _radius;
};

} // namespace Zorvex::Project
