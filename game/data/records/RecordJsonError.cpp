#include "game/data/records/RecordJsonError.h"

namespace Zorvex::Project {

// The base is initialised first, so Describe reads both texts before they are moved.
RecordJsonError::RecordJsonError(std::string path, std::string problem)
    : std::runtime_error(Describe(path, problem)), _path(std::move(path)), _problem(std::move(problem)) {}

RecordJsonError RecordJsonError::Within(std::string_view member) const {
    std::string path(member);
    // Paths grow from the inside out: "score" within "[2]" gives "[2].score", and within
    // "leaderboard" that becomes "leaderboard[2].score", with no dot before a bracket.
    if (!_path.empty()) path += (_path.front() == '[' ? "" : ".") + _path;
    return RecordJsonError(std::move(path), _problem);
}

std::string RecordJsonError::Describe(const std::string& path, const std::string& problem) {
    return path.empty() ? problem : "member '" + path + "': " + problem;
}

} // namespace Zorvex::Project
