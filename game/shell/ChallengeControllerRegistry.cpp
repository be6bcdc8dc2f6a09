/*
 * Keeps at most one controller builder per challenge type in a map. Register adds, replaces or
 * removes an entry, and Find hands out a pointer into the map, which stays valid only until that
 * entry is removed or the registry is cleared.
 */
#include "game/shell/ChallengeControllerRegistry.h"

#include "engine/core/Log.h"
#include "framework/utils/EnumUtils.h"

#include <string>

namespace Zorvex::Project {

void ChallengeControllerRegistry::Register(ChallengeType type, Builder builder) {
    if (!builder) {
        // Removing a type that has no builder does nothing and is not logged.
        _builders.erase(type);
        return;
    }
    const auto [entry, added] = _builders.insert_or_assign(type, std::move(builder));
    if (!added) {
        // A type value without a name is logged as its number.
        const auto name = Tandrel::EnumUtils::GetName(type);
        Engine::Log::Info("[ChallengeControllerRegistry]Register- Replacing the controller builder of " +
                          (name ? std::string(*name) : std::to_string(static_cast<int32_t>(type))));
    }
}

const ChallengeControllerRegistry::Builder* ChallengeControllerRegistry::Find(ChallengeType type) const {
    const auto found = _builders.find(type);
    return found == _builders.end() ? nullptr : &found->second;
}

} // namespace Zorvex::Project
