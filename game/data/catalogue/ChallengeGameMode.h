#pragma once

#include "game/data/records/ChallengeGoalData.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// The usable goals of one game ("Challenges/Modes/<ChallengeType>"), from which the catalogue
// picks one at random. A JSON object with the one member "useableGoals", a non-empty array of
// goal records.
struct ChallengeGameMode {
    std::vector<ChallengeGoalData> useableGoals;

    // Throws RecordJsonError naming the member ("useableGoals[2].goalType") on anything that is
    // not such an object, an empty list included. Unknown members, here or in a goal, are ignored
    // and go to `unknown`.
    static ChallengeGameMode ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown = nullptr);
    // The same, answering none (logged with `source`) instead of throwing; unknown members are
    // reported in one warning.
    static std::shared_ptr<const ChallengeGameMode> FromJson(const nlohmann::ordered_json& json, std::string_view source);
    // The mode at a resource path; none when it is missing or invalid (logged). Each call reads
    // the file anew and lets go of the parsed file afterwards.
    static std::shared_ptr<const ChallengeGameMode> Load(std::string_view path);
};

} // namespace Zorvex::Project
