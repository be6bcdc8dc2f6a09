/*
 * Builds ranked challenge boards and hands them to listeners through events. With DATABASE_URL
 * empty, a pull reads the packaged rows, leaves out those that fail RowProblem, slots in the
 * player's own row by score and raises the result, while a push edits a test board and writes it
 * to the data folder. With an address set, both start a coroutine that ends by raising a failure
 * event. Events, routine handles and player queries sit in a SceneState of the active scene;
 * PlayerRow and RowProblem consult the queries, so these should be set before boards are read.
 */
#include "game/data/services/LeaderboardService.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFileWriter.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/routine/Routines.h"
#include "framework/AppController.h"
#include "framework/PrefsManager.h"
#include "framework/RoutineUtils.h"
#include "framework/io/FileNameGuard.h"
#include "framework/net/PercentEncoding.h"
#include "framework/utils/EnumUtils.h"
#include "framework/utils/JsonExtensions.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/AvatarOutfitData.h"
#include "game/data/records/OutfitIdList.h"
#include "game/data/records/RecordJson.h"
#include "game/data/records/UnknownMembers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace Zorvex::Project {

using nlohmann::ordered_json;
using Vimble::LeaderboardDataWrapper;
using Vimble::LeaderBoardsData;

namespace {

constexpr std::string_view LogPrefix = "[LeaderboardService]";

// Null when there is no app controller, which sends the readers below to the scene's own store.
Tandrel::PrefsManager* PrefsManagerIfAny() {
    Tandrel::AppController* root = Tandrel::AppController::Instance();
    return root ? root->GetManager<Tandrel::PrefsManager>() : nullptr;
}

Engine::PrefsStore* StoreIfAny() {
    Engine::Scene* scene = Engine::Scene::TryActive();
    return scene ? scene->FindService<Engine::PrefsStore>() : nullptr;
}

// The prefs manager comes first, then the scene's store. With neither, the fallback is returned
// and the error is logged once, not on each read.
int32_t ReadInt(std::string_view key, int32_t fallback) {
    if (Tandrel::PrefsManager* prefs = PrefsManagerIfAny()) return prefs->GetInt(key, fallback);
    if (Engine::PrefsStore* store = StoreIfAny()) return store->GetInt(key, fallback);
    Engine::Log::Once(Engine::LogLevel::Error, "LeaderboardService.NoPrefs",
                      std::string(LogPrefix) + " No preferences to read the player's scores from.");
    return fallback;
}

std::string ReadString(std::string_view key) {
    if (Tandrel::PrefsManager* prefs = PrefsManagerIfAny()) return prefs->GetString(key, "");
    if (Engine::PrefsStore* store = StoreIfAny()) return store->GetString(key);
    return {};
}

std::string ChallengeTypeName(ChallengeType type) {
    return std::string(Tandrel::EnumUtils::GetName(type).value_or(std::string_view{}));
}

std::string PackagedBoardPath(ChallengeType type) {
    // The pattern is handed over as a run-time format string, so a mistake in it shows up as an
    // exception when a board is loaded, not as a build error.
    return fmt::format(fmt::runtime(LeaderboardService::LOCAL_DATA_FILE_LOCATION), ChallengeTypeName(type));
}

constexpr int32_t GenericOutfitId = 0;

// Picks the outfit whose template the player wears and whose id is among the owned ones, then the
// first outfit with the "Generic" template, then GenericOutfitId.
int32_t EquippedOutfitId(DataManager& data, const Tandrel::PrefsManager& prefs) {
    using Vimble::AvatarOutfitData;
    const std::vector<AvatarOutfitData> outfits = data.SQLGetListFromTable<AvatarOutfitData>();
    const std::string costume = prefs.GetString(UserDefines::Keys::AvatarCostume, "");
    // The template is the part before the first underscore: "Kit_02" gives "Kit". Without an
    // underscore find() returns npos and the whole text is taken. This is a view into `costume`,
    // which has to outlive it.
    const std::string_view wornTemplate = std::string_view(costume).substr(0, costume.find('_'));
    const std::vector<int32_t> owned = OutfitIdList::Parse(prefs.GetString(UserDefines::Keys::Owned_Outfits, ""));
    // True as soon as a costume is stored; ownership itself is tested for each outfit in the loop.
    const bool wearsOwned = !wornTemplate.empty();
    for (const AvatarOutfitData& outfit : outfits) {
        if (wearsOwned && outfit.Template == wornTemplate &&
            std::find(owned.begin(), owned.end(), outfit.ID) != owned.end())
            return outfit.ID;
    }
    for (const AvatarOutfitData& outfit : outfits)
        if (outfit.Template == "Generic") return outfit.ID;
    return GenericOutfitId;
}

} // namespace

void LeaderboardService::SetPlayerQueries(PlayerQueries queries) { State().queries = std::move(queries); }

// The queries keep the two suppliers, not the managers, and ask them again on each call. Managers
// may therefore appear after wiring or be replaced, and an empty supplier or a null result falls
// back to a neutral answer.
LeaderboardService::PlayerQueries LeaderboardService::GameQueries(std::function<DataManager*()> data,
                                                                  std::function<Tandrel::PrefsManager*()> prefs) {
    PlayerQueries queries;
    queries.equippedOutfitId = [data, prefs] {
        DataManager* manager = data ? data() : nullptr;
        Tandrel::PrefsManager* store = prefs ? prefs() : nullptr;
        return manager && store ? EquippedOutfitId(*manager, *store) : GenericOutfitId;
    };
    queries.selectedTeam = [data]() -> std::string {
        DataManager* manager = data ? data() : nullptr;
        const auto* team = manager ? manager->GetSelectedTeam() : nullptr;
        return team ? team->Abbreviation : std::string();
    };
    queries.isKnownOutfit = [data](int32_t outfit) {
        DataManager* manager = data ? data() : nullptr;
        const auto outfits = manager ? manager->SQLGetListFromTable<Vimble::AvatarOutfitData>()
                                     : std::vector<Vimble::AvatarOutfitData>();
        // Without a catalogue to ask, any id that could be one passes.
        if (outfits.empty()) return outfit >= 0;
        return std::any_of(outfits.begin(), outfits.end(),
                           [outfit](const Vimble::AvatarOutfitData& known) { return known.ID == outfit; });
    };
    return queries;
}

void LeaderboardService::GetTopLeaderboards(ChallengeType type) {
    if (!DATABASE_URL.empty()) {
        Tandrel::RoutineUtils* host = Tandrel::RoutineUtils::Instance();
        if (!host) return;
        // The state holds one pull handle, so the earlier pull is stopped before its handle is
        // overwritten.
        Engine::StopRoutine(State().getTopLeadersEnum);
        State().getTopLeadersEnum = Engine::StartRoutine(*host, GetTopLeaderboardFromServer(""), "GetTopLeaderboardFromServer");
        return;
    }
    std::vector<LeaderBoardsData> rows = LoadPackagedBoard(type);
    // With nobody listening there is no use in reading the score or in asking the player queries.
    if (OnLeaderboardsPulled().Empty()) return;
    const int32_t score = PlayerScore(type);
    // The place is found before the insertion and counts from 0, while the rank counts from 1. A
    // missing or unreadable board gives no rows, so the player then stands alone at rank 1.
    const size_t place = PlayerPlace(rows, score);
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(place), PlayerRow(score));
    LeaderboardDataWrapper board;
    board.challengeType = type;
    board.rank = static_cast<int32_t>(place) + 1;
    board.leaderboard = std::move(rows);
    OnLeaderboardsPulled().Raise(board);
}

// The id is taken by value because the coroutine can outlive the call that started it; a reference
// to a temporary would dangle.
Engine::Routine LeaderboardService::GetTopLeaderboardFromServer(std::string id) {
    // No endpoint is configured in this build, so nothing may be requested.
    Engine::Log::Warning(fmt::format("{}GetTopLeaderboardFromServer- No leaderboard endpoint; board '{}' not fetched.",
                                     LogPrefix, id));
    OnLeaderboardPullFail().Raise();
    co_return;
}

void LeaderboardService::PushHighScore(const std::string& id, int32_t score, const std::string& name) {
    if (!DATABASE_URL.empty()) {
        Tandrel::RoutineUtils* host = Tandrel::RoutineUtils::Instance();
        if (!host) return;
        Engine::StopRoutine(State().pushHighScoreEnum);
        State().pushHighScoreEnum = Engine::StartRoutine(*host, PushNewScore(id, name, score), "PushNewScore");
        return;
    }

    // A development aid: keep a local test board up to date instead.
    const auto asset = Engine::Resources::Load<Engine::TextAsset>(TEST_BOARD_RESOURCE);
    if (!asset) return;
    auto board = ReadBoardObject(asset->Text(), TEST_BOARD_RESOURCE);
    if (!board) return;
    std::vector<LeaderBoardsData>& rows = board->leaderboard;
    bool found = false;
    // There is no break, so each row carrying this name gets the new score.
    for (LeaderBoardsData& row : rows) {
        if (row.name != name) continue;
        row.score = score;
        found = true;
    }
    if (!found) {
        // Dressed as the player, so that the row still passes the checks when read back.
        LeaderBoardsData row = PlayerRow(score);
        row.name = name;
        rows.push_back(std::move(row));
    }
    // The sort is stable, so rows with equal scores keep their order, and a row just appended
    // lands below those it ties with.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LeaderBoardsData& a, const LeaderBoardsData& b) { return a.score > b.score; });
    if (rows.size() > static_cast<size_t>(MAX_TEST_BOARD_ROWS)) rows.pop_back();
    // Stays 0 when the pushed row was the last one and has just been cut off. Otherwise it is the
    // row's place counted from 1.
    board->rank = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == name) board->rank = static_cast<int32_t>(i) + 1;
    board->challengeType = ChallengeType::Kicking;
    WriteTestBoard(*board);
}

// As with the pull, the strings are held by value so that they last as long as the coroutine.
Engine::Routine LeaderboardService::PushNewScore(std::string id, std::string name, int32_t score) {
    Engine::Log::Warning(fmt::format("{}PushNewScore- No leaderboard endpoint; the score {} of '{}' on '{}' is not sent.",
                                     LogPrefix, score, name, id));
    OnPushRankFail().Raise();
    co_return;
}

// A missing or empty asset gives an empty board without a log entry; text that does not parse, or
// is not an array, gives one with an error.
std::vector<LeaderBoardsData> LeaderboardService::LoadPackagedBoard(ChallengeType type) {
    const std::string path = PackagedBoardPath(type);
    const auto asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!asset || asset->Text().empty()) return {};
    Engine::JsonText::Failure failure;
    const auto parsed = Engine::JsonText::TryParse<ordered_json>(asset->Text(), failure);
    if (!parsed) {
        Engine::Log::Error(fmt::format("{}LoadPackagedBoard- JSON parse error in {} at {}; the board is empty.",
                                       LogPrefix, path, failure.Describe()));
        return {};
    }
    if (!parsed->is_array()) {
        Engine::Log::Error(fmt::format("{}LoadPackagedBoard- {} is not a JSON array of rows; the board is empty.",
                                       LogPrefix, path));
        return {};
    }
    return ReadRows(*parsed, path);
}

int32_t LeaderboardService::PlayerScore(ChallengeType type) {
    const auto key = ScorePreferenceKey(type);
    // A player with no stored score gets -1, which places them below rows scoring 0 or more. A
    // challenge type without a preference key counts as 0.
    return key ? ReadInt(*key, -1) : 0;
}

std::optional<std::string_view> LeaderboardService::ScorePreferenceKey(ChallengeType type) {
    using Keys = UserDefines::Keys;
    switch (type) {
    case ChallengeType::Kicking: return Keys::KickingPracticeHighScore;
    case ChallengeType::Throwing: return Keys::ThrowingPracticeHighScore;
    case ChallengeType::Running: return Keys::RunningPracticeHighScore;
    case ChallengeType::ThrowingAccuracy: return Keys::ThrowingChallengeHighScore;
    case ChallengeType::Catching: return Keys::CatchingChallengeHighScore;
    case ChallengeType::Interception: return Keys::InterceptionPracticeHighScore;
    default: return std::nullopt;
    }
}

// Expects rows sorted from the highest score down. The player goes in front of the first row that
// is not better, and so ahead of ties: a score of 70 among 90, 70 and 50 gives index 1. If every
// row is better, the result is rows.size(), which is a valid place to insert.
size_t LeaderboardService::PlayerPlace(const std::vector<LeaderBoardsData>& rows, int32_t score) {
    const auto place =
        std::find_if(rows.begin(), rows.end(), [score](const LeaderBoardsData& row) { return row.score <= score; });
    return static_cast<size_t>(place - rows.begin());
}

std::vector<LeaderBoardsData> LeaderboardService::ReadRows(const ordered_json& rows, std::string_view source) {
    // A bare array of rows gets its own collector and report. ReadBoardObject uses the other
    // overload, so that its rows and its own members share one report.
    UnknownMembers unknown;
    auto read = ReadRows(rows, source, unknown);
    unknown.Report(fmt::format("{}ReadRows- {}", LogPrefix, source));
    return read;
}

std::vector<LeaderBoardsData> LeaderboardService::ReadRows(const ordered_json& rows, std::string_view source,
                                                           UnknownMembers& unknown) {
    std::vector<LeaderBoardsData> read;
    if (!rows.is_array()) {
        Engine::Log::Error(fmt::format("{}ReadRows- The rows of {} are not a JSON array.", LogPrefix, source));
        return read;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        LeaderBoardsData row;
        // Ends with each pass, including those cut short by `continue`, so the next index does not
        // pile up on this one. The index is the position in the source, which differs from that in
        // `read` once a row has been left out.
        const UnknownMembers::Scope within(&unknown, "[" + std::to_string(i) + "]");
        try {
            // A row that cannot be read costs only itself: the error is caught here and the
            // remaining rows are still tried.
            RecordJson::Read(rows[i], row, &unknown);
        } catch (const RecordJsonError& error) {
            Engine::Log::Warning(fmt::format("{}ReadRows- {} row {} left out: {}", LogPrefix, source, i, error.what()));
            continue;
        }
        if (const auto problem = RowProblem(row)) {
            Engine::Log::Warning(fmt::format("{}ReadRows- {} row {} left out: {}", LogPrefix, source, i, *problem));
            continue;
        }
        read.push_back(std::move(row));
    }
    return read;
}

// Every member may be missing, in which case its default stays. One that is present but of the
// wrong kind rejects the whole board, unlike a bad row, which is merely left out.
std::optional<LeaderboardDataWrapper> LeaderboardService::ReadBoardObject(std::string_view text, std::string_view source) {
    const auto fail = [&](const std::string& why) -> std::optional<LeaderboardDataWrapper> {
        Engine::Log::Error(fmt::format("{}ReadBoardObject- {} is not a board: {}", LogPrefix, source, why));
        return std::nullopt;
    };
    Engine::JsonText::Failure failure;
    const auto parsed = Engine::JsonText::TryParse<ordered_json>(text, failure);
    if (!parsed) return fail("JSON parse error at " + failure.Describe());
    if (!parsed->is_object()) return fail("not a JSON object");
    UnknownMembers unknown;
    for (const auto& item : parsed->items())
        if (item.key() != "challengeType" && item.key() != "rank" && item.key() != "leaderboard") unknown.Add(item.key());

    LeaderboardDataWrapper board;
    if (const auto type = parsed->find("challengeType"); type != parsed->end()) {
        const auto value = Tandrel::JsonExtensions::ToInteger<int32_t>(*type);
        // The number has to match a named enum value, since the cast alone would accept any
        // integer.
        if (!value || !Tandrel::EnumUtils::GetName(static_cast<ChallengeType>(*value)))
            return fail("member 'challengeType' is not a challenge type");
        board.challengeType = static_cast<ChallengeType>(*value);
    }
    if (const auto rank = parsed->find("rank"); rank != parsed->end()) {
        const auto value = Tandrel::JsonExtensions::ToInteger<int32_t>(*rank);
        if (!value || *value < 0) return fail("member 'rank' is not a whole number of 0 or more");
        board.rank = *value;
    }
    if (const auto rows = parsed->find("leaderboard"); rows != parsed->end()) {
        if (!rows->is_array()) return fail("member 'leaderboard' is not an array");
        // ReadRows adds its own "[i]" inside this scope, so a stray member of the second row is
        // reported as "leaderboard[1]." followed by its name.
        const UnknownMembers::Scope within(&unknown, "leaderboard");
        board.leaderboard = ReadRows(*rows, source, unknown);
    }
    unknown.Report(fmt::format("{}ReadBoardObject- {}", LogPrefix, source));
    return board;
}

// Writes the three members ReadBoardObject looks for, with the type as a number. ordered_json
// keeps them in the order they are set here.
ordered_json LeaderboardService::WriteBoardObject(const LeaderboardDataWrapper& board) {
    ordered_json json;
    json["challengeType"] = static_cast<int32_t>(board.challengeType);
    json["rank"] = board.rank;
    ordered_json rows = ordered_json::array();
    for (const LeaderBoardsData& row : board.leaderboard) {
        ordered_json written;
        RecordJson::Write(written, row);
        rows.push_back(std::move(written));
    }
    json["leaderboard"] = std::move(rows);
    return json;
}

// Returns the first problem found, or nothing for a good row. An empty team passes, as a player
// may have none selected.
std::optional<std::string> LeaderboardService::RowProblem(const LeaderBoardsData& row) {
    if (!row.team.empty() && !UserDefines::TeamFromAbbreviation(row.team))
        return "team '" + row.team + "' is not a league club";
    // The tone is an index into the colour table, so the table's size sets the upper limit: with n
    // colours, 0 to n - 1 pass.
    const auto skinTones = static_cast<int32_t>(UserDefines::AvatarSkinColorHex.size());
    if (row.skinTone < 0 || row.skinTone >= skinTones)
        return fmt::format("skin tone {} is not 0 to {}", row.skinTone, skinTones - 1);
    // Without a query wired in, any id of 0 or more passes, the same rule GameQueries applies when
    // the catalogue is empty.
    const bool knownOutfit = State().queries.isKnownOutfit ? State().queries.isKnownOutfit(row.outfit) : row.outfit >= 0;
    if (!knownOutfit) return fmt::format("outfit {} is not in the catalogue", row.outfit);
    return std::nullopt;
}

std::string LeaderboardService::FetchAddress(std::string_view id) {
    // The first part added starts with '&', so DATABASE_URL is expected to carry a query already.
    return std::string(DATABASE_URL) + "&action=fetch&id=" + Tandrel::Net::PercentEncoding::Encode(id);
}

std::string LeaderboardService::PushAddress(std::string_view id, std::string_view name, int32_t score) {
    // Both texts are percent-encoded so that a '&' or '=' in a name stays part of the name and
    // does not start another parameter.
    return std::string(DATABASE_URL) + "&action=push&id=" + Tandrel::Net::PercentEncoding::Encode(id) +
           "&name=" + Tandrel::Net::PercentEncoding::Encode(name) + "&score=" + std::to_string(score);
}

// Held as a service of the active scene, so listeners, queries and routine handles belong to that
// scene and are not shared with another.
LeaderboardService::SceneState& LeaderboardService::State() { return Engine::Scene::Active().Service<SceneState>(); }

void LeaderboardService::Install(Engine::Scene& scene) { scene.Service<SceneState>(); }

LeaderboardService::BoardEvent& LeaderboardService::OnLeaderboardsPulled() { return State().leaderboardsPulled; }

Engine::Event<void()>& LeaderboardService::OnLeaderboardPullFail() { return State().leaderboardPullFail; }

Engine::Event<void()>& LeaderboardService::OnPushRankFail() { return State().pushRankFail; }

LeaderBoardsData LeaderboardService::PlayerRow(int32_t score) {
    LeaderBoardsData row;
    row.name = PLAYER_NAME;
    row.score = score;
    if (State().queries.equippedOutfitId) {
        row.outfit = State().queries.equippedOutfitId();
    } else {
        Engine::Log::Once(Engine::LogLevel::Warning, "LeaderboardService.NoOutfitQuery",
                          std::string(LogPrefix) + " No costume catalogue is wired in; the player's row wears outfit 0.");
    }
    if (State().queries.selectedTeam) {
        row.team = State().queries.selectedTeam();
    } else {
        const std::string stored = ReadString(UserDefines::Keys::SelectedTeam);
        // The stored text is used only when it names a club. Otherwise the team stays empty, which
        // RowProblem accepts.
        if (UserDefines::TeamFromAbbreviation(stored)) row.team = stored;
    }
    // The screens draw the player's row from the player's own look.
    row.skinTone = 0;
    row.gender.clear();
    return row;
}

void LeaderboardService::WriteTestBoard(const LeaderboardDataWrapper& board) {
    Engine::Scene* scene = Engine::Scene::TryActive();
    if (!scene) {
        Engine::Log::Error(std::string(LogPrefix) + "PushHighScore- No active scene, so no data folder for the test board.");
        return;
    }
    const auto target =
        Tandrel::IO::FileNameGuard::Join(scene->Service<Engine::Application>().PersistentDataPath(), LOCAL_FILE_LOCATION);
    // Join gives no path when it does not accept the file name, and then nothing is written.
    if (!target) return;
    std::error_code ec;
    std::filesystem::create_directories(target->parent_path(), ec);
    if (ec) {
        Engine::Log::Error(fmt::format("{}PushHighScore- Cannot create {}: {}", LogPrefix,
                                       target->parent_path().string(), ec.message()));
        return;
    }
    // Names can hold any bytes, so invalid UTF-8 is replaced here instead of making dump() throw.
    const std::string text = WriteBoardObject(board).dump(2, ' ', false, ordered_json::error_handler_t::replace);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // The span only points into `text`, which must stay alive and unchanged until the write
    // returns.
    Engine::SafeFileWriter::WriteAll(*target, std::span<const uint8_t>(bytes, text.size()));
}

} // namespace Zorvex::Project
