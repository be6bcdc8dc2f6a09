#pragma once

#include "game/data/records/KorvoTeamData.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace Zorvex::Project {

// The league teams keyed by abbreviation (exact letter case), kept in the order they were added.
// Records stay where they are while the dictionary lives, so pointers to them stay valid.
class TeamDictionary {
public:
    using TeamData = Vimble::KorvoTeamData;
    using Storage = std::deque<TeamData>;

    // False (nothing added) when a team of that abbreviation is there already.
    bool Add(TeamData team);
    const TeamData* Find(std::string_view abbreviation) const;
    TeamData* Find(std::string_view abbreviation);
    bool Contains(std::string_view abbreviation) const { return Find(abbreviation) != nullptr; }
    size_t Count() const { return _teams.size(); }
    bool IsEmpty() const { return _teams.empty(); }

    Storage::const_iterator begin() const { return _teams.begin(); }
    Storage::const_iterator end() const { return _teams.end(); }
    Storage::iterator begin() { return _teams.begin(); }
    Storage::iterator end() { return _teams.end(); }

private:
    Storage _teams;
    std::map<std::string, size_t, std::less<>> _index;
};

} // namespace Zorvex::Project
