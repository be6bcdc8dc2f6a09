#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RaycastResult.h"
#include "game/core/cameras/LogicCamera.h"
#include "game/core/logic/GameState.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
class LineRenderer;
class Scene;
class SceneObject;
class Transform;
}

namespace Zorvex::Tandrel {
class RoutineHandler;
}

namespace Zorvex::Project {

class Ball;
class ChallengeGoalData;
class FactoryBridge;
class Field;
class Play;
class Player;

// What every game's scene logic shares, whatever its play kind: the per-play state machine run from
// the per-frame step, the factory's default start, the ball's initial pose, the players' dressing at
// initialisation, and the camera work (placement behind a target, the intro fly-through, the
// pan-around after a touchdown, the shake after a tackle). The logic sits at the root of the game's
// formation template; ChallengeLogic<T> adds the play kind. HUD, powers and field code hold this
// base.
class ChallengeLogicBase : public Engine::Component {
public:
    static constexpr std::string_view GAMEPLAY_UI_ELEMENT_TAGNAME = "GameplayUI";
    static constexpr float CAMERA_PAN_ANGULAR_ROTATION_SPEED = LogicCamera::PAN_ANGULAR_ROTATION_SPEED;
    static constexpr float CAMERA_PAN_TO_OBJECT_TIME = LogicCamera::PAN_TO_OBJECT_TIME;
    static constexpr float CAMERA_SHAKE_INTERVAL = 0.1f;
    static constexpr float CAMERA_SHAKE_INITIAL_FACTOR = 2.0f;
    static constexpr float CAMERA_SHAKE_DEGRADATION = 0.4f;
    static constexpr int MIN_FIELD_POSITION = 0;
    static constexpr int MAX_FIELD_POSITION = 100;
    static constexpr float RAY_CAST_DISTANCE = 100.0f;
    static constexpr int RAY_CAST_LAYER = 8192;
    // The usual camera placement of the field games: behind the carrier by this fraction of the
    // inner field's length, this high above the field's middle, pitched down this many degrees.
    static constexpr float CAMERA_Z_OFFSET = 0.15f;
    static constexpr float PASSING_CAMERA_Z_OFFSET = 0.13f;
    static constexpr float CAMERA_HEIGHT = 18.0f;
    static constexpr float CAMERA_X_ROTATION = 30.0f;
    // The delay before the fly-through starts moving.
    static constexpr float CAMERA_INTRO_DELAY = 1.0f;

    ChallengeLogicBase();
    ~ChallengeLogicBase() override;

    // ---- template settings ----
    void SetBallObject(Engine::SceneObject* ballObject);
    Engine::SceneObject* ballObject() const;
    void SetPlayers(std::vector<Engine::Ref<Player>> players) { _players = std::move(players); }
    const std::vector<Engine::Ref<Player>>& Players() const { return _players; }

    // ---- state ----
    Field* field() const;
    ChallengeGoalData* challengeGoalData() const { return _challengeGoalData.get(); }
    const std::shared_ptr<ChallengeGoalData>& sharedGoalData() const { return _challengeGoalData; }
    bool drive() const { return _drive; }
    Ball* ball() const;
    GameState state() const { return _state; }
    void SetState(GameState state) { _state = state; }
    // The blue line across the field at the current start yard; the games make it in SetupPlay.
    Engine::LineRenderer* lineOfScrimmage() const;
    void SetLineOfScrimmage(Engine::LineRenderer* line);
    // The factory seen without its play kind; none before Initialize.
    FactoryBridge* factoryBridge() const { return _factory; }
    // The play in progress seen without its kind.
    virtual Play* currentAnyPlay() const = 0;

    bool isGameplayInProgress() const { return _isGameplayInProgress; }
    // Raises OnIsGameplayInProgressChanged with the previous value when the value changes.
    void SetIsGameplayInProgress(bool inProgress);

    // ---- per-play operations ----
    // Makes and places the next play.
    virtual Play* SetupAnyPlay() = 0;
    // State Ready: the game waits for the snap.
    virtual void StartPlay();
    // Puts the ball back under the logic at its initial pose with its trails off, resets every
    // player and stops the pan-around.
    virtual void ResetInitialState();
    // The factory's default start, clamped to MIN_FIELD_POSITION..MAX_FIELD_POSITION.
    virtual void ChangeStartingLocation(int newYardage);
    virtual void ShiftStartingLocation(int difference);
    // The factory's Reset.
    virtual void Reset();
    // Raises OnIntroFinished once, then drops its subscribers.
    virtual void GameIntroFinished();
    virtual void GameOutroFinished();
    virtual void DisableCameraObjectRelativeMovement();
    // Games show the floating score over their ball carrier; nothing here.
    virtual void ToggleDiegeticScoreText(int score);

    // True when the screen point lies on a UI element that is not tagged "GameplayUI".
    bool PointIsOverUIButton(glm::vec2 position);
    // The same test for any scene component that reads presses (the tutorials'), with its own
    // buffer for the hits.
    static bool PointIsOverUIButton(Engine::Scene& scene, glm::vec2 position, std::vector<Engine::RaycastResult>& hits);
    void SetForcedCameraOffset(float x, float y, float z) { _cameraOffset = {x, y, z}; }
    const glm::vec3& forcedCameraOffset() const { return _cameraOffset; }
    void SetBallVisible(bool isVisible);

    // ---- camera ----
    // (Re)starts the decaying shake.
    void TriggerCameraShake();
    const glm::vec3& currentShakeVector() const { return _currentShakeVector; }
    bool IsCameraShaking() const;
    // Places the main camera behind the target (see the constants above); stops a pan-around.
    void SetCameraRelativeToObject(const Engine::Transform& camTarget, float zOffset, float cameraHeight,
                                   float xCameraRotation);
    // The base placement, without the forced offset and the shake.
    glm::vec3 CameraPositionBehind(const glm::vec3& target, float zOffset, float cameraHeight) const;
    static glm::quat CameraRotationFor(float xCameraRotation);
    // The intro fly-through to the placement behind the target; false (and the intro counted as
    // finished) without a fly-through in the scene.
    bool StartCameraIntro(const Engine::Transform& camTarget, float zOffset, float cameraHeight, float xCameraRotation);
    bool StartCameraIntro(const glm::vec3& position, const glm::quat& rotation);
    // True while the intro waits for the stadium screen's how-to-play pictures to be skipped.
    bool IsIntroWaitingForTutorial() const { return _introWaitingForTutorial; }
    // The pan-around the target's current position after a touchdown.
    void SetCameraToPanTowardsObject(const Engine::Transform& camTarget);
    bool IsCameraPanning() const;

    // ---- events ----
    Engine::Event<void()> OnBallSnapped;
    Engine::Event<void(bool previous)> OnIsGameplayInProgressChanged;
    Engine::Event<void()> OnIntroFinished;
    Engine::Event<void()> OnOutroFinished;

    // ---- engine hooks ----
    void OnUpdate() override;
    void OnDestroy() override;

protected:
    // Wires the field, factory, goal record and drive flag, runs LocalInitialize, dresses the
    // players and deactivates the logic (the controller activates it).
    void InitializeBase(Field* newField, FactoryBridge* factory, std::shared_ptr<ChallengeGoalData> newData,
                        bool isDrive);
    // Forgets the factory (the template's owner of it destroys it).
    void ForgetFactory() { _factory = nullptr; }

    // The game's own initialisation.
    virtual void LocalInitialize() = 0;
    virtual void UpdateReadyState() = 0;
    virtual void UpdateInProgressState() = 0;

    Engine::Camera* MainCamera() const;

private:
    Engine::Routine ShakeRoutine();
    void StartIntroMovement(const glm::vec3& position, const glm::quat& rotation);
    void OnTutorialFinished();

    Engine::Ref<Engine::SceneObject> _ballObject;
    std::vector<Engine::Ref<Player>> _players;
    glm::vec3 _initialBallPosition{0.0f};
    glm::quat _initialBallRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The placement behind a target and the pan-around.
    LogicCamera _camera{*this};
    glm::vec3 _currentShakeVector{0.0f};
    std::unique_ptr<Tandrel::RoutineHandler> _cameraShakeHandler;
    bool _isGameplayInProgress = false;
    Engine::Ref<Ball> _ball;
    Engine::Ref<Engine::LineRenderer> _lineOfScrimmage;
    GameState _state = GameState::Intro;
    std::vector<Engine::RaycastResult> _uiHits;
    FactoryBridge* _factory = nullptr;
    Engine::Ref<Field> _field;
    std::shared_ptr<ChallengeGoalData> _challengeGoalData;
    bool _drive = false;
    glm::vec3 _cameraOffset{0.0f};
    // The intro's end pose while it waits for the stadium screen's how-to-play pictures.
    glm::vec3 _pendingIntroPosition{0.0f};
    glm::quat _pendingIntroRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _introWaitingForTutorial = false;
};

} // namespace Zorvex::Project
