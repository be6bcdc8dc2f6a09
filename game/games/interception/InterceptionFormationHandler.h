#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/RoutineHandler.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Player.h"
#include "game/core/players/Quarterback.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class Component;
class SceneObject;
}

namespace Zorvex::Project {

class Field;

// The eleven computer players around an interception play: six defenders stand on the positions
// of a formation, the offence (four linemen, the quarterback and two receivers) blocks, the
// linebackers go after the quarterback, the right receiver runs to where the pass comes down and
// the player's cornerback shadows him. A plain object held by the interception logic: its player
// and marker references are set in the logic's template, its routines run on the logic.
class InterceptionFormationHandler {
public:
    enum class DefensivePositions {
        LinebackerFarLeft = 0,
        LinebackerLeft = 1,
        LinebackerCentre = 2,
        LinebackerRight = 3,
        LinebackerFarRight = 4,
        CornerbackLeft = 5,
        CornerbackRight = 6,
        ScrimmageFarLeft = 7,
        ScrimmageLeft = 8,
        ScrimmageCentre = 9,
        ScrimmageRight = 10,
        ScrimmageFarRight = 11,
    };
    static constexpr int DefensivePositionCount = 12;
    enum class OffensivePositions {
        ScrimmageFarLeft = 0,
        ScrimmageLeft = 1,
        ScrimmageCentre = 2,
        ScrimmageRight = 3,
        ScrimmageFarRight = 4,
        Quarterback = 5,
    };
    enum class DefensiveFormation { Default = 0, Left = 1, Right = 2, Centre = 3, Deep = 4 };
    static constexpr int FormationCount = 5;

    static constexpr float RUNNER_CHASE_DELAY = 3.5f;
    static constexpr float LINEBACKER_CHASE_YARDAGE_THRESHOLD = 300.0f;
    static constexpr int REQUIRED_DEFENDER_REFERENCES = 6;
    // The scene's random stream the blocks are drawn from.
    static constexpr std::string_view RandomStream = "InterceptionFormation";

    struct DefensivePositionDetails {
        Engine::Ref<Engine::SceneObject> location;
        // What the defender on the spot does when the play starts.
        void (InterceptionFormationHandler::*MotionStartBehaviour)(Player& defender, DefensivePositions spot) = nullptr;
    };
    struct OffensivePriorities {
        Engine::Ref<Player> player;
        std::vector<std::vector<DefensivePositions>> priorities;
    };

    InterceptionFormationHandler();
    ~InterceptionFormationHandler();
    InterceptionFormationHandler(const InterceptionFormationHandler&) = delete;
    InterceptionFormationHandler& operator=(const InterceptionFormationHandler&) = delete;

    // ---- template references ----
    std::vector<Engine::Ref<Player>> _defense;
    Engine::Ref<Cornerback> _cornerBack;
    Engine::Ref<Player> _offenseLeftReceiver, _offenseFarLeft, _offenseLeft, _offenseRight, _offenseFarRight,
        _offenseRightReceiver;
    Engine::Ref<Quarterback> _quarterback;
    // The spots, in DefensivePositions order: linebackers far left to far right, cornerbacks left
    // and right, the line of scrimmage far left to far right.
    std::array<Engine::Ref<Engine::SceneObject>, DefensivePositionCount> markers;

    // Once, from the logic's initialisation: the routine host, the field and the tables.
    void Initialize(Engine::Component& host, Field* field);
    // Before the snap: defender i on the formation's i-th position, as many as there are of both.
    void SetupFormation(DefensiveFormation selectedFormation);
    // At the snap, with the landing point of the pass.
    void BeginPlayMotion(const glm::vec3& throwLocation);
    // After the play: every routine of the formation stopped, everyone idle, no position taken.
    void Reset();

    Engine::Routine GoForTheRunner();
    Engine::Routine UpdateLinebacker(Engine::Ref<Player> linebacker);

    // ---- read by the logic and tests ----
    // A formation's positions in order, each once.
    static std::span<const DefensivePositions> PositionsOf(DefensiveFormation formation);
    // The defender on a position this play, or none.
    Player* DefenderOn(DefensivePositions spot) const;
    // The positions taken this play, in the order they were taken.
    const std::vector<DefensivePositions>& TakenPositions() const { return _takenOrder; }
    const std::vector<Engine::Ref<Player>>& Offense() const { return _offense; }
    int LinebackerRoutineCount() const { return _runningLinebackers; }
    bool IsGoingForTheRunner() const { return _updateGoForRunner && _updateGoForRunner->IsRunningRoutine(); }
    const glm::vec3& TargetLocation() const { return _targetLocation; }

private:
    void LinebackerSpot(Player& defender, DefensivePositions spot);
    void CornerbackSpot(Player& defender, DefensivePositions spot);
    void ScrimmageSpot(Player& defender, DefensivePositions spot);
    Player* Occupant(DefensivePositions spot) const;
    static Player* Nearest(const Player& to, const std::vector<Engine::Ref<Player>>& among);
    void ReceiverArrived();
    float YardLine(const glm::vec3& position) const;

    std::vector<Engine::Ref<Player>> _offense;
    Engine::Ref<Field> _field;
    std::array<DefensiveFormation, FormationCount> _formationOptions{};
    std::array<DefensivePositionDetails, DefensivePositionCount> _defensivePositionMap{};
    std::vector<OffensivePriorities> _offensePriorities;
    glm::vec3 _targetLocation{0.0f};
    Engine::Ref<Engine::Component> _behaviour;
    // Made once and used again every play; the first _runningLinebackers are this play's.
    std::vector<std::unique_ptr<Tandrel::RoutineHandler>> _linebackerRoutines;
    int _runningLinebackers = 0;
    std::unique_ptr<Tandrel::RoutineHandler> _updateGoForRunner;
    // _currentPositionsToPlayer: the defender on each position, and the order positions were taken.
    std::array<Engine::Ref<Player>, DefensivePositionCount> _currentPositionsToPlayer;
    std::vector<DefensivePositions> _takenOrder;
    std::vector<Player*> _candidates;
};

} // namespace Zorvex::Project
