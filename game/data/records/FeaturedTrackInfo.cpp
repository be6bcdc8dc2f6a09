/*
 * Turns a track's stored id text into an identifier.
 */
#include "game/data/records/FeaturedTrackInfo.h"

#include "engine/core/Log.h"

namespace Zorvex::Vimble {

Project::Guid FeaturedTrackInfo::Id() const {
    // Tested before parsing so that a missing id gives no warning.
    if (id.empty()) return Project::Guid();
    if (const auto parsed = Project::Guid::TryParse(id)) return *parsed;
    Engine::Log::Warning("[FeaturedTrackInfo]Id- '" + id + "' is not an identifier; using the empty one");
    return Project::Guid();
}

} // namespace Zorvex::Vimble
