// Weekly challenge files as the weekly manager reads them: through the resource store's JSON
// loader, then the record reader.
#include "engine/resources/ResourceStore.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/FuzzScene.h"
#include "game/data/catalogue/WeeklyChallenge.h"

#include <nlohmann/json.hpp>

#include <limits>

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    // The scene is kept between inputs, and Put overwrites the same file and drops the stored
    // copy, so the loop below reads the bytes of this input.
    static KorvoFuzz::FuzzScene scene;
    scene.Put("WeeklyChallenges/Fuzz", ".json", Fuzz::Bytes(data, size));
    for (const auto& [name, json] : scene.Store().LoadAll<nlohmann::ordered_json>("WeeklyChallenges")) {
        const auto challenge = Zorvex::Project::WeeklyChallenge::FromJson(*json, "WeeklyChallenges/" + name + ".json");
        // A refused record breaks no promise; the checks below are for records that loaded.
        if (!challenge) continue;
        Fuzz::Require(challenge->Scores.size() == Zorvex::Project::WeeklyChallenge::PLACE_COUNT,
                      "a weekly challenge that loaded has five thresholds");
        // Both ends of the range and the values around zero are tried, where a comparison or
        // subtraction in the tier search would go wrong first.
        for (const int32_t score : {std::numeric_limits<int32_t>::min(), -1, 0, 1, 1000, std::numeric_limits<int32_t>::max()}) {
            const int tier = challenge->RewardTierFor(score);
            // NO_TIER is compared by name, so the check holds whatever its value is.
            Fuzz::Require(tier == Zorvex::Project::WeeklyChallenge::NO_TIER || (tier >= 1 && tier <= 5),
                          "a reward tier is a place or none");
        }
    }
    return 0;
}
