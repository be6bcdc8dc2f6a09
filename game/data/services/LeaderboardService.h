#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/LeaderBoardsData.h"
#include "game/data/records/LeaderboardDataWrapper.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Scene;
}

namespace Zorvex::Tandrel {
class PrefsManager;
}

namespace Zorvex::Project {

class DataManager;
class UnknownMembers;

// Leaderboards of the skill games: a packaged table of made-up players per challenge type with
// the player's own row ("YOU", with the best score) put in its place, handed out through the
// class-wide OnLeaderboardsPulled. The web endpoint is empty in this build, so every board comes
// from the packaged tables and no request is ever made. Rows from any source are checked and only
// a row that would show garbage is left out: a team that is not a league club, an outfit that is
// not in the catalogue, a skin tone outside the colour table. A row without a team has none, any
// gender but "Girl" is a boy, and unknown members are ignored (one warning per file).
// Static members only; what they keep belongs to the active scene.
class LeaderboardService {
public:
    LeaderboardService() = delete;

    static constexpr std::string_view PRIVATE_KEY = "";
    static constexpr std::string_view DATABASE_URL = "";
    // The development board: read from the resource TEST_BOARD_RESOURCE, written to this path
    // under the app's data folder.
    static constexpr std::string_view LOCAL_FILE_LOCATION = "Assets/_Project/Content/Resources/Data/leaderboard_test.json";
    static constexpr std::string_view TEST_BOARD_RESOURCE = "Data/leaderboard_test";
    // {0}: the challenge type's member name.
    static constexpr std::string_view LOCAL_DATA_FILE_LOCATION = "Data/LeaderBoardData_{0}";
    static constexpr std::string_view PLAYER_NAME = "YOU";
    static constexpr int32_t MAX_TEST_BOARD_ROWS = 10;

    using BoardEvent = Engine::Event<void(const Vimble::LeaderboardDataWrapper&)>;
    // The active scene's events. Every subscriber gets every board and tells them apart by
    // challengeType.
    static BoardEvent& OnLeaderboardsPulled();
    static Engine::Event<void()>& OnLeaderboardPullFail();
    static Engine::Event<void()>& OnPushRankFail();

    // What the service asks the rest of the game about the player and the costume catalogue.
    // The composition root wires them; unwired, the team comes from the "User_Team" preference
    // (a league club or none), the outfit is 0 (the generic one) and any outfit id of 0 or more
    // counts as known.
    struct PlayerQueries {
        std::function<int32_t()> equippedOutfitId;
        std::function<std::string()> selectedTeam;
        std::function<bool(int32_t)> isKnownOutfit;
    };
    static void SetPlayerQueries(PlayerQueries queries);
    // Makes `scene`'s events and queries; the first use does so otherwise.
    static void Install(Engine::Scene& scene);
    // The queries as the game answers them, asking `data` and `prefs` at each question (either may
    // answer none, which gives the unwired answers): the equipped outfit is the owned outfit whose
    // template the "Avatar_Costume" preference names (its text before the first '_'), else the
    // catalogue's "Generic" one; an outfit is known when the catalogue lists it; the team is the
    // selected one.
    static PlayerQueries GameQueries(std::function<DataManager*()> data, std::function<Tandrel::PrefsManager*()> prefs);

    // Builds the board and raises OnLeaderboardsPulled at once; nothing without a subscriber.
    static void GetTopLeaderboards(ChallengeType type);
    // The fetch and push routines of the web endpoint; with no endpoint they only report failure.
    static Engine::Routine GetTopLeaderboardFromServer(std::string id);
    static void PushHighScore(const std::string& id, int32_t score, const std::string& name);
    static Engine::Routine PushNewScore(std::string id, std::string name, int32_t score);

    // The packaged rows of a type, checked; empty when the table is missing, empty or unreadable.
    static std::vector<Vimble::LeaderBoardsData> LoadPackagedBoard(ChallengeType type);
    // The player's best score of a type: its preference (-1 when unset), 0 for types without one.
    static int32_t PlayerScore(ChallengeType type);
    static std::optional<std::string_view> ScorePreferenceKey(ChallengeType type);
    // Where the player goes: before the first row whose score is not higher.
    static size_t PlayerPlace(const std::vector<Vimble::LeaderBoardsData>& rows, int32_t score);
    // The rows of a JSON array, each read and checked; `source` names the origin in the log.
    static std::vector<Vimble::LeaderBoardsData> ReadRows(const nlohmann::ordered_json& rows, std::string_view source);
    // A board object {"challengeType": integer, "rank", "leaderboard": [rows]}; none when it is not one.
    static std::optional<Vimble::LeaderboardDataWrapper> ReadBoardObject(std::string_view text, std::string_view source);
    static nlohmann::ordered_json WriteBoardObject(const Vimble::LeaderboardDataWrapper& board);
    // Why a row may not be shown, or none when it may.
    static std::optional<std::string> RowProblem(const Vimble::LeaderBoardsData& row);

    static std::string FetchAddress(std::string_view id);
    static std::string PushAddress(std::string_view id, std::string_view name, int32_t score);


private:
    static std::vector<Vimble::LeaderBoardsData> ReadRows(const nlohmann::ordered_json& rows, std::string_view source,
                                                          UnknownMembers& unknown);
    static Vimble::LeaderBoardsData PlayerRow(int32_t score);
    static void WriteTestBoard(const Vimble::LeaderboardDataWrapper& board);

    // What the service keeps for its scene.
    struct SceneState {
        BoardEvent leaderboardsPulled;
        Engine::Event<void()> leaderboardPullFail;
        Engine::Event<void()> pushRankFail;
        PlayerQueries queries;
        Engine::RoutineHandle pushHighScoreEnum;
        Engine::RoutineHandle getTopLeadersEnum;
    };
    static SceneState& State();
};

} // namespace Zorvex::Project
