#pragma once

#include "game/core/controller/ChallengeController.h"
#include "game/core/plays/FactoryBridge.h"
#include "game/core/plays/KickingFactory.h"
#include "game/core/plays/RunningFactory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <memory>
#include <span>
#include <string_view>

namespace Zorvex::Project {

// What one weekly game is to the frame: a row of the games' table. Every weekly controller hands
// its row to WeeklyController; the steps a game replaces are its own overrides.
struct WeeklyGameValues {
    using TutorialType = UI::TutorialOverlay::TutorialType;
    using FactoryMaker = std::unique_ptr<FactoryBridge> (*)();
    // What the frame does with the HUD's power button while loading: the goal's power (the button
    // shown exactly when the goal gives the player's team one, with the game's icons), off, or left
    // as the HUD built it.
    enum class PowerButtonStep { FromGoal, Off, Untouched };

    static constexpr std::string_view PlayNowOverlay = AssetPaths::Game::General::PlayNowOverlay;
    // Ten weekly games (and quick passing) share the one flag.
    static constexpr std::string_view SharedTutorialFlag = UserDefines::Keys::PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL;
    static constexpr float RESULTS_MODAL_DELAY = 2.0f;

    // A running factory starting new series at `Yard`.
    template <int Yard>
    static std::unique_ptr<FactoryBridge> RunningFrom() {
        return std::make_unique<RunningFactory>(Yard);
    }
    static std::unique_ptr<FactoryBridge> Kicking() { return std::make_unique<KickingFactory>(); }

    // The game's challenge type (a restart without a goal record falls back to it).
    ChallengeType type = ChallengeType::Running;
    // Instantiated as the logic: the logic component sits on its root.
    std::string_view formationTemplate;
    std::string_view overlayTemplate = PlayNowOverlay;
    std::string_view fieldTemplate = ChallengeController::FieldTemplate;
    // The play factory the logic is initialised with; none for a game that makes its own.
    FactoryMaker factory = nullptr;
    TutorialType tutorialType = TutorialType::Running;
    std::string_view tutorialFlag = SharedTutorialFlag;
    std::span<const std::string_view> tutorialPictures;
    // Whether showing the pictures also writes "Show tutorial" to the log.
    bool logsShowTutorial = false;
    // The icons of the power button and the power its runner carries; NONE for a game without.
    PowerupType power = PowerupType::NONE;
    std::string_view playedBeforeKey;
    std::string_view gameOverEvent;
    // Seconds from a play's result to PlayComplete.
    float resultsDelay = RESULTS_MODAL_DELAY;

    // ---- departures that are only values ----
    // For Attempts goals: each new series starts at 10 + 10 x touchdowns.
    bool startYardStep = true;
    // The joystick shown for each play.
    bool joystick = true;
    PowerButtonStep powerButton = PowerButtonStep::FromGoal;
    ChallengeController::LogicActivation logicActivation = ChallengeController::LogicActivation::Activate;
    ChallengeController::AttemptsTracking attemptsTracking = ChallengeController::AttemptsTracking::Tracked;
};

} // namespace Zorvex::Project
