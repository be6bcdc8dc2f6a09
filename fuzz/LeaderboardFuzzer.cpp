// Leaderboards: packaged boards (a JSON array of rows read by resource path) and stored board
// objects, which must also survive being written and read again.
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/FuzzScene.h"
#include "game/data/services/LeaderboardService.h"

using KorvoFuzz::Fuzz;
using Zorvex::Project::ChallengeType;
using Zorvex::Project::LeaderboardService;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    static KorvoFuzz::FuzzScene scene;
    scene.Put("Data/LeaderBoardData_Kicking", ".json", Fuzz::Bytes(data, size));
    for (const auto& row : LeaderboardService::LoadPackagedBoard(ChallengeType::Kicking))
        Fuzz::Require(!LeaderboardService::RowProblem(row), "a packaged board keeps only rows that may be shown");

    const auto board = LeaderboardService::ReadBoardObject(Fuzz::Text(data, size), "Fuzz");
    if (!board) return 0;
    const std::string written = LeaderboardService::WriteBoardObject(*board).dump();
    const auto again = LeaderboardService::ReadBoardObject(written, "Fuzz (written again)");
    Fuzz::Require(again && again->leaderboard.size() == board->leaderboard.size() && again->rank == board->rank &&
                      again->challengeType == board->challengeType,
                  "a board written by us reads back the same");
    return 0;
}
