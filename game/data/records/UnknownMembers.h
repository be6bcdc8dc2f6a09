#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// The JSON members a reader met and does not know. They are ignored, not a reason to refuse a
// record, so that data written by a newer or older build still reads; a file's reader keeps one
// collector for the whole file and reports it once, so a table whose every row carries the same
// stray member warns once, not once per row.
class UnknownMembers {
public:
    // While it lives, members are collected as inside `member` ("driveData", "[3]").
    class Scope {
    public:
        Scope(UnknownMembers* members, std::string_view member);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        UnknownMembers* _members;
        size_t _previousLength = 0;
    };

    // Kept by path ("leaderboard[1].skin"); the first MAX_NAMED are named in the report.
    static constexpr size_t MAX_NAMED = 5;

    void Add(std::string_view member);
    // Adds to `members`, or without a collector warns about the member on the spot.
    static void Note(UnknownMembers* members, std::string_view member);
    size_t Count() const { return _count; }
    const std::vector<std::string>& Named() const { return _named; }

    // One warning naming `source` and the members; nothing when there are none. Clears them.
    void Report(std::string_view source);

    // `inner` seen from the object that holds `member`, as error paths are written.
    static std::string Join(std::string_view member, std::string_view inner);

private:
    std::string _prefix;
    std::vector<std::string> _named;
    size_t _count = 0;
};

} // namespace Zorvex::Project
