#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class LineRenderer;
}

namespace Zorvex::Project {

class Cornerback;
class Player;
class Receiver;

// One receiver and the cornerback covering him, with the receiver's route as way-points and the
// route drawn on the field. The players are the formation's (set in its template); the record owns
// only the way-points and the line.
class ThrowingMatchupData {
public:
    // The route line's width in the line's screen units (FieldLine draws it).
    static constexpr float ROUTE_LINE_WIDTH = 10.0f;

    Engine::Ref<Receiver> _receiver;
    Engine::Ref<Cornerback> _cornerback;
    // The route without its first point, in world points. Kept as an array with a cursor index, so
    // walking the route allocates nothing.
    std::vector<glm::vec3> _routePoints;
    // Index of the way-point the receiver runs to; -1 once the last one has been passed.
    int _currentPoint = -1;
    Engine::Ref<Engine::LineRenderer> _routeLine;

    ThrowingMatchupData() = default;

    // Lines both players up on the lateral position of the route's first point (their depth is the
    // formation's), takes the rest as way-points, puts the cursor on the first and draws the line.
    void Initialize(const std::vector<glm::vec3>& route);
    // Draws the route line from the receiver through every way-point (nothing without way-points:
    // the old line stays).
    void DrawRoute();
    void ClearRouteLine();
    void SetRouteLineColor(const Engine::Color& color);

    // The way-point the receiver runs to, or none once the route is run.
    const glm::vec3* CurrentPoint() const;
    // Moves on to the next way-point and returns it; after the last one none (and the cursor stays
    // empty).
    const glm::vec3* NextPoint();
    void ResetRoute();

    Receiver* receiver() const;
    Player* cornerback() const;
    Cornerback* cornerbackRole() const;
    glm::vec3 receiverPosition() const;
    glm::vec3 cornerbackPosition() const;
};

} // namespace Zorvex::Project
