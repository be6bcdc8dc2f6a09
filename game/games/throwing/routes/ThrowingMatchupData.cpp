/*
 * Turns a list of world points into a receiver's run. The first point only sets where the two
 * players line up, and the rest become way-points walked with a cursor. The same way-points feed
 * the line on the field, which starts at the receiver's position, so the players have to be lined
 * up before it is drawn.
 */
#include "game/games/throwing/routes/ThrowingMatchupData.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Receiver.h"
#include "game/games/FieldLine.h"

#include <array>

namespace Zorvex::Project {

namespace {

// Changes x alone, so height and depth stay as the formation placed them. A missing player is
// skipped.
void LineUp(Player* player, float x) {
    if (!player) return;
    Engine::Transform& t = player->GetTransform();
    glm::vec3 position = t.Position();
    position.x = x;
    t.SetPosition(position);
}

} // namespace

void ThrowingMatchupData::Initialize(const std::vector<glm::vec3>& route) {
    if (!route.empty()) {
        LineUp(_receiver.Get(), route.front().x);
        LineUp(_cornerback.Get(), route.front().x);
    }
    _routePoints.clear();
    // A route of one point leaves no way-points: the cursor becomes -1 and DrawRoute returns
    // before it touches the old line.
    if (route.size() > 1) _routePoints.assign(route.begin() + 1, route.end());
    ResetRoute();
    DrawRoute();
}

void ThrowingMatchupData::DrawRoute() {
    Receiver* r = _receiver.Get();
    if (_routePoints.empty() || !r) return;
    // The old line goes only after the checks above have passed, so a redraw never leaves two
    // lines for one matchup.
    ClearRouteLine();
    const std::array<glm::vec3, 2> start{r->GetTransform().Position(), _routePoints.front()};
    Engine::LineRenderer& line =
        FieldLine::Create(r->GetScene(), "RouteLine_" + r->GetSceneObject().Name(), FieldLine::RouteColor, ROUTE_LINE_WIDTH, start);
    for (size_t i = 1; i < _routePoints.size(); ++i) {
        glm::vec3 point = _routePoints[i];
        // These points get their lift here, on a copy, so the way-points themselves stay at their
        // original height.
        point.y += FieldLine::LIFT;
        line.AddPosition(point);
    }
    _routeLine = &line;
}

void ThrowingMatchupData::ClearRouteLine() {
    // The line has a scene object of its own, so the whole object is destroyed, not just the
    // renderer.
    if (Engine::LineRenderer* line = _routeLine.Get()) line->GetScene().Destroy(&line->GetSceneObject());
    _routeLine.Reset();
}

void ThrowingMatchupData::SetRouteLineColor(const Engine::Color& color) {
    if (Engine::LineRenderer* line = _routeLine.Get()) line->SetColor(color);
}

const glm::vec3* ThrowingMatchupData::CurrentPoint() const {
    if (_currentPoint < 0 || _currentPoint >= static_cast<int>(_routePoints.size())) return nullptr;
    // The pointer looks into the way-point list, so it must not be kept across Initialize, which
    // refills that list.
    return &_routePoints[static_cast<size_t>(_currentPoint)];
}

const glm::vec3* ThrowingMatchupData::NextPoint() {
    // Stops a finished route from starting over, because incrementing -1 would give 0. With two
    // way-points the cursor goes 0, 1, -1 and then stays at -1.
    if (_currentPoint < 0) return nullptr;
    ++_currentPoint;
    if (_currentPoint >= static_cast<int>(_routePoints.size())) _currentPoint = -1;
    return CurrentPoint();
}

void ThrowingMatchupData::ResetRoute() { _currentPoint = _routePoints.empty() ? -1 : 0; }

Receiver* ThrowingMatchupData::receiver() const { return _receiver.Get(); }
Player* ThrowingMatchupData::cornerback() const { return _cornerback.Get(); }
Cornerback* ThrowingMatchupData::cornerbackRole() const { return _cornerback.Get(); }

glm::vec3 ThrowingMatchupData::receiverPosition() const {
    const Receiver* r = _receiver.Get();
    // Without a receiver the result is the world origin, which a caller cannot tell from a real
    // position there.
    return r ? r->GetTransform().Position() : glm::vec3(0.0f);
}

glm::vec3 ThrowingMatchupData::cornerbackPosition() const {
    const Cornerback* c = _cornerback.Get();
    return c ? c->GetTransform().Position() : glm::vec3(0.0f);
}

} // namespace Zorvex::Project
