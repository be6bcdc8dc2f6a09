#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/RoutineHandler.h"
#include "game/core/players/Player.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Component;
class SceneObject;
}

namespace Zorvex::Project {

class Field;
class RunningPlay;

// The defence and blocking of a running play. Before the snap it lines seven defenders up on one of
// five formations; at the snap it grades every player from the play's thresholds, gives each defender
// the behaviour of his spot (linebackers shadow the runner until he comes close, cornerbacks chase
// him, linemen block the lineman opposite) and each offensive player a defender to block; 3.5 s later
// the whole defence goes for the runner. A plain object held by the running-family logics: the player
// and spot references are set on the logic's formation template, the routines run on the logic.
class RunFormationHandler {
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
    static constexpr int OffensivePositionCount = 6;
    enum class DefensiveFormation { Default = 0, Left = 1, Right = 2, Centre = 3, Deep = 4 };
    static constexpr int FormationCount = 5;

    static constexpr float RUNNER_CHASE_DELAY = 3.5f;
    static constexpr float LINEBACKER_CHASE_YARDAGE_THRESHOLD = 10.0f;
    static constexpr int REQUIRED_DEFENDER_REFERENCES = 7;

    struct DefensivePositionDetails {
        Engine::Ref<Engine::SceneObject> location;
        // What the defender standing on the spot does at the snap.
        void (RunFormationHandler::*MotionStartBehaviour)(Player& defender, DefensivePositions spot) = nullptr;
    };
    struct OffensivePriorities {
        Engine::Ref<Player> player;
        std::vector<std::vector<DefensivePositions>> priorities;
    };

    RunFormationHandler();
    ~RunFormationHandler();
    RunFormationHandler(const RunFormationHandler&) = delete;
    RunFormationHandler& operator=(const RunFormationHandler&) = delete;

    // ---- template references ----
    std::vector<Engine::Ref<Player>> defenders;
    Engine::Ref<Player> scrimmageFarLeft, scrimmageLeft, scrimmageCentre, scrimmageRight, scrimmageFarRight;
    Engine::Ref<Player> quarterback;
    Engine::Ref<Player> runningback;
    // Linebacker far left, left, centre, right, far right; cornerback left, right; line of
    // scrimmage far left, left, centre, right, far right.
    std::array<Engine::Ref<Engine::SceneObject>, DefensivePositionCount> spotMarkers;

    // Keeps the host on which the routines run and the field, and builds the spot, formation and
    // priority tables. Called once when the logic sets up.
    void Initialize(Engine::Component& host, Field* field);
    void SetupRandomFormation();
    void SetupFormation(DefensiveFormation selectedFormation);
    void BeginPlayMotion(RunningPlay& runPlay);
    void Reset();

    Engine::Routine GoForTheRunner();
    Engine::Routine UpdateLinebacker(Engine::Ref<Player> linebacker);
    void LinebackerBehaviour(Player& linebacker);
    void ChaseRunningbackBehaviour(Player& chaser);
    void ImpedeTargetBehaviour(Player& impeder, Player& target);

    // ---- read by logics and tests ----
    const std::vector<Engine::Ref<Player>>& Offense() const { return _offense; }
    static const std::array<DefensivePositions, REQUIRED_DEFENDER_REFERENCES>& SpotsOf(DefensiveFormation formation);
    // The defender recorded on a spot, or none.
    Player* DefenderOn(DefensivePositions spot) const;
    // Spots in the order defenders were recorded on them.
    const std::vector<DefensivePositions>& AssignedSpots() const { return _assignmentOrder; }
    int LinebackerRoutineCount() const { return static_cast<int>(_linebackerRoutines.size()); }

private:
    // The spot behaviours as they sit in the spot table.
    void LinebackerSpot(Player& defender, DefensivePositions spot);
    void CornerbackSpot(Player& defender, DefensivePositions spot);
    void ScrimmageSpot(Player& defender, DefensivePositions spot);
    Player* OffensivePlayerFacing(DefensivePositions scrimmageSpot) const;
    Player* NearestDefender(const Player& to) const;
    // Field geometry: the inner-field yard line of a point, the full field's side lines and middle.
    void SetField(Field* field);
    float YardLine(const glm::vec3& position) const;
    float LeftSidelineX() const;
    float RightSidelineX() const;
    float MiddleX() const;
    Player::PlayerType DrawGrade(RunningPlay& runPlay) const;

    std::vector<Engine::Ref<Player>> _offense;
    Engine::Ref<Field> _field;
    std::array<DefensiveFormation, FormationCount> _formations{};
    std::array<DefensivePositionDetails, DefensivePositionCount> _spots{};
    std::vector<OffensivePriorities> _priorities;
    Engine::Ref<Engine::Component> _host;
    std::vector<std::unique_ptr<Tandrel::RoutineHandler>> _linebackerRoutines;
    std::unique_ptr<Tandrel::RoutineHandler> _chaseTimer;
    std::array<Engine::Ref<Player>, DefensivePositionCount> _assignments;
    std::vector<DefensivePositions> _assignmentOrder;
    std::vector<Player*> _candidates;  // reused while the blocks are handed out
};

} // namespace Zorvex::Project
