#pragma once

#include "engine/core/Color.h"
#include "game/data/constants/UserDefines.h"

#include <memory>
#include <string_view>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}

namespace Zorvex::Project::UI {

// The title, colour and icon of a practice game, shared by the game-over and leaderboard modals.
// Types without a look of their own (the drive, weekly games, the tutorial) are titled "DRIVE"
// and keep the template's colours and icon.
class ChallengeLook {
public:
    static constexpr Engine::Color RunningBackHeroColor{2 / 255.0f, 134 / 255.0f, 189 / 255.0f, 1.0f};
    static constexpr Engine::Color PerfectPasserColor{253 / 255.0f, 77 / 255.0f, 81 / 255.0f, 1.0f};
    static constexpr Engine::Color FieldGoalChallengeColor{0.0f, 191 / 255.0f, 105 / 255.0f, 1.0f};
    static constexpr Engine::Color InsaneInterceptionColor{48 / 255.0f, 194 / 255.0f, 195 / 255.0f, 1.0f};
    static constexpr Engine::Color PrecisionPassingColor{219 / 255.0f, 56 / 255.0f, 141 / 255.0f, 1.0f};
    static constexpr Engine::Color BestHandsColor{89 / 255.0f, 119 / 255.0f, 252 / 255.0f, 1.0f};

    // The six icons, in the order of the types Kicking, Throwing, Running, ThrowingAccuracy,
    // Catching, Interception; each may be none.
    struct Icons {
        std::shared_ptr<Engine::Sprite> fieldGoal, perfectPasser, runningBackHero, precisionPassing, bestHands,
            insaneInterception;
    };

    static std::string_view Title(ChallengeType type);
    // The game's colour; none for types that keep the template's.
    static const Engine::Color* ColorOf(ChallengeType type);
    static std::shared_ptr<Engine::Sprite> IconOf(ChallengeType type, const Icons& icons);
    // The title plate's width: 52 per character of the title plus 200.
    static int TitleWidth(std::string_view title) { return static_cast<int>(title.size()) * 52 + 200; }

    // Writes the title, colours the given images, sets the icon (when there is one) and sizes the
    // plate, each element only when present.
    static void Apply(ChallengeType type, const Icons& icons, Engine::Text* title, Engine::Image* icon,
                      Engine::Image* background, Engine::Image* divider, Engine::RectTransform* plate);
};

} // namespace Zorvex::Project::UI
