/*
 * Declares the modal's widgets, its two challenge records and the flags that carry a result over
 * to the next opening. SetParts supplies the widgets that the other methods fill. A result passes
 * from Init through UpdateChallengeDetails to OnOpening, which plays the intro for it. A new
 * challenge passes through the AnimateChallenge routine instead, and the two slide methods move
 * the panel around it.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Zorvex::Project {
// A forward declaration is enough, since the header only holds and passes shared pointers to it.
class ChallengeGoalData;
}

namespace Zorvex::Project::UI {

// The drive-challenge modal (on "Modals"): in the menu it presents a challenge to play; after such
// a game it tells whether the challenge was completed, rains its coins when it was, and offers a
// replay or a new challenge of the same kind. Opened with Init.
class PlayNowScreen : public Tandrel::View {
public:
    // Outside the menu, Skipped shows the record as an offer instead of a result.
    enum class InnerState : int32_t { Default = 0, Skipped = 1 };

    static constexpr std::string_view GREAT_JOB_TEXT = "GREAT <color=#C7D704ff>JOB!</color>";
    static constexpr std::string_view TRY_AGAIN_TEXT = "TRY AGAIN";
    // The same name starts the timed event in Init and ends it in EndScreenEvent, so the two must
    // stay equal.
    static constexpr std::string_view ScreenEvent = "Screen_GameOver";
    static constexpr std::string_view ClickSound = "Audio/SFX/FTUX_Generic_Button_Click";
    static constexpr std::string_view GreatJobSound = "Audio/SFX/Great_Job";
    // The length of one slide. AnimateChallenge waits 0.5 seconds on the first load before it
    // slides again; a longer slide than that would still be running when the next begins.
    static constexpr float CoverSeconds = 0.4f;

    struct Parts {
        std::shared_ptr<Engine::Sprite> fieldGoalSprite, touchdownSprite, interceptionSprite, driveIcon;
        Engine::Button* closeButton = nullptr;
        Engine::Button* replayButton = nullptr;
        Engine::SceneObject* detailsRect = nullptr;
        Engine::Text* gameTypeText = nullptr;
        Engine::Text* subStatusText = nullptr;
        Engine::Text* challengeText = nullptr;
        Engine::Text* challengeSubText = nullptr;
        Engine::Image* gameTypeIcon = nullptr;
        Engine::SceneObject* succeededIcon = nullptr;
        Engine::SceneObject* failedIcon = nullptr;
        Engine::ParticleSystem* particles = nullptr;
        Engine::Text* gameOverText = nullptr;
        Engine::SceneObject* introContainer = nullptr;
    };
    // Template settings.
    void SetParts(const Parts& parts);

    Engine::Event<void()> OnClose;
    // Read when a record is shown, so a change has to be made before Init.
    InnerState state = InnerState::Default;

    // A goal record: show it (a result outside the menu); none: fetch a new challenge.
    void Init(std::shared_ptr<ChallengeGoalData> data, int32_t score);
    void UpdateChallengeDetails(std::shared_ptr<ChallengeGoalData> goalData, int32_t score);
    void SetupNewChallenge();
    void TransitionInCover();
    void TransitionOutCover();
    void SpawnConfetti();

    void OnCloseClicked();
    void OnReplayClicked();
    void OnPlayClicked();
    void OnSkipPressed() {}

    // "FIELD GOAL", "TOUCHDOWN", "INTERCEPTION", else "MARCH DOWN THE FIELD".
    std::string ChallengeModeName() const;
    std::string ChallengeModeText() const;
    void SetupSubStatusText();

    // Null until a record is shown, and again after an update without one.
    const std::shared_ptr<ChallengeGoalData>& ShownChallenge() const { return _challengeGoalData; }
    float ViewWidth() const { return _viewWidth; }

protected:
    void OnViewCreate() override;
    // The body is empty, so the focus changes passed on to it below have no effect in this class.
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool hasFocus) override { OnEnableInput(hasFocus); }
    void OnOpening() override;

private:
    Engine::Routine AnimateChallenge();
    Engine::Routine PlayIntro();
    void TweenOutFinished() { SetInputEnabled(true); }
    void TweenInFinished();
    std::string EndTransition() const;
    void Rain(int32_t amount);
    void EndScreenEvent(const std::string& navigation) const;

    std::shared_ptr<Engine::Sprite> _fieldGoalSprite, _touchdownSprite, _interceptionSprite, _driveIcon;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _replayButton;
    Engine::Ref<Engine::SceneObject> _detailsRect;
    Engine::Ref<Engine::Text> _gameTypeText, _subStatusText, _challengeText, _challengeSubText;
    Engine::Ref<Engine::Image> _gameTypeIcon;
    Engine::Ref<Engine::SceneObject> _succeededIcon, _failedIcon;
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::Text> _gameOverText;
    Engine::Ref<Engine::SceneObject> _introContainer;
    std::shared_ptr<ChallengeGoalData> _challengeGoalData;
    float _viewWidth = 3500.0f;
    // Set only by an Init with a record; a fetched challenge never replaces it.
    std::shared_ptr<ChallengeGoalData> _previousPlayedChallengeData;
    bool _firstLoad = true;
    // Set by a result and cleared by the next opening.
    bool _isFirstOpen = false;
    bool _spawnConfetti = false;
    // Kept so that SetupNewChallenge can stop the routine it started before.
    Engine::RoutineHandle _animateChallenge;
};

} // namespace Zorvex::Project::UI
