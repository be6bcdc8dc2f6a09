/*
 * Reads a weekly game's record from JSON, validates it, and turns a score into a place. ReadJson
 * fills the fields through the member table, which also runs the id check, then checks the
 * thresholds and throws on failure; FromJson wraps it and turns the exception into a logged null.
 * RewardTierFor relies on the descending order that CheckScores enforces.
 */
#include "game/data/catalogue/WeeklyChallenge.h"

#include "engine/core/Log.h"
#include "game/data/records/RecordJsonError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zorvex::Project {

int WeeklyChallenge::RewardTierFor(int32_t bestScore) const {
    int tier = NO_TIER;
    // With thresholds 500, 400, 300, 200, 100, a score of 350 passes places 5, 4 and 3, stops at
    // 400 and gives 3.
    for (size_t place = Scores.size(); place > 0; --place) {
        if (!ReachesThreshold(bestScore, Scores[place - 1])) break;
        tier = static_cast<int>(place);
    }
    return tier;
}

WeeklyChallenge WeeklyChallenge::ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown) {
    WeeklyChallenge challenge;
    RecordJson::Read(json, challenge, unknown);
    // The tiers are meaningless without thresholds, so this member cannot be left out.
    if (!json.contains("Scores")) throw RecordJsonError("Scores", "missing: the thresholds of places 1 to 5");
    try {
        CheckScores(challenge.Scores);
    } catch (const RecordJsonError& error) {
        // CheckScores reports an index or an empty path, so the member name is added here.
        throw error.Within("Scores");
    }
    return challenge;
}

std::shared_ptr<const WeeklyChallenge> WeeklyChallenge::FromJson(const nlohmann::ordered_json& json,
                                                                 std::string_view source) {
    UnknownMembers unknown;
    try {
        auto challenge = std::make_shared<const WeeklyChallenge>(ReadJson(json, &unknown));
        unknown.Report(fmt::format("WeeklyChallenge: {0}", source));
        return challenge;
    } catch (const RecordJsonError& error) {
        Engine::Log::Error(fmt::format("WeeklyChallenge: {0}: {1}", source, error.what()));
        return nullptr;
    }
}

void WeeklyChallenge::CheckId(const WeeklyChallengeID& id) {
    // Max serves as the rotation length, so it cannot also name a game.
    if (id == WeeklyChallengeID::Max) throw RecordJsonError("", "'Max' is not a weekly game");
}

void WeeklyChallenge::CheckScores(const std::vector<int32_t>& scores) {
    if (scores.size() != PLACE_COUNT)
        throw RecordJsonError("", fmt::format("expected {0} thresholds, found {1}", PLACE_COUNT, scores.size()));
    for (size_t i = 1; i < scores.size(); ++i) {
        // Equal neighbours fail too: with 300 after 300, the lower place could never be a best
        // tier.
        if (scores[i] >= scores[i - 1])
            throw RecordJsonError(fmt::format("[{0}]", i),
                                  fmt::format("thresholds must descend from first place: {0} follows {1}", scores[i],
                                              scores[i - 1]));
    }
}

} // namespace Zorvex::Project
