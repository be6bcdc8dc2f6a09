#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/logic/ChallengeLogic.h"
#include "game/core/plays/RunningPlay.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Image;
}

namespace Zorvex::Tandrel {
class PoolManager;
}

namespace Zorvex::Project {

class FrozenTeammate;
class FrozenTeammateFireballPower;
class FrozenTeammateFireballPowerPickUp;
class PlayNowOverlayView;
class Runningback;
class TimedGame;

// The scene logic of frozen teammate fireball ("Games/FrozenTeammateFireball/FrozenTeammateFireballFormation"):
// the running back steered by the joystick for 60 s after a 3-2-1-GO countdown, waves of teammates
// frozen in ice (eight, then four to seven), at most two fireball pickups on the field (one more
// every 7 s, and one or two with each new wave), and an arrow at the screen's edge toward the
// nearest teammate of the wave while none is on screen.
class FrozenTeammateFireballLogic : public ChallengeLogic<RunningPlay> {
public:
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.15f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 18.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 30.0f;
    static constexpr float GAME_TIME = 60.0f;
    static constexpr float POWERUP_CHECK_TIME = 7.0f;
    static constexpr float DISTANCE_BETWEEN_SPAWNING_TEAMMATES = 10.0f;
    static constexpr float DISTANCE_BETWEEN_SPAWNING_POWERUPS = 15.0f;
    static constexpr int FIRST_WAVE = 8;
    static constexpr int WAVE_MIN = 4;
    static constexpr int WAVE_MAX = 7;
    // A wave this big or bigger brings two pickups.
    static constexpr int TWO_PICKUP_WAVE = 6;
    static constexpr int MAX_POWERUPS = 2;
    static constexpr int TEAMMATE_POOL_SIZE = 25;
    static constexpr int POWERUP_POOL_SIZE = 10;
    static constexpr float TEAMMATE_HEIGHT = 0.1f;
    static constexpr float POWERUP_HEIGHT = 1.5f;
    static constexpr int FIRST_TEAMMATE_X = 15;
    static constexpr int FIRST_TEAMMATE_Z = 20;
    static constexpr int SPAWN_X_STEP = 25;
    static constexpr float SPAWN_X_LIMIT = 35.0f;
    static constexpr int TEAMMATE_Z_MIN = 5;
    static constexpr int TEAMMATE_Z_MAX = 25;
    static constexpr int POWERUP_Z_MIN = 15;
    static constexpr int POWERUP_Z_MAX = 20;
    // The arrow's drawing points right, the Part's arrow down: its turn is a quarter less.
    static constexpr float ARROW_DRAWING_TURN = -90.0f;
    static constexpr std::string_view RANDOM_STREAM = "FrozenTeammateFireball";

    Engine::Event<void()> OnTeammateFreed;
    Engine::Event<void()> OnWaveCleared;

    // Set in the template.
    Engine::Ref<Runningback> _runningback;
    // The HUD's off-screen arrow, handed over by the controller.
    Engine::Ref<Engine::Image> FrozenTeammateArrow;

    FrozenTeammateFireballLogic();
    ~FrozenTeammateFireballLogic() override;

    Runningback* GetRunningback() const;
    FrozenTeammateFireballPower* Power() const;
    TimedGame* Timer() const { return _timer.get(); }
    float GameTimer() const;
    int NumberOfPowerUps() const { return _numberOfPowerups; }
    int NumberOfFrozenTeammates() const { return _numberOfFrozenTeammates; }
    int NumberOfFreedTeammates() const { return _numberOfFreedTeammates; }
    const std::vector<Engine::Ref<FrozenTeammate>>& FrozenTeammates() const { return _frozenTeammates; }
    const std::vector<Engine::Ref<FrozenTeammateFireballPowerPickUp>>& PowerUps() const { return _powerUps; }
    const glm::vec3& MidTeammateSpawnLocation() const { return _midTeammateSpawnLocation; }
    Tandrel::PoolManager* TeammatePool() const;
    Tandrel::PoolManager* PowerUpPool() const;

    void StartCountdown(PlayNowOverlayView* playOverlay);
    void StartTimer();
    // A wave of `numberOfTeammates`; its size is the number the pool could place.
    void SpawnFrozenTeammates(int numberOfTeammates);
    glm::vec3 GetSpawnPositionFrozenTeammate(const glm::vec3& midPosition, bool spawnTopField, float distance) const;
    bool IsLocationSafeForFrozenTeammate(const glm::vec3& position, float distance) const;
    void TeammateFreed(FrozenTeammate* teammate);
    void TeammateVanished(FrozenTeammate* teammate);
    // Refused whole when it would make more than two; counts only the pickups placed.
    void SpawnPowerupPickup(int amount);
    glm::vec3 GetSpawnPositionPowerUp(bool spawnTopField, float distance) const;
    bool IsLocationSafeForPowerUp(const glm::vec3& position, float distance) const;
    void PowerupPickedUp(FrozenTeammateFireballPowerPickUp* powerUp);
    void SetupOnScreenIndicator();
    bool AreTeammatesOnScreen() const;
    void CheckIndicator();
    void ShowIndicatorOnTarget(const glm::vec3& target);
    // The screen point of `worldPos`, brought just in front of the camera when it lies behind it.
    static glm::vec3 WorldToScreenPointProjected(const Engine::Camera& camera, const glm::vec3& worldPos);
    void ResetFrozenArrowAlpha();
    bool IsArrowShown() const;
    void EndGame();
    void CreatePool();
    void ResetPowerups();
    void ResetFormationHandler();

    std::shared_ptr<RunningPlay> SetupPlay() override;
    void UpdateReadyState() override;
    void UpdateInProgressState() override;
    void LocalInitialize() override;
    void ToggleDiegeticScoreText(int score) override;

private:
    void OnGo();
    void OnClockTick(float dt);
    void PlaceCamera();
    void PlaceTeammate(FrozenTeammate& teammate, const glm::vec3& localPosition);

    std::unique_ptr<TimedGame> _timer;
    Engine::Ref<FrozenTeammateFireballPower> _power;
    Engine::Ref<Tandrel::PoolManager> _frozenTeammatePool;
    Engine::Ref<Tandrel::PoolManager> _powerUpPickupPool;
    std::vector<Engine::Ref<FrozenTeammate>> _frozenTeammates;
    std::vector<Engine::Ref<FrozenTeammate>> _allTeammates;
    std::vector<Engine::Ref<FrozenTeammateFireballPowerPickUp>> _powerUps;
    int _numberOfFrozenTeammates = 0;
    int _numberOfFreedTeammates = 0;
    int _numberOfPowerups = 0;
    // A wave the pool could not place at all, placed when a teammate comes back to it.
    int _pendingWave = 0;
    glm::vec3 _midTeammateSpawnLocation{0.0f};
    float _pickupTimer = POWERUP_CHECK_TIME;
    Engine::Ref<Engine::Camera> _mainCamera;
    glm::vec2 _buttonSize{0.0f};
    glm::vec2 _minXY{0.0f};
    glm::vec2 _maxXY{0.0f};
    bool _gameOver = false;
};

} // namespace Zorvex::Project
