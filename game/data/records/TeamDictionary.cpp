/*
 * Keeps teams in a deque and maps each abbreviation to its position there.
 */
#include "game/data/records/TeamDictionary.h"

namespace Zorvex::Project {

bool TeamDictionary::Add(TeamData team) {
    if (_index.contains(team.Abbreviation)) return false;
    // Must run before the push, while the size still equals the new team's position and its
    // abbreviation has not been moved away.
    _index.emplace(team.Abbreviation, _teams.size());
    _teams.push_back(std::move(team));
    return true;
}

const TeamDictionary::TeamData* TeamDictionary::Find(std::string_view abbreviation) const {
    const auto found = _index.find(abbreviation);
    return found == _index.end() ? nullptr : &_teams[found->second];
}

// Changing Abbreviation through this pointer does not update the index key.
TeamDictionary::TeamData* TeamDictionary::Find(std::string_view abbreviation) {
    const auto found = _index.find(abbreviation);
    return found == _index.end() ? nullptr : &_teams[found->second];
}

} // namespace Zorvex::Project
