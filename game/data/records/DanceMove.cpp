#include "game/data/records/DanceMove.h"

#include "engine/core/Scene.h"

namespace Zorvex::Project {

DanceMove::DanceMove() {
    // A stream of its own, so making moves does not shift the draws of the games.
    if (Engine::Scene* scene = Engine::Scene::TryActive()) guid = Guid::NewGuid(scene->GetRandom().Stream("Guid"));
}

} // namespace Zorvex::Project
