#pragma once

#include "engine/core/SceneService.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
class dtQueryFilter;

namespace Engine {

class NavAgent;
class NavObstacle;
class Scene;

// How the navigation mesh is baked. Lengths in world units; the agent sizes are those the mesh is
// shrunk by, so a baked mesh keeps every agent centre `agentRadius` away from walls and obstacles.
struct NavBakeSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    int tileSize = 48;            // cells along a tile's side
    int maxAgents = 128;
    int maxObstacles = 256;
    float maxAgentRadius = 2.0f;  // larger agent radii are clamped for steering
};

// The scene's navigation: the mesh baked from its NavSource geometry into a tile cache, the crowd
// that steers its NavAgents, and the NavObstacles carved into the tiles. Everything steps in the
// Navigation phase on scaled time: agents whose object was moved by a transform write are warped
// there, moved obstacles re-carve their tiles, then the crowd moves and the agents' objects follow.
// Steady frames allocate nothing; an obstacle that moves rebuilds the tiles it touches.
class NavWorld : public SceneService {
public:
    explicit NavWorld(Scene& scene);
    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Bakes from the active NavSources; agents and obstacles already there are placed on the new
    // mesh (agents lose their paths). False (logged) when there is no walkable geometry.
    bool Bake(const NavBakeSettings& settings = {});
    bool IsBaked() const { return _crowd != nullptr; }
    const NavBakeSettings& Settings() const { return _settings; }
    int TileCount() const;

    // The nearest point on the mesh within the query extents of `position`; false when none or unbaked.
    bool NearestPoint(const glm::vec3& position, glm::vec3& onMesh) const;
    // True once every obstacle change so far (moves included) has been carved into the mesh.
    bool ObstaclesUpToDate() const;

    void OnPhase(FramePhase phase) override;

    // For agents and obstacles.
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);
    dtCrowd* Crowd() { return _crowd.get(); }
    dtNavMeshQuery* Query() { return _query.get(); }
    const dtQueryFilter* Filter() const;
    const float* QueryExtents() const { return _extents; }
    void Step(float deltaTime);

private:
    struct Detour;
    void Release();
    void PlaceAll();
    void UpdateObstacles();

    Scene& _scene;
    NavBakeSettings _settings;
    std::unique_ptr<Detour> _detour;  // tile cache helpers, kept alive with the cache
    std::unique_ptr<dtTileCache, void (*)(dtTileCache*)> _tileCache;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _navMesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _crowd;
    std::vector<NavAgent*> _agents;        // creation order
    std::vector<NavObstacle*> _obstacles;  // creation order
    float _extents[3] = {2.0f, 4.0f, 2.0f};
    bool _obstaclesUpToDate = true;
};

} // namespace Engine
