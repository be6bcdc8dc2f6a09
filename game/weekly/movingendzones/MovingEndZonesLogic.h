#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
class SceneObject;
}

namespace Zorvex::Project {

class Field;

// The moving end zones game's floating second end zone: made anew for every play (a small square
// for a run, a wide band for a pass), moving while the play runs and stopped when it is scored. A
// carrier who ends the play inside it scores double. The running square walks one path of the
// template's, chosen once a game, to and fro, a point every 3 s and on from play to play; the
// passing band slides between z 41 and 77.5, 4 s a leg. It also holds the yard every play starts
// from and tells where a tackle was, seen from the zone.
class MovingEndZonesLogic final : public Engine::Component {
public:
    // The running zone's way-points in world space, walked p0, p1, ..., p(n-1), p(n-2), ..., p0, ...
    struct MovingEndZonePath {
        std::vector<glm::vec3> pathPositions;
        bool direction = true;
        int pathIndex = 0;

        // The point the zone goes to next, and the walk one step on. A path of one point answers it
        // always; an empty one, the origin.
        glm::vec3 GetNextPathLocation();
    };

    static constexpr int PLAY_STARTING_POSITION = 30;
    static constexpr float TIME_TO_MOVE_SIDES = 4.0f;
    static constexpr float TIME_TO_NEXT_PATH_POINT = 3.0f;
    static constexpr float RUNNING_ZONE_WIDTH = 10.0f;
    static constexpr float RUNNING_ZONE_LENGTH = 10.0f;
    static constexpr float THROWING_ZONE_WIDTH = 104.0f;
    static constexpr float THROWING_ZONE_LENGTH = 20.0f;
    static constexpr float MAX_Z_POS = 77.5f;
    static constexpr float MIN_Z_POS = 41.0f;
    static constexpr float RUNNING_ZONE_MIN_Z = 46.0f;
    static constexpr float RUNNING_ZONE_MAX_Z = 72.5f;
    static constexpr float THROWING_ZONE_MIN_Z = 51.0f;
    static constexpr float THROWING_ZONE_MAX_Z = 67.5f;
    static constexpr std::string_view RandomStream = "MovingEndZonesLogic";
    static constexpr std::string_view Front = "front";
    static constexpr std::string_view Behind = "behind";
    static constexpr std::string_view Side = "side";
    static constexpr std::string_view End = "end";

    // ---- set in the template ----
    std::vector<MovingEndZonePath> movingEndZonePaths;
    // The zone's flat picture, one unit square scaled to the zone's size.
    Engine::Ref<Engine::MeshRenderer> endZoneImage;
    std::shared_ptr<Engine::Material> runningZoneMaterial;
    std::shared_ptr<Engine::Material> throwingZoneMaterial;

    // Keeps the field, puts the zone under it and picks the game's path (none without paths: the
    // running zone then stays where it is made, logged).
    void SetField(Field* field);
    void GenerateEndZone(bool isThrowingPlay);
    void StartMovement();
    void StopMovement();

    // Inclusive on every edge; height is ignored.
    bool IsPositionInTouchdownArea(const glm::vec3& position);
    // "front" short of the zone, "behind" beyond it, "side" level with it but outside its width,
    // "end" inside it.
    std::string_view GetLocationFromPosition_Analytics(const glm::vec3& position);
    int GetBottomLineOfEndZoneInYards() const;
    float GetBottomLineOfEndZoneZPosition() const { return _bottomLeftCorner.z; }

    bool isThrowingZone() const { return _isThrowingZone; }
    bool IsMoving() const { return _movingTween.IsAlive(); }
    glm::vec2 Size() const { return _size; }
    const MovingEndZonePath& SelectedPath() const { return _selectedEndZonePath; }
    bool HasPath() const { return _hasPath; }

    void OnDestroy() override;

private:
    void SetupZone(float z, glm::vec2 size, const std::shared_ptr<Engine::Material>& material);
    void ComputeCorners();
    void MoveBetweenPaths();
    void MoveUp();
    void MoveDown();
    void MoveAlongPath();

    Engine::Ref<Field> _field;
    MovingEndZonePath _selectedEndZonePath;
    bool _hasPath = false;
    glm::vec2 _size{RUNNING_ZONE_WIDTH, RUNNING_ZONE_LENGTH};
    glm::vec3 _bottomLeftCorner{0.0f};
    glm::vec3 _topRightCorner{0.0f};
    Engine::TweenHandle _movingTween;
    bool _isThrowingZone = false;
};

} // namespace Zorvex::Project
