/*
 * Collects the paths of JSON members that a reader does not know and turns them into one warning.
 * Nested Scope objects extend a shared path prefix, Add joins that prefix with the member and
 * counts it, and Report writes the summary and empties the collector. Scopes must end in the
 * reverse order of their creation, since each one cuts the prefix back to the length it found.
 */
#include "game/data/records/UnknownMembers.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zorvex::Project {

UnknownMembers::Scope::Scope(UnknownMembers* members, std::string_view member) : _members(members) {
    if (!_members) return;
    _previousLength = _members->_prefix.size();
    _members->_prefix = Join(_members->_prefix, member);
}

UnknownMembers::Scope::~Scope() {
    if (_members) _members->_prefix.resize(_previousLength);
}

std::string UnknownMembers::Join(std::string_view member, std::string_view inner) {
    if (member.empty()) return std::string(inner);
    if (inner.empty()) return std::string(member);
    // An index attaches without a dot: "leaderboard" and "[1]" give "leaderboard[1]", and "skin"
    // inside that gives "leaderboard[1].skin".
    return std::string(member) + (inner.front() == '[' ? "" : ".") + std::string(inner);
}

void UnknownMembers::Add(std::string_view member) {
    ++_count;
    std::string path = Join(_prefix, member);
    if (_named.size() < MAX_NAMED && std::find(_named.begin(), _named.end(), path) == _named.end())
        _named.push_back(std::move(path));
}

void UnknownMembers::Note(UnknownMembers* members, std::string_view member) {
    if (members) {
        members->Add(member);
        return;
    }
    Engine::Log::Warning(fmt::format("JSON record: unknown member '{}' ignored", member));
}

void UnknownMembers::Report(std::string_view source) {
    if (_count == 0) return;
    std::string names;
    for (const std::string& name : _named) names += (names.empty() ? "'" : ", '") + name + "'";
    // Repeats of a path already named count here too, since _count grows on every Add: 8 adds with
    // 5 names kept end in "and 3 more".
    const size_t unnamed = _count - _named.size();
    Engine::Log::Warning(fmt::format("{}: {} unknown member{} ignored: {}{}", source, _count, _count == 1 ? "" : "s", names,
                                     unnamed > 0 ? fmt::format(" and {} more", unnamed) : std::string()));
    _named.clear();
    _count = 0;
}

} // namespace Zorvex::Project
