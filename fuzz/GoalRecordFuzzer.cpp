// Goal records and game modes (lists of goal records) as the challenge catalogue loads them by
// resource path.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/FuzzScene.h"
#include "game/data/catalogue/ChallengeGameMode.h"
#include "game/data/records/ChallengeGoalData.h"

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    static KorvoFuzz::FuzzScene scene;
    scene.Put("Challenges/Fuzz", ".json", Fuzz::Bytes(data, size));
    if (const auto goal = Zorvex::Project::ChallengeGoalData::Load("Challenges/Fuzz")) {
        Zorvex::Project::ChallengeGoalData copy;
        copy.Init(*goal);
        (void)copy.ToString();
        (void)copy.OpposingTeam();
    }
    if (const auto mode = Zorvex::Project::ChallengeGameMode::Load("Challenges/Fuzz"))
        for (const auto& goal : mode->useableGoals) (void)goal.ToString();
    return 0;
}
