/*
 * Places an end zone on the field, moves it and tells whether a position lies inside it. SetField
 * comes first, since GenerateEndZone does nothing without a field; it also picks the path for
 * running plays. GenerateEndZone sets the kind, place and size of the zone, and StartMovement then
 * sends a throwing zone back and forth along z or a running zone along its path. Each leg starts
 * the next on completion, and position queries recompute the corners from where the zone is now.
 */
#include "game/weekly/movingendzones/MovingEndZonesLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/field/Field.h"

#include <algorithm>
#include <cmath>

namespace Zorvex::Project {

// Walks the points to and fro without repeating the ends: with three points the calls return 0, 1,
// 2, 1, 0, 1. The index is advanced after the point is read, so it names the next target.
glm::vec3 MovingEndZonesLogic::MovingEndZonePath::GetNextPathLocation() {
    const int count = static_cast<int>(pathPositions.size());
    if (count == 0) return glm::vec3(0.0f);
    if (count == 1) return pathPositions[0];
    // Keeps an index set from outside within the list before it is used.
    pathIndex = std::clamp(pathIndex, 0, count - 1);
    const glm::vec3 next = pathPositions[static_cast<size_t>(pathIndex)];
    if (pathIndex == count - 1) direction = false;
    else if (pathIndex == 0) direction = true;
    pathIndex += direction ? 1 : -1;
    return next;
}

void MovingEndZonesLogic::SetField(Field* field) {
    _field = field;
    if (field) GetTransform().SetParent(&field->GetTransform(), true);
    _hasPath = false;
    if (movingEndZonePaths.empty()) {
        Engine::Log::Warning("[MovingEndZonesLogic] No paths: the running zone stays where it is made");
        return;
    }
    const int pick = Engine::Random::Stream(RandomStream).Range(0, static_cast<int>(movingEndZonePaths.size()));
    // A copy, so walking the path leaves the entry in movingEndZonePaths unchanged.
    _selectedEndZonePath = movingEndZonePaths[static_cast<size_t>(pick)];
    _selectedEndZonePath.direction = true;
    _selectedEndZonePath.pathIndex = 0;
    _hasPath = !_selectedEndZonePath.pathPositions.empty();
    if (_selectedEndZonePath.pathPositions.size() == 1)
        Engine::Log::Warning("[MovingEndZonesLogic] A path of one point: the running zone holds there");
}

void MovingEndZonesLogic::GenerateEndZone(bool isThrowingPlay) {
    if (!_field) return;
    // Remembered because MoveBetweenPaths chooses the kind of movement by it.
    _isThrowingZone = isThrowingPlay;
    Engine::Random& random = Engine::Random::Stream(RandomStream);
    if (isThrowingPlay) {
        SetupZone(random.Range(THROWING_ZONE_MIN_Z, THROWING_ZONE_MAX_Z), {THROWING_ZONE_WIDTH, THROWING_ZONE_LENGTH}, throwingZoneMaterial);
    } else {
        SetupZone(random.Range(RUNNING_ZONE_MIN_Z, RUNNING_ZONE_MAX_Z), {RUNNING_ZONE_WIDTH, RUNNING_ZONE_LENGTH}, runningZoneMaterial);
    }
}

void MovingEndZonesLogic::SetupZone(float z, glm::vec2 size, const std::shared_ptr<Engine::Material>& material) {
    GetTransform().SetPosition({0.0f, 0.0f, z});
    _size = size;
    if (Engine::MeshRenderer* image = endZoneImage.Get()) {
        // The second component of size is the zone's length along z, not a height.
        image->GetTransform().SetLocalScale({size.x, 1.0f, size.y});
        if (material) image->SetSharedMaterial(material);
    }
    ComputeCorners();
}

void MovingEndZonesLogic::StartMovement() { MoveBetweenPaths(); }

void MovingEndZonesLogic::StopMovement() {
    if (_movingTween.IsAlive()) Engine::Tween::Cancel(_movingTween.Id());
    _movingTween = {};
}

void MovingEndZonesLogic::MoveBetweenPaths() {
    if (_isThrowingZone) MoveUp();
    else MoveAlongPath();
}

// The leg's time is fixed whatever the distance, so the first leg, from a random z, can run at
// another speed than the later ones.
void MovingEndZonesLogic::MoveUp() {
    _movingTween = Engine::Tween::MoveZ(GetSceneObject(), MAX_Z_POS, TIME_TO_MOVE_SIDES)
                       .SetEase(Engine::Ease::Linear)
                       .OnComplete({this, &MovingEndZonesLogic::MoveDown});
}

void MovingEndZonesLogic::MoveDown() {
    _movingTween = Engine::Tween::MoveZ(GetSceneObject(), MIN_Z_POS, TIME_TO_MOVE_SIDES)
                       .SetEase(Engine::Ease::Linear)
                       .OnComplete({this, &MovingEndZonesLogic::MoveUp});
}

void MovingEndZonesLogic::MoveAlongPath() {
    // No path: the square stays where it is; one point: it goes there and holds.
    if (!_hasPath) return;
    const bool walks = _selectedEndZonePath.pathPositions.size() > 1;
    _movingTween = Engine::Tween::Move(GetSceneObject(), _selectedEndZonePath.GetNextPathLocation(), TIME_TO_NEXT_PATH_POINT)
                       .SetEase(Engine::Ease::Linear);
    // With a single point there is no next leg, so no callback is set and the zone holds there.
    if (walks) _movingTween.OnComplete({this, &MovingEndZonesLogic::MoveAlongPath});
}

// A zone of size 10 by 4 at x 0, z 20 gets the corners (-5, 18) and (5, 22) in x and z. Rotation
// is not taken into account.
void MovingEndZonesLogic::ComputeCorners() {
    const glm::vec3 at = GetTransform().Position();
    _bottomLeftCorner = {at.x - _size.x / 2.0f, at.y, at.z - _size.y / 2.0f};
    _topRightCorner = {at.x + _size.x / 2.0f, at.y, at.z + _size.y / 2.0f};
}

bool MovingEndZonesLogic::IsPositionInTouchdownArea(const glm::vec3& position) {
    // The zone may have moved since the last call. Positions on the edge count as inside, and
    // height is ignored.
    ComputeCorners();
    return position.x >= _bottomLeftCorner.x && position.x <= _topRightCorner.x && position.z >= _bottomLeftCorner.z &&
           position.z <= _topRightCorner.z;
}

// Depth is tested before width, so a position both short of the zone and beside it is reported as
// Front; Side is left for those level with it.
std::string_view MovingEndZonesLogic::GetLocationFromPosition_Analytics(const glm::vec3& position) {
    ComputeCorners();
    if (position.z < _bottomLeftCorner.z) return Front;
    if (position.z > _topRightCorner.z) return Behind;
    if (position.x < _bottomLeftCorner.x || position.x > _topRightCorner.x) return Side;
    return End;
}

// Uses the corner as last computed and rounds up, so 20.2 yards gives 21; without a field the
// result is 0.
int MovingEndZonesLogic::GetBottomLineOfEndZoneInYards() const {
    const Field* field = _field.Get();
    return field ? static_cast<int>(std::ceil(field->InnerWorldToFieldLongitudePosition(_bottomLeftCorner.z))) : 0;
}

// The tween moves this object and calls back into it, so it must not outlive it.
void MovingEndZonesLogic::OnDestroy() { StopMovement(); }

} // namespace Zorvex::Project
