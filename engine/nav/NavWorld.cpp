/*
 * Bakes the scene's navigation sources into a tiled Detour mesh and runs a crowd of agents over
 * it. Bake rasterises the triangles tile by tile with Recast, stores the walkable layers in a tile
 * cache, builds the mesh from that cache and then sets up the query and the crowd. Step, run in
 * the navigation phase, takes in moved objects, carves changed obstacles, rebuilds tiles and then
 * moves the crowd. Agents and obstacles are kept as plain pointers between Add and Remove, and
 * their registration outlasts a new bake.
 */
#include "engine/nav/NavWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSource.h"

#include <fmt/format.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine {

namespace {

// WalkableFlags sets this bit on polygons and Bake makes the crowd's filter ask for it; the two
// have to agree or agents find no ground.
constexpr unsigned short WalkableFlag = 1;
// Surfaces stacked beyond the fourth layer of a tile are left out. It also sizes the cache: 3 x 2
// tiles make room for 24 layers.
constexpr int LayersPerTile = 4;
constexpr int MaxQueryNodes = 2048;
constexpr int MaxTileRebuildsPerStep = 16;

// Tiles are kept as they are built: the field is small and the layers are cheap to keep whole.
struct PlainCompressor : dtTileCacheCompressor {
    // Must not be less than the input, because compress copies it whole.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every walkable polygon may be walked by every agent.
struct WalkableFlags : dtTileCacheMeshProcess {
    // Called when the cache turns a tile into mesh data, at the bake and at later rebuilds.
    // Polygons of other areas get no flag, so the crowd's filter rejects them.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = RC_WALKABLE_AREA;
            polyFlags[i] = polyAreas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
        }
    }
};

// Frees a Recast object when its scope ends, which covers the many early continues in the bake
// loop. It must not be copied, or the object would be freed twice.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    ~Owned() { Free(p); }
};

void FreeTileCache(dtTileCache* p) { dtFreeTileCache(p); }
void FreeNavMesh(dtNavMesh* p) { dtFreeNavMesh(p); }
void FreeQuery(dtNavMeshQuery* p) { dtFreeNavMeshQuery(p); }
void FreeCrowd(dtCrowd* p) { dtFreeCrowd(p); }

} // namespace

// The tile cache keeps pointers to these helpers and uses the allocator while being freed, so they
// have to outlive it.
struct NavWorld::Detour {
    dtTileCacheAlloc alloc;
    PlainCompressor compressor;
    WalkableFlags meshProcess;
};

NavWorld::NavWorld(Scene& scene)
    : _scene(scene),
      _tileCache(nullptr, FreeTileCache),
      _navMesh(nullptr, FreeNavMesh),
      _query(nullptr, FreeQuery),
      _crowd(nullptr, FreeCrowd) {
    scene.SubscribePhase(FramePhase::Navigation, *this);
}

NavWorld::~NavWorld() {
    // Agents and obstacles outlive the service only as freed objects: forget them.
    for (NavAgent* a : _agents) {
        // No Unplace here, since the crowd goes as a whole below. With _world null, a later
        // disable of the agent does nothing.
        a->_index = -1;
        a->_world = nullptr;
    }
    for (NavObstacle* o : _obstacles) o->_ref = 0;
    Release();
}

// Frees users before what they use: the crowd and the query work on the mesh, and the cache needs
// the helpers in _detour. Members not made yet are skipped, so Bake can call this from any
// failure.
void NavWorld::Release() {
    _crowd.reset();
    _query.reset();
    _tileCache.reset();  // frees its tiles before the mesh that points into them
    _navMesh.reset();
    _detour.reset();
}

// getMaxTiles is the capacity, so empty slots are passed over. A tile with two layers counts
// twice, as each layer has its own mesh tile.
int NavWorld::TileCount() const {
    if (!_navMesh) return 0;
    const dtNavMesh* mesh = _navMesh.get();
    int count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header) ++count;
    }
    return count;
}

// The crowd's own filter, so that lookups accept the same polygons as the agents' paths. Null
// until a bake succeeds.
const dtQueryFilter* NavWorld::Filter() const { return _crowd ? _crowd->getFilter(0) : nullptr; }

// The old mesh is dropped first, so a failed bake leaves no mesh at all. Agents stay listed
// without a slot and are placed by the next bake that succeeds; their destinations are lost either
// way.
bool NavWorld::Bake(const NavBakeSettings& settings) {
    // Done before Release, while the slots still have a crowd to go back to.
    for (NavAgent* a : _agents) a->Unplace();
    for (NavObstacle* o : _obstacles) {
        // The reference belongs to the cache about to be freed; marking the obstacle dirty gets it
        // carved into the new one.
        o->_ref = 0;
        o->_dirty = true;
    }
    Release();
    _settings = settings;

    std::vector<NavSource*> sources;
    _scene.FindObjectsOfType(sources);
    std::vector<float> verts;
    std::vector<int> tris;
    for (const NavSource* s : sources)
        if (s->IsActiveAndEnabled()) s->AppendWorldTriangles(verts, tris);
    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);
    if (ntris == 0) {
        Log::Error("NavWorld::Bake: no navigation sources in the scene");
        return false;
    }

    float bmin[3], bmax[3];
    rcCalcBounds(verts.data(), nverts, bmin, bmax);
    // Recast rounds a surface up to the next cell boundary: starting the cells a hair less than a
    // cell below the lowest point keeps surfaces a whole number of cells above it (a flat field, a
    // slab's top) at their height rather than a cell higher.
    bmin[1] -= 0.99f * settings.cellHeight;
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    // Rounding goes to the strict side. With cells 0.2 high, a height of 1.9 needs 10 cells and a
    // climb of 0.5 allows 2; with cells 0.3 wide, a radius of 0.5 takes 2.
    const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, cs, &gw, &gh);
    const int ts = settings.tileSize;
    // Rounded up so that a partly filled tile is kept: 100 cells in tiles of 48 give 3.
    const int tw = (gw + ts - 1) / ts;
    const int th = (gh + ts - 1) / ts;

    _detour = std::make_unique<Detour>();
    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, bmin);
    tcp.cs = cs;
    tcp.ch = ch;
    tcp.width = ts;
    tcp.height = ts;
    // World units here, unlike the cell counts that rcConfig takes below.
    tcp.walkableHeight = settings.agentHeight;
    tcp.walkableRadius = settings.agentRadius;
    tcp.walkableClimb = settings.agentMaxClimb;
    tcp.maxSimplificationError = 1.3f;
    tcp.maxTiles = tw * th * LayersPerTile;
    tcp.maxObstacles = settings.maxObstacles;
    _tileCache.reset(dtAllocTileCache());
    if (!_tileCache || dtStatusFailed(_tileCache->init(&tcp, &_detour->alloc, &_detour->compressor, &_detour->meshProcess))) {
        Log::Error("NavWorld::Bake: the tile cache could not be made");
        Release();
        return false;
    }

    // Tile and polygon numbers share 22 bits of a polygon reference. For 3 x 2 tiles, 24 layers
    // round up to 32, which is 5 bits for tiles and 17 for polygons. The cap of 14 leaves polygons
    // at least 8 bits, or 256 to a tile.
    const int tileBits = std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tw * th * LayersPerTile)))), 14);
    dtNavMeshParams nmp{};
    dtVcopy(nmp.orig, bmin);
    nmp.tileWidth = static_cast<float>(ts) * cs;
    nmp.tileHeight = static_cast<float>(ts) * cs;
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << (22 - tileBits);
    _navMesh.reset(dtAllocNavMesh());
    if (!_navMesh || dtStatusFailed(_navMesh->init(&nmp))) {
        Log::Error("NavWorld::Bake: the navigation mesh could not be made");
        Release();
        return false;
    }

    // Each tile: rasterise the geometry with a border, find its walkable layers, keep them.
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    cfg.walkableHeight = walkableHeight;
    cfg.walkableClimb = walkableClimb;
    cfg.walkableRadius = walkableRadius;
    cfg.tileSize = ts;
    // The margin shows the filters and the erosion what lies in neighbouring tiles, so that the
    // edges match up. A radius of 2 cells gives a border of 5, and a tile of 48 is rasterised 58
    // cells wide.
    cfg.borderSize = walkableRadius + 3;
    cfg.width = ts + cfg.borderSize * 2;
    cfg.height = ts + cfg.borderSize * 2;
    std::vector<unsigned char> areas(static_cast<size_t>(ntris));
    int layerCount = 0;
    for (int ty = 0; ty < th; ++ty) {
        for (int tx = 0; tx < tw; ++tx) {
            // The border widens the box on both sides: with tiles of 48 and a border of 5, tile 1
            // runs from cell 43 to cell 101.
            cfg.bmin[0] = bmin[0] + static_cast<float>(tx * ts - cfg.borderSize) * cs;
            cfg.bmin[1] = bmin[1];
            cfg.bmin[2] = bmin[2] + static_cast<float>(ty * ts - cfg.borderSize) * cs;
            cfg.bmax[0] = bmin[0] + static_cast<float>((tx + 1) * ts + cfg.borderSize) * cs;
            cfg.bmax[1] = bmax[1];
            cfg.bmax[2] = bmin[2] + static_cast<float>((ty + 1) * ts + cfg.borderSize) * cs;

            Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
            // A failure in any of these stages skips this tile and not the bake, which fails later
            // if no layer was stored.
            if (!rcCreateHeightfield(&ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cs, ch)) continue;
            // The marking below sets triangles that are flat enough but does not clear the others,
            // so the previous tile's marks have to go.
            std::fill(areas.begin(), areas.end(), RC_NULL_AREA);
            rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
            if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid.p, walkableClimb))
                continue;
            // This one makes low steps walkable and has to come first, as it would override what
            // the ledge filter takes away.
            rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid.p);
            rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid.p);
            rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid.p);
            Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
            if (!rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid.p, *chf.p)) continue;
            // Pulls the edges in by the agent's radius, so that the agent's centre may go right up
            // to the edge of the mesh without its body entering a wall.
            if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf.p)) continue;
            Owned<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet> layers{rcAllocHeightfieldLayerSet()};
            if (!rcBuildHeightfieldLayers(&ctx, *chf.p, cfg.borderSize, walkableHeight, *layers.p)) continue;

            for (int i = 0; i < std::min(layers.p->nlayers, LayersPerTile); ++i) {
                const rcHeightfieldLayer& layer = layers.p->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                header.ty = ty;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                // The header stores sizes in bytes and a layer is as wide as the tile without its
                // border, so tileSize must stay within 255.
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int dataSize = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&_detour->compressor, &header, layer.heights, layer.areas,
                                                         layer.cons, &data, &dataSize)))
                    continue;
                // The flag hands the data to the cache if the tile is accepted; after a failure it
                // is still ours to free.
                if (dtStatusFailed(_tileCache->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                    dtFree(data);
                    continue;
                }
                ++layerCount;
            }
        }
    }
    // Uses the stored layers, the same source from which tiles are rebuilt once obstacles change.
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) _tileCache->buildNavMeshTilesAt(tx, ty, _navMesh.get());
    if (layerCount == 0) {
        Log::Error("NavWorld::Bake: nothing in the navigation sources is walkable");
        Release();
        return false;
    }

    _query.reset(dtAllocNavMeshQuery());
    _crowd.reset(dtAllocCrowd());
    if (!_query || dtStatusFailed(_query->init(_navMesh.get(), MaxQueryNodes)) || !_crowd ||
        !_crowd->init(settings.maxAgents, settings.maxAgentRadius, _navMesh.get())) {
        Log::Error("NavWorld::Bake: the crowd could not be made");
        Release();
        return false;
    }
    _crowd->getEditableFilter(0)->setIncludeFlags(WalkableFlag);
    // Twenty velocity samples an agent: enough to pass each other on an open field, and cheap.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
    // Makes NearestPoint search as far around a position as the crowd does when it places an
    // agent.
    dtVcopy(_extents, _crowd->getQueryHalfExtents());
    Log::Info(fmt::format("NavWorld: baked {} x {} tiles ({} layers) from {} triangles", tw, th, layerCount, ntris));
    PlaceAll();
    return true;
}

// Needs the finished crowd and cache. Obstacles are just queued here; the holes appear as Step
// rebuilds their tiles.
void NavWorld::PlaceAll() {
    for (NavAgent* a : _agents) a->Place();
    UpdateObstacles();
}

// On false, onMesh keeps its old value. That happens before a bake or when no accepted polygon
// lies within the search box.
bool NavWorld::NearestPoint(const glm::vec3& position, glm::vec3& onMesh) const {
    if (!_query) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(_query->findNearestPoly(&position.x, _extents, Filter(), &ref, nearest)) || ref == 0) return false;
    onMesh = glm::vec3(nearest[0], nearest[1], nearest[2]);
    return true;
}

// Adding an agent twice has no effect. The list is sorted by Order(), so crowd slots at a bake and
// the order of updates don't depend on which agent was enabled first: with 1, 4 and 9 listed, 5
// goes between 4 and 9.
void NavWorld::Add(NavAgent& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) != _agents.end()) return;
    const auto at = std::upper_bound(_agents.begin(), _agents.end(), agent.Order(),
                                     [](uint64_t order, const NavAgent* a) { return order < a->Order(); });
    _agents.insert(at, &agent);
    // Set before Place, which reaches the crowd through it.
    agent._world = this;
    agent.Place();
}

// Unplace comes first because it still needs _world.
void NavWorld::Remove(NavAgent& agent) {
    agent.Unplace();
    agent._world = nullptr;
    std::erase(_agents, &agent);
}

void NavWorld::Add(NavObstacle& obstacle) {
    if (std::find(_obstacles.begin(), _obstacles.end(), &obstacle) != _obstacles.end()) return;
    const auto at = std::upper_bound(_obstacles.begin(), _obstacles.end(), obstacle.Order(),
                                     [](uint64_t order, const NavObstacle* o) { return order < o->Order(); });
    _obstacles.insert(at, &obstacle);
    obstacle._dirty = true;
    UpdateObstacles();
}

// The cache only queues the removal, so the flag is lowered to make Step rebuild the tiles the box
// had covered.
void NavWorld::Remove(NavObstacle& obstacle) {
    if (obstacle._ref != 0 && _tileCache) {
        _tileCache->removeObstacle(obstacle._ref);
        _obstaclesUpToDate = false;
    }
    obstacle._ref = 0;
    std::erase(_obstacles, &obstacle);
}

// The flag covers requests already sent to the cache. The loop finds changes not sent yet, such as
// an object moved since the last step.
bool NavWorld::ObstaclesUpToDate() const {
    if (!_obstaclesUpToDate) return false;
    for (const NavObstacle* o : _obstacles)
        if (o->_dirty || o->_ref == 0 || o->GetTransform().WorldRevision() != o->_seenRevision) return false;
    return true;
}

void NavWorld::UpdateObstacles() {
    if (!_tileCache) return;
    for (NavObstacle* o : _obstacles) {
        const Transform& t = o->GetTransform();
        const uint64_t revision = t.WorldRevision();
        if (!o->_dirty && revision == o->_seenRevision && o->_ref != 0) continue;
        // The tile cache takes a limited number of requests a step; what does not fit waits.
        if (o->_ref != 0) {
            // If the removal is refused, _ref stays and the next call tries again. If the removal
            // goes through but the add below fails, the zero _ref is what brings the obstacle back
            // here.
            if (dtStatusFailed(_tileCache->removeObstacle(o->_ref))) continue;
            o->_ref = 0;
        }
        // Grown by the agents' radius: the tile cache carves the box itself, not the clearance.
        const glm::vec3 centre = t.TransformPoint(o->_center);
        // A size of 2 at scale 3 with an agent radius of 0.5 gives a half width of 3.5 but a half
        // height of 3, as clearance matters sideways only. The abs keeps a mirrored object's box
        // positive.
        const glm::vec3 half = o->_size * glm::abs(t.LossyScale()) * 0.5f +
                               glm::vec3(_settings.agentRadius, 0.0f, _settings.agentRadius);
        const glm::vec3 forward = t.Forward();
        // The cache's box turns about the vertical axis alone, so tilt is ignored. Forward along
        // +z gives 0 and along +x a quarter turn.
        const float yaw = std::atan2(forward.x, forward.z);
        dtObstacleRef ref = 0;
        if (dtStatusFailed(_tileCache->addBoxObstacle(&centre.x, &half.x, yaw, &ref))) continue;
        o->_ref = ref;
        o->_seenRevision = revision;
        o->_dirty = false;
        // Tells Step that there are tiles to rebuild.
        _obstaclesUpToDate = false;
    }
}

void NavWorld::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Navigation) return;
    Step(_scene.GetTime().deltaTime());
}

// Moved objects and changed obstacles come first, so that the crowd steers from the current
// positions on the current mesh. AfterStep comes last because it reads what the crowd worked out.
void NavWorld::Step(float deltaTime) {
    if (!_crowd) return;
    for (NavAgent* a : _agents) a->FollowTransformWrites();
    UpdateObstacles();
    // The tile cache rebuilds one tile a call: a barrier put down mid-play should block at once,
    // so a step rebuilds several.
    for (int i = 0; i < MaxTileRebuildsPerStep && !_obstaclesUpToDate; ++i) {
        bool upToDate = false;
        _tileCache->update(deltaTime, _navMesh.get(), &upToDate);
        _obstaclesUpToDate = upToDate;
    }
    // With no time passing, warps and carving above still take effect, but the agents don't move.
    if (deltaTime <= 0.0f) return;
    _crowd->update(deltaTime, nullptr);
    for (NavAgent* a : _agents) a->AfterStep(deltaTime);
}

} // namespace Engine
