#pragma once

#include <optional>

namespace Zorvex::Project {

// What a game has scored so far, for reports from outside the game.
struct ChallengeScore {
    int score = 0;
    int touchdowns = 0;
    int attempts = 0;  // attempts left
};

// What the game mode needs of a mini-game's controller: set up the game's scene once, right after
// the controller is built (the field, the teams, the HUD and the first play exist when it returns),
// and clean it all up when the mode goes. The games' controller base derives from this.
class IChallengeController {
public:
    virtual ~IChallengeController() = default;

    virtual void SpawnSceneObjects() = 0;
    // Stops the field's music, destroys the field and runs the controller's own clean-up. Once.
    virtual void Dispose() = 0;
    // The game's score record; none before the game has one.
    virtual std::optional<ChallengeScore> Score() const { return std::nullopt; }

protected:
    IChallengeController() = default;
    IChallengeController(const IChallengeController&) = delete;
    IChallengeController& operator=(const IChallengeController&) = delete;
};

} // namespace Zorvex::Project
