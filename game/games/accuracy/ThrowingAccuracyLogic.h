#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/props/PullbackArrow.h"
#include "game/games/throwing/routes/ThrowingPlay.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class SceneObject;
}

namespace Zorvex::Project {

class Ball;
class DiegeticScoreText;
class ObjectTrajectory;
class Quarterback;
class TargetFactory;

// The scene logic of the target game, on "Games/ThrowingAccuracy/ThrowingAccuracyFormation": the
// quarterback behind a line at world depth 34 throws ball after ball at the bullseye targets of
// its TargetFactory, aiming by pulling back from him (four times the drag, the other way). Each
// ball is scored where it lands, so several can be in the air at once. The game is one long play
// without plays: the controller counts the attempts and ends it.
class ThrowingAccuracyLogic : public ChallengeLogic<ThrowingPlay> {
public:
    static constexpr float LINE_OF_SCRIMMAGE_DEPTH = 34.0f;
    static constexpr glm::vec3 CAMERA_POSITION{0.0f, 29.0f, -6.0f};
    static constexpr glm::vec3 CAMERA_ANGLES{32.0f, 0.0f, 0.0f};
    static constexpr float THROWN_INDICATOR_GROUND_Y_OFFSET = 0.2f;
    static constexpr int MAX_TARGETS = 5;
    static constexpr int STARTING_DIFFICULTY = 1;
    static constexpr std::string_view ARROW_ANIMATION_PARAMETER = PullbackArrow::ANIMATION_PARAMETER;
    static constexpr std::string_view ThrowTargetTemplate = "Games/ThrowingAccuracy/ThrowingAccuracyTarget";
    // Balls made up front; more only when that many are in the air at once.
    static constexpr int BALL_POOL = 6;

    // Set in the template.
    Engine::Ref<Quarterback> _quarterback;
    Engine::Ref<Engine::Animator> _pullbackArrow;
    // The targets' template; "Games/ThrowingAccuracy/BullseyeTarget" when none is set.
    Engine::TemplatePtr _targetTemplate;
    // The balls' template; "Games/Ball" when none is set.
    Engine::TemplatePtr _ballTemplate;
    // The floating score text over a hit; found among the logic's children when not set.
    Engine::Ref<DiegeticScoreText> _diegeticText;

    // Mirrors the scoring record's multiplier (the controller sets it).
    int multiplier = 1;
    bool isBonusModeActive = false;

    // A ball left the quarterback's hand; a ball landed with the points of the target it hit (0
    // for a miss); a target went unhit.
    Engine::Event<void()> OnBallThrown;
    Engine::Event<void(int)> OnBallLanded;
    Engine::Event<void()> OnReceiverExpired;

    ThrowingAccuracyLogic();
    ~ThrowingAccuracyLogic() override;

    // The game has no plays: logged, and none.
    std::shared_ptr<ThrowingPlay> SetupPlay() override;
    // The targets start coming, and the logic waits for the first press.
    void StartPlay() override;
    void Reset() override;
    void LocalInitialize() override;
    void ToggleDiegeticScoreText(int score) override;

    // The set-up before the game: targets cleared, the logic on its line, the camera, the line.
    void Setup();
    // The end of the game: the whistle, the crowd, the targets gone and no aim shown.
    void PlayComplete(bool wasThrowSuccessful);
    void SetSuccessAnimation();

    bool controlEnabled() const { return _controlEnabled; }
    void ToggleControl(bool enabled) { _controlEnabled = enabled; }
    bool isBallInQBHand() const { return _isBallInQBHand; }
    glm::vec3 quarterBackPosition() const;
    TargetFactory* targetFactory() const;
    Engine::SceneObject* ThrowTargetIndicator() const { return _throwTargetIndicator.Get(); }
    // The balls in play, in order of throwing; the last is the one in the quarterback's hand.
    const std::vector<Engine::Ref<Engine::SceneObject>>& BallsInPlay() const { return _balls; }
    int BallsInFlight() const;

    void OnDisable() override;

protected:
    void UpdateReadyState() override;
    void UpdateInProgressState() override;

private:
    void SpawnABall();
    void BeginThrowInput();
    void HandleOngoingInput();
    void HandleInputRelease();
    void OnBallDestinationReached(ObjectTrajectory& path);
    void NotifyReceiverExpired();
    // A ball back in the pool, out of sight.
    void PutAway(Engine::SceneObject& ballObject);
    Engine::SceneObject* TakeBall();

    Engine::Ref<TargetFactory> _targetFactory;
    Engine::Ref<Engine::SceneObject> _throwTargetIndicator;
    glm::vec3 _throwStartPosition{0.0f};
    bool _controlEnabled = false;
    bool _isBallInQBHand = false;
    std::vector<Engine::Ref<Engine::SceneObject>> _balls;
    std::vector<Engine::Ref<Engine::SceneObject>> _spareBalls;
    bool _expirySubscribed = false;
};

} // namespace Zorvex::Project
