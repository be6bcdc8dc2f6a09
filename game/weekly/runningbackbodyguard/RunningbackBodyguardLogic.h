#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/games/RunningPlayLogic.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardSpawner.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

class RunningbackBodyguardOpponent;
class RunningbackBodyguardSwipeControls;

// The running-back bodyguard game's play ("Games/RunningbackBodyguard/RunningbackBodyguardFormation"):
// the run play's set-up and end without a defensive formation. A tap or click anywhere but on a
// button snaps; the runner and his fullback then run straight up the field at 7 units a second
// while the spawner sends defenders from the sides, faster and more often as the difficulty clock
// runs (0 to 50 s over the game, 10 s back at a tackle, 3 s on at a touchdown). A swipe sends the
// fullback out to that side for 0.5 s and knocks down every defender of that side in reach
// (OnHit each); a defender whose charge ends tackles the runner.
class RunningbackBodyguardLogic : public RunningPlayLogic {
public:
    using EnemySide = RunningbackBodyguardSpawner::EnemySide;

    static constexpr float RUNNING_BACK_SPEED = 7.0f;
    static constexpr float PLAYER_TACKLE_COOLDOWN = 0.5f;
    static constexpr float PLAYER_TACKLE_OUT_TIME = PLAYER_TACKLE_COOLDOWN * 0.25f;
    static constexpr float PLAYER_TACKLE_IN_TIME = PLAYER_TACKLE_COOLDOWN - PLAYER_TACKLE_OUT_TIME;
    static constexpr float DEFAULT_CAMERA_POSITION_Z_OFFSET = 0.05f;
    static constexpr float DEFAULT_CAMERA_HEIGHT = 6.0f;
    static constexpr float DEFAULT_CAMERA_ROTATION = 10.0f;
    static constexpr float TACKLED_TIME_MODIFIER = -10.0f;
    static constexpr float TOUCHDOWN_TIME_MODIFIER = 3.0f;
    static constexpr float MAX_TIME_DIFFICULTY = 50.0f;
    // How far the fullback steps out: the runner's speed times the out time, three times over.
    static constexpr float PUSH_DISTANCE = RUNNING_BACK_SPEED * PLAYER_TACKLE_OUT_TIME * 3.0f;
    // Defenders on the field of one side at once, at most (the spawner's pool).
    static constexpr size_t MaxDefendersASide = RunningbackBodyguardSpawner::POOL_SIZE;

    Engine::Event<void()> OnHit;
    Engine::Event<void()> FirstPlayerInBounds;
    Engine::Event<void()> Swipe;

    RunningbackBodyguardLogic();
    ~RunningbackBodyguardLogic() override;

    // Template settings.
    void SetFullback(Player* fullback);
    void SetSpawner(RunningbackBodyguardSpawner* spawner);
    void SetSwipeControls(RunningbackBodyguardSwipeControls* controls);
    void SetIndicator(Engine::SceneObject* indicator);
    Player* Fullback() const;
    RunningbackBodyguardSpawner* Spawner() const;
    RunningbackBodyguardSwipeControls* SwipeControls() const;
    Engine::SceneObject* Indicator() const;

    bool CanBlock() const { return _canBlock; }
    bool IsPlayOver() const { return _playOver; }
    float InGameTime() const { return _inGameTime; }
    int PlayersInBounds() const { return _playersInBounds; }
    const std::vector<Engine::Ref<RunningbackBodyguardOpponent>>& DefendersLeft() const { return _defensivePlayersLeft; }
    const std::vector<Engine::Ref<RunningbackBodyguardOpponent>>& DefendersRight() const { return _defensivePlayersRight; }

    // The difficulty for a clock of `seconds`: clamp01(((seconds - 20) x 0.03)^3 + 0.2).
    static float DifficultyAt(float seconds);
    // A difficulty as the analytics tell it: "0" below 0.05, "1" above 0.95, else "0." and the
    // tenth rounded (halves to even).
    static std::string DifficultyString(float difficulty);
    std::string DifficultyString() const;

    void ModifyTime(float value);
    // The end of the play's action: no more defenders, nobody in reach.
    void PlayOver();

    void OnSwipeLeft() { OnSwipe(EnemySide::Left); }
    void OnSwipeRight() { OnSwipe(EnemySide::Right); }
    void OnOpponentSpawned(RunningbackBodyguardOpponent* opponent, EnemySide side);
    void PlayerInBounds();
    // A defender no longer in reach; only one that came into reach (raised InBounds) leaves it.
    void PlayerOutOfBounds(const RunningbackBodyguardOpponent& opponent);

    void UpdateReadyState() override;
    void UpdateInProgressState() override;
    void OnRunningbackTackled() override;

protected:
    void OnPlayersDetermined() override;
    void OnSnapped() override;
    void BeforeEndOfPlay() override;

private:
    void OnSwipe(EnemySide side);
    Engine::Routine HitRoutine(float direction);
    void RecallDefenders();

    Engine::Ref<Player> _fullback;
    Engine::Ref<RunningbackBodyguardSpawner> _spawner;
    Engine::Ref<RunningbackBodyguardSwipeControls> _swipeControls;
    Engine::Ref<Engine::SceneObject> _indicator;
    std::unique_ptr<Tandrel::RoutineHandler> _hitRoutine;
    std::vector<Engine::Ref<RunningbackBodyguardOpponent>> _defensivePlayersLeft;
    std::vector<Engine::Ref<RunningbackBodyguardOpponent>> _defensivePlayersRight;
    float _inGameTime = 0.0f;
    int _playersInBounds = 0;
    bool _canBlock = true;
    bool _playOver = false;
    bool _firstPlayer = true;
};

} // namespace Zorvex::Project
