#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/data/records/LeaderboardDataWrapper.h"
#include "game/ui/flow/ChallengeLook.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project::UI {

// The modal that ends a practice game: the game's title, a new-best or great-job banner with the
// score and the best, the player's place on the game's board, and exit (back to the arcade), play
// again (40 coins, the same game again) and leaderboard (the board modal above this one).
class GameOverScreen final : public Tandrel::View {
public:
    static constexpr std::string_view GREAT_JOB_TEXT = "GREAT <color=#C7D704ff>JOB!</color>";
    static constexpr std::string_view HIGH_SCORE_TEXT =
        "<color=#C7D704ff>NEW</color> HIGH <color=#C7D704ff>SCORE!</color>";
    static constexpr std::string_view GreatJobSound = "Audio/SFX/Great_Job";
    // The best to beat when there is none yet.
    static constexpr std::string_view NoBestText = "-";
    static constexpr std::string_view TimedEvent = "Screen_GameOver";
    static constexpr int32_t PlayAgainReward = 40;

    // How a game's HUD ends a game: for a goal record that is not a super-power activity, pushes
    // the modal on "Modals" and fills it with the score and the best as it stood before this game
    // (-1 for none). Answers the modal, or none when no modal opens (a super-power activity, or
    // no stack or template) and the HUD quits instead.
    static GameOverScreen* ShowGameOverButtons(const ChallengeGoalData& data, int32_t score, int32_t previousHighScore);

    // Template settings.
    struct Elements {
        Engine::Image* gameModeIcon = nullptr;
        Engine::Text* gameModeText = nullptr;
        Engine::Image* background = nullptr;
        Engine::Image* divider = nullptr;
        Engine::SceneObject* highScoreObject = nullptr;
        Engine::Text* highScoreText = nullptr;
        Engine::Text* highScoreRankText = nullptr;
        Engine::SceneObject* regularScoreObject = nullptr;
        Engine::Text* oldScoreText = nullptr;
        Engine::Text* scoreText = nullptr;
        Engine::Text* leaderBoardPositionText = nullptr;
        Engine::Button* playAgainButton = nullptr;
        Engine::Button* leaderboardButton = nullptr;
        Engine::Button* exitButton = nullptr;
        Engine::SceneObject* introMomentObject = nullptr;
        Engine::Text* introMomentText = nullptr;
        Engine::ParticleSystem* particles = nullptr;
        Engine::RectTransform* title = nullptr;
    };
    void SetElements(const Elements& elements);
    void SetIcons(ChallengeLook::Icons icons) { _icons = std::move(icons); }

    bool IsHighScoreGame() const { return _isHighScoreGame; }
    int32_t HighScore() const { return _highScore; }
    int32_t CurrentScore() const { return _currentScore; }

    void SetupChallengeMode();
    void GetLeaderboardRank(const Vimble::LeaderboardDataWrapper& wrapper);
    void OnExitPressed();
    void OnPlayAgainPressed();
    void OnLeaderboardPress();
    void OnLeaderboardClosed(Tandrel::View& view);
    void SpawnConfetti();

    // The buttons take taps only while the modal does.
    void OnViewCreate() override { OnEnableInput(InputEnabled()); }
    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool /*hasFocus*/) override {}
    void OnOpening() override;
    void OnClosing() override;
    void OnViewDestroy() override;

private:
    void Initialize(const ChallengeGoalData& data, int32_t score, int32_t previousHighScore);
    Engine::Routine OverrideAnimation();
    // Switches input off and answers true when the tap may act.
    bool TakeTap();
    void EndTimedEvent(std::string_view navigation);

    Engine::Ref<Engine::Image> _gameModeIcon;
    Engine::Ref<Engine::Text> _gameModeText;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _divider;
    Engine::Ref<Engine::SceneObject> _highScoreObject;
    Engine::Ref<Engine::Text> _highScoreText;
    Engine::Ref<Engine::Text> _highScoreRankText;
    Engine::Ref<Engine::SceneObject> _regularScoreObject;
    Engine::Ref<Engine::Text> _oldScoreText;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Text> _leaderBoardPositionText;
    Engine::Ref<Engine::Button> _playAgainButton;
    Engine::Ref<Engine::Button> _leaderboardButton;
    Engine::Ref<Engine::Button> _exitButton;
    ChallengeLook::Icons _icons;
    Engine::Ref<Engine::SceneObject> _introMomentObject;
    Engine::Ref<Engine::Text> _introMomentText;
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::RectTransform> _title;

    int32_t _highScore = 0;
    int32_t _currentScore = 0;
    std::shared_ptr<ChallengeGoalData> _data;
    bool _isHighScoreGame = false;
    bool _isFirstOpen = true;
    bool _subscribedToBoards = false;
};

} // namespace Zorvex::Project::UI
