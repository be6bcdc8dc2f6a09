/*
 * Keeps one current play and one count of living factories per scene, so that factories of
 * different play kinds can go on from each other's plays. The constructor takes the active scene's
 * values and counts itself in; the destructor counts itself out of that same object, even if
 * another scene is active by then. The static getters look up the active scene at each call, while
 * the members use the stored reference.
 */
#include "game/core/plays/FactoryBridge.h"

#include "engine/core/Scene.h"
#include "game/core/plays/Play.h"

namespace Zorvex::Project {

namespace {

// The scene's holder of the shared values; factories keep their own reference, so one that
// outlives its scene still counts itself out safely.
struct PlaySeries {
    std::shared_ptr<FactoryBridge::Shared> shared = std::make_shared<FactoryBridge::Shared>();
};

std::shared_ptr<FactoryBridge::Shared> ActiveShared() {
    Engine::Scene* scene = Engine::Scene::TryActive();
    return scene ? scene->Service<PlaySeries>().shared : nullptr;
}

} // namespace

FactoryBridge::FactoryBridge(int defaultStartingLocation)
    : _shared(ActiveShared()), _defaultStartLocation(defaultStartingLocation) {
    // Without an active scene the factory gets values of its own, so _shared is not null from here
    // on, but the static getters do not see those values.
    if (!_shared) _shared = std::make_shared<Shared>();
    ++_shared->factoryCount;
}

FactoryBridge::~FactoryBridge() {
    if (--_shared->factoryCount <= 0) {
        _shared->factoryCount = 0;
        _shared->currentPlay.reset();
    }
}

std::shared_ptr<Play> FactoryBridge::CurrentPlay() {
    const auto shared = ActiveShared();
    return shared ? shared->currentPlay : nullptr;
}

int FactoryBridge::FactoryCount() {
    const auto shared = ActiveShared();
    return shared ? shared->factoryCount : 0;
}

int FactoryBridge::ContinuedStartLocation() const {
    const std::shared_ptr<Play>& last = _shared->currentPlay;
    return last ? last->endLocation() : _defaultStartLocation;
}

void FactoryBridge::ReleaseCurrentPlay() { _shared->currentPlay.reset(); }

void FactoryBridge::SetSharedCurrentPlay(std::shared_ptr<Play> play) { _shared->currentPlay = std::move(play); }

} // namespace Zorvex::Project
