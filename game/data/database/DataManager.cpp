/*
 * Keeps the player's choices in the preferences store and serves league data built from the local
 * database, packaged assets and fixed lists. The constructor fills the conference lists, loads the
 * dance moves, opens the database and sets up the conference records. League teams wait for the
 * first GetAllTeams call, which joins table rows with slogans and caches the result for the
 * lookups by abbreviation, id and full name. Changes of coins and team are stored before their
 * event is raised, so a listener that reads back gets the new value.
 */
#include "game/data/database/DataManager.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/image/Sprite.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceLocalClock.h"
#include "engine/platform/SafeFileWriter.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TextAsset.h"
#include "framework/AppController.h"
#include "framework/Errors.h"
#include "framework/PrefsManager.h"
#include "framework/utils/ColorHelper.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/records/DateText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <system_error>

namespace Zorvex::Project {

namespace fs = std::filesystem;
using Keys = UserDefines::Keys;

namespace {

// Changes only the letters a to z, whatever the locale; other bytes, such as those of accented
// UTF-8 letters, stay as they are.
std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An id that does not parse becomes a default Guid instead of an error. Members not set here keep
// the record's defaults.
Vimble::KorvoTeamData ConferenceTeam(std::string_view abbreviation, std::string_view color, std::string_view nickName,
                                     std::string_view id) {
    Vimble::KorvoTeamData team;
    team.Abbreviation = abbreviation;
    team.BackgroundColor = Tandrel::ColorHelper::HexToColor(color);
    team.NickName = nickName;
    team.Id = Guid::TryParse(id).value_or(Guid());
    return team;
}

// One line of the table in SetupDanceMoves. clipSuffix and icon are only the tails of asset paths;
// the common prefixes are added when the row is loaded.
struct DanceMoveRow {
    std::string_view name;
    std::string_view id;
    std::string_view clipSuffix;
    std::string_view icon;
    VirtualCameraTypes camera;
    bool prop;
};

} // namespace

// Both arguments are evaluated before the other constructor starts, so a missing preferences
// manager throws before any member is built.
DataManager::DataManager() : DataManager(RequirePrefsManager(), Engine::Scene::Active()) {}

DataManager::DataManager(Tandrel::PrefsManager& prefsManager, Engine::Scene& scene)
    : _prefsManager(prefsManager), _scene(scene), _clock(&Engine::DeviceLocalClock::Now) {
    // The numbers are UserDefines::Team values. The two lists together hold 0 to 31 once each, 16
    // teams per conference; a team missing from both would get Conference::None and never be drawn
    // by GetRandomTeam.
    _perrikTeams = AbbreviationsOf({0, 1, 4, 5, 8, 10, 11, 16, 19, 21, 22, 25, 27, 28, 29, 31});
    // 17 stands between 26 and 30 in the league's own list.
    _ulmarTeams = AbbreviationsOf({2, 3, 6, 7, 9, 12, 13, 14, 15, 18, 20, 23, 24, 26, 17, 30});
    SetupDanceMoves();
    OpenDatabase();
    SetupConferenceTeams();
}

// A missing app root and a root without the manager end in the same exception, so the returned
// reference is bound to an existing object.
Tandrel::PrefsManager& DataManager::RequirePrefsManager() {
    Tandrel::AppController* root = Tandrel::AppController::Instance();
    Tandrel::PrefsManager* prefs = root ? root->GetManager<Tandrel::PrefsManager>() : nullptr;
    if (!prefs) throw Tandrel::InvalidOperationError("DataManager needs the PrefsManager registered before it");
    return *prefs;
}

// Keeps the order of the numbers given. They are cast without a range check, so callers must pass
// valid Team values.
std::vector<std::string> DataManager::AbbreviationsOf(std::initializer_list<int32_t> teams) {
    std::vector<std::string> abbreviations;
    abbreviations.reserve(teams.size());
    for (const int32_t team : teams) abbreviations.emplace_back(UserDefines::TeamAbbreviation(static_cast<UserDefines::Team>(team)));
    return abbreviations;
}

// An empty clock brings back the device clock, so _clock can always be called and Today needs no
// test.
void DataManager::SetClock(LocalClock clock) {
    _clock = clock ? std::move(clock) : LocalClock(&Engine::DeviceLocalClock::Now);
}

// ---- construction ----

void DataManager::SetupDanceMoves() {
    using Ids = UserDefines::DanceMoves;
    using Camera = VirtualCameraTypes;
    // Name, id and suffix are independent: "Windmill" carries the Breakdance id and "Camera Throw"
    // the suffix "Throw". Celebrate's suffix is empty, so it loads the bare
    // "Animations/anim_playerCelebrate", while Crane loads "Animations/anim_playerCelebrateCrane".
    static constexpr DanceMoveRow Rows[] = {
        {"Crane", Ids::Crane, "Crane", "001_Crane", Camera::Crane, false},
        {"Camera Throw", Ids::CameraThrow, "Throw", "002_CameraThrow", Camera::Throw, true},
        {"Balance", Ids::Balance, "BalanceBall", "003_Balance", Camera::BalanceBall, true},
        {"Windmill", Ids::Breakdance, "Windmill", "004_Windmill", Camera::Windmill, false},
        {"Splits", Ids::Splits, "Splits", "005_Splits", Camera::Splits, false},
        {"Spike", Ids::Spike, "Spike", "006_Spike", Camera::BigSpike, true},
        {"Celebrate", Ids::Celebrate, "", "007_Celebrate", Camera::Celebrate, false},
        {"Hammer", Ids::Hammer, "Hammer", "008_Hammer", Camera::HammerDance, false},
        {"Dab", Ids::Dab, "Dab", "009_Dab", Camera::Dab, false},
        {"Guitar", Ids::Guitar, "Guitar", "010_Guitar", Camera::AirGuitar, false},
    };
    auto& resources = _scene.Service<Engine::ResourceStore>();
    std::vector<DanceMove> moves;
    moves.reserve(std::size(Rows));
    for (const DanceMoveRow& row : Rows) {
        DanceMove move;
        move.name = row.name;
        move.guid = Guid::TryParse(row.id).value_or(Guid());
        move.animationClip =
            resources.Load<Engine::AnimationClip>(std::string("Animations/anim_playerCelebrate") + std::string(row.clipSuffix));
        move.icon = resources.Load<Engine::Sprite>(
            std::string("UI/DanceCreator/KorvoPlenzTovarin_UI_TDCelebration_Icon") + std::string(row.icon));
        move.cameraAngle = row.camera;
        move.usesFootballProp = row.prop;
        moves.push_back(std::move(move));
    }
    _danceMoves = std::move(moves);
}

void DataManager::OpenDatabase() {
    const fs::path& folder = _scene.Service<Engine::Application>().PersistentDataPath();
    // Returning here leaves _sqlConnection null and _databasePath empty: table reads then give
    // empty lists, and writes fail in WithConnection.
    if (folder.empty()) {
        Engine::Log::Error("[DataManager]OpenDatabase- No persistent data folder; the local database is not opened");
        return;
    }
    _databasePath = folder / EXTERNAL_DB_LOCATION;

    auto& resources = _scene.Service<Engine::ResourceStore>();
    // Set by the loader when it runs, which tells the code after Install whether there is an asset
    // to unload.
    bool loaded = false;
    // The loader captures locals by reference, so it may run only during the Install call and must
    // not be kept.
    _install = LocalDatabaseInstaller::Install(_databasePath, [&]() -> std::shared_ptr<const Engine::TextAsset> {
        loaded = true;
        return resources.Load<Engine::TextAsset>(INTERNAL_DB_LOCATION);
    });
    // The packaged bytes are needed only once.
    if (loaded) resources.Unload(INTERNAL_DB_LOCATION);

    if (_install.outcome == LocalDatabaseInstaller::Outcome::LeftAlone) {
        // What may be the player's only copy is not written to; the game goes on with what it can read.
        Engine::Log::Error(fmt::format("[DataManager]OpenDatabase- '{}' could not be checked ({}); it is opened read-only "
                                       "and nothing is written to it this run",
                                       _databasePath.string(), _install.reason));
        _sqlConnection = LocalDatabase::OpenReadOnly(_databasePath);
        return;
    }
    // Every outcome other than LeftAlone is opened for writing. The result is null when opening
    // fails, which is why later calls test _sqlConnection.
    _sqlConnection = LocalDatabase::OpenReadWrite(_databasePath);
}

// These two records are not added to the TeamDictionary, so the lookups by abbreviation, id or
// full name search only the league teams.
void DataManager::SetupConferenceTeams() {
    _perrikTeamData = ConferenceTeam("Perrik", "013369FF", "Perrik Pro", "10048700-2018-11e3-adfb-8b5be89651cb");
    _ulmarTeamData = ConferenceTeam("Ulmar", "D50A0AFF", "Ulmar Pro", "10048600-2018-c965-e4cc-032fe42f1188");
}

// ---- events ----

void DataManager::Raise(std::string_view eventName) {
    // Without a usable hub only the announcement is lost; the caller has already stored the new
    // value. The log key includes the event name, so the coin and team events are reported
    // separately.
    if (!_eventObserver) {
        Engine::Log::Once(Engine::LogLevel::Warning, std::string("DataManager/no-hub/") + std::string(eventName),
                          fmt::format("[DataManager]Raise- No event hub was handed over; '{}' is not raised", eventName));
        return;
    }
    // The hub is borrowed and can be disposed by its owner while the pointer is still set here, so
    // this is checked before each call.
    if (_eventObserver->IsDisposed()) {
        Engine::Log::Warning(fmt::format("[DataManager]Raise- The event hub is disposed; '{}' is not raised", eventName));
        return;
    }
    _eventObserver->Call(std::string(eventName), this, nullptr);
}

// ---- coins ----

int32_t DataManager::GetCurrencyAmount() const {
    return _prefsManager.GetInt(Keys::CurrencyAmount, DEFAULT_CURRENCY_AMOUNT);
}

void DataManager::SetCurrencyAmount(int32_t amount) {
    _prefsManager.SetInt(Keys::CurrencyAmount, amount);
    // Coins earned or spent must survive a crash: saved with whatever else is waiting, once a change.
    _prefsManager.Save();
    // Raised last, so a listener calling GetCurrencyAmount reads the new balance.
    Raise(EventConstants::CurrencyAmountChanged);
}

// The sum is taken in 64 bits because two int32_t values can overflow 32: 2147483647 + 10 gives
// 2147483657, which is clamped back to 2147483647 and logged. Zero is no lower limit: with the
// default balance of 150, a change of -200 stores -50. After the clamp the cast back to 32 bits
// loses nothing.
void DataManager::AdjustCurrencyAmount(int32_t amount) {
    const int64_t current = GetCurrencyAmount();
    const int64_t wanted = current + amount;
    const int64_t low = std::numeric_limits<int32_t>::min();
    const int64_t high = std::numeric_limits<int32_t>::max();
    const int64_t result = std::clamp(wanted, low, high);
    if (result != wanted)
        Engine::Log::Warning(fmt::format("[DataManager]AdjustCurrencyAmount- {} {:+} does not fit; the balance stops at {}",
                                         current, amount, result));
    SetCurrencyAmount(static_cast<int32_t>(result));
}

// ---- teams ----

void DataManager::SetSelectedTeam(std::string_view selection) {
    if (_prefsManager.GetString(Keys::SelectedTeam, "") == selection) return;
    // Unlike a coin change, this does not call Save itself; the next Save, such as the one in
    // SetCurrencyAmount, writes it along with the other waiting changes.
    _prefsManager.SetString(Keys::SelectedTeam, selection);
    Raise(EventConstants::TeamChangedEvent);
}

const DataManager::TeamData* DataManager::GetSelectedTeam() {
    const TeamDictionary* teams = GetAllTeams();
    const std::string stored = _prefsManager.GetString(Keys::SelectedTeam, "");
    if (stored.empty() || !teams) return nullptr;
    return teams->Find(stored);
}

// Builds the dictionary and the id index in locals and stores both at the end, so a load that
// finds nothing or throws leaves no half-filled cache and the next call tries again. Once set,
// _teams is not replaced, so the dictionary handed out lives as long as this manager.
const TeamDictionary* DataManager::GetAllTeams() {
    if (_teams) return _teams.get();
    std::vector<TeamData> rows = SQLGetListFromTable<TeamData>();
    // Nothing is cached for an empty list, so teams that reach the table later are still found by
    // a later call.
    if (rows.empty()) return nullptr;

    const auto slogans = LoadSlogans();
    auto teams = std::make_unique<TeamDictionary>();
    std::unordered_map<Guid, std::string> ids;
    for (TeamData& row : rows) {
        if (row.Abbreviation.empty()) {
            Engine::Log::Warning(fmt::format("[DataManager]GetAllTeams- A team row without an abbreviation ('{}') is skipped",
                                             row.FullName));
            continue;
        }
        // The id and abbreviation are copied before Add, because the row is moved into it and must
        // not be read afterwards.
        const Guid id = row.Id;
        const std::string abbreviation = row.Abbreviation;
        // A refused row skips the id index too, so each indexed id leads to the abbreviation of a
        // team that was accepted.
        if (!teams->Add(std::move(row))) {
            Engine::Log::Warning(fmt::format("[DataManager]GetAllTeams- Team '{}' is listed twice; the first is kept", abbreviation));
            continue;
        }
        // A team without an id stays in the dictionary but cannot be found by GetTeamDataByID.
        // Indexed, all such teams would collide on the empty id.
        if (id.IsEmpty()) continue;
        // emplace leaves an existing entry alone, so ids[id] still names the first team with that
        // id. The second stays reachable by its abbreviation.
        if (!ids.emplace(id, abbreviation).second)
            Engine::Log::Warning(fmt::format("[DataManager]GetAllTeams- Teams '{}' and '{}' share the id {}; it finds '{}'",
                                             ids[id], abbreviation, id.ToString(), ids[id]));
    }
    // Reached with an empty dictionary when every row was skipped; as with an empty table, nothing
    // is cached.
    if (teams->IsEmpty()) return nullptr;

    using Tandrel::ColorHelper;
    // The table holds colours as hex text. They are converted once here, so readers of the cached
    // teams get finished colours.
    for (TeamData& team : *teams) {
        team.AvatarPrimaryColor = ColorHelper::HexToColor(team.AvatarPrimaryColorHex);
        team.AvatarSecondaryColor = ColorHelper::HexToColor(team.AvatarSecondaryColorHex);
        team.RoomPrimaryColor = ColorHelper::HexToColor(team.RoomPrimaryColorHex);
        team.RoomSecondaryColor = ColorHelper::HexToColor(team.RoomSecondaryColorHex);
        team.BackgroundColor = ColorHelper::HexToColor(team.BackgroundHex);
        team.AccentColor = ColorHelper::HexToColor(team.AccentHex);
        const auto extras = slogans.find(team.Abbreviation);
        // The default applies only to a team with no entry in the slogan file: the nickname
        // "Comets" gives "Go Comets!".
        team.Slogan = extras != slogans.end() ? extras->second.slogan : "Go " + team.NickName + "!";
    }
    _teams = std::move(teams);
    _teamIds = std::move(ids);
    return _teams.get();
}

// A file that is missing or is not an object gives an empty map, and a bad entry costs only that
// team its slogan. Neither stops GetAllTeams from loading the teams.
std::map<std::string, Vimble::InternalTeamData, std::less<>> DataManager::LoadSlogans() const {
    constexpr std::string_view file = AssetPaths::Data::InternalTeamData;
    std::map<std::string, Vimble::InternalTeamData, std::less<>> slogans;
    const auto json = _scene.Service<Engine::ResourceStore>().LoadJson(file);
    if (!json) {
        Engine::Log::Warning(fmt::format("[DataManager]GetAllTeams- No slogans in '{}'; every team gets its default", file));
        return slogans;
    }
    if (!json->is_object()) {
        Engine::Log::Error(fmt::format("{}: expected an object of teams; every team gets its default slogan", file));
        return slogans;
    }
    UnknownMembers unknown;
    for (const auto& item : json->items()) {
        const std::string& abbreviation = item.key();
        try {
            // Thrown inside the outer try so that an unknown abbreviation and an unreadable entry
            // are logged and skipped by the same handler.
            if (!UserDefines::TeamFromAbbreviation(abbreviation))
                throw RecordJsonError(abbreviation, "unknown team abbreviation");
            // A member without a slogan gives none: present, the team's entry counts as it stands.
            Vimble::InternalTeamData extras;
            const UnknownMembers::Scope within(&unknown, abbreviation);
            try {
                RecordJson::Read(item.value(), extras, &unknown);
            } catch (const RecordJsonError& error) {
                // Read sees only the value, not its key, so the abbreviation is added here to let
                // the log name the team.
                throw error.Within(abbreviation);
            }
            slogans.emplace(abbreviation, std::move(extras));
        } catch (const RecordJsonError& error) {
            Engine::Log::Error(fmt::format("{}: {}; that entry is skipped", file, error.what()));
        }
    }
    // Unknown members are collected over all entries and reported together once the loop is done.
    unknown.Report(file);
    return slogans;
}

const DataManager::TeamData* DataManager::GetTeamData(std::string_view abbr) {
    const TeamDictionary* teams = GetAllTeams();
    return teams ? teams->Find(abbr) : nullptr;
}

// Goes from id to abbreviation to team. GetAllTeams must come first because it also fills
// _teamIds. For an id shared by several teams the result is the first one loaded.
const DataManager::TeamData* DataManager::GetTeamDataByID(const Guid& id) {
    const TeamDictionary* teams = GetAllTeams();
    if (!teams) return nullptr;
    const auto found = _teamIds.find(id);
    return found == _teamIds.end() ? nullptr : teams->Find(found->second);
}

// There is no index by full name, so this walks the dictionary. The text must match exactly,
// letter case included.
std::string DataManager::GetAbbrevFromFullname(std::string_view fullname) {
    const TeamDictionary* teams = GetAllTeams();
    if (!teams) return {};
    for (const TeamData& team : *teams)
        if (team.FullName == fullname) return team.Abbreviation;
    return {};
}

// Uses the fixed lists and not the database, so it also works when no teams could be loaded. The
// text is compared as given, without the upper-casing that GetRandomTeam does.
Conference DataManager::GetTeamConference(std::string_view teamAbbreviation) const {
    if (Contains(_ulmarTeams, teamAbbreviation)) return Conference::Ulmar;
    if (Contains(_perrikTeams, teamAbbreviation)) return Conference::Perrik;
    return Conference::None;
}

// None, and any value outside the enumeration, gives None. Without a default label the compiler
// can warn when a new enumerator is not handled.
Conference DataManager::GetOppositeConference(Conference conference) {
    switch (conference) {
    case Conference::Perrik: return Conference::Ulmar;
    case Conference::Ulmar: return Conference::Perrik;
    case Conference::None: break;
    }
    return Conference::None;
}

std::string DataManager::GetRandomTeam(std::string_view pPlayerTeam) {
    std::vector<std::string> candidates;
    candidates.reserve(_perrikTeams.size() + _ulmarTeams.size());
    // Duplicates are dropped so that each abbreviation is in the draw once and none is favoured.
    for (const auto* list : {&_perrikTeams, &_ulmarTeams})
        for (const std::string& team : *list)
            if (!Contains(candidates, team)) candidates.push_back(team);
    const std::string player = ToUpper(pPlayerTeam);
    // Compares the upper-cased player team with the list entries as they are spelled, so the lists
    // must be in upper case. A team that is not listed removes nothing.
    std::erase(candidates, player);
    // Guards the draw and the indexing below against an empty list.
    if (candidates.empty()) return {};
    // The index must stay below the size: with 32 distinct teams and the player's removed, 31 are
    // left and the valid indexes are 0 to 30.
    const int index = _scene.GetRandom().Default().Range(0, static_cast<int>(candidates.size()));
    return ToUpper(candidates[static_cast<size_t>(index)]);
}

// ---- other player values ----

Gender DataManager::GetAvatarGender() const { return _prefsManager.GetEnum(Keys::SelectedGender, Gender::Generic); }

void DataManager::SetAvatarGender(Gender gender) { _prefsManager.SetEnum(Keys::SelectedGender, gender); }

std::string DataManager::GetSelectedField() const {
    return _prefsManager.GetString(Keys::SelectedField, UserDefines::Fields::Normal);
}

void DataManager::SetSelectedField(std::string_view field) { _prefsManager.SetString(Keys::SelectedField, field); }

// Cuts the clock's time to the start of the day, so GetCurrentDate gives 00:00 for a fallback just
// as for a stored day.
DataManager::LocalDateTime DataManager::Today() const { return DateText::StartOfDay(_clock()); }

// GetCurrentDate reads this text back with ParseDate, so the two formats must change together.
void DataManager::SetCurrentDate(LocalDateTime date) {
    _prefsManager.SetString(Keys::CurrentTime, DateText::FormatDate(date));
}

DataManager::LocalDateTime DataManager::GetCurrentDate() const {
    // Read once, so the default text and the fallback below mean the same day even if midnight
    // passes in between.
    const LocalDateTime today = Today();
    // With nothing stored, today's own text comes back and is parsed like a stored date, so that
    // case gives today without a warning.
    const std::string stored = _prefsManager.GetString(Keys::CurrentTime, DateText::FormatDate(today));
    if (const auto date = DateText::ParseDate(stored)) return *date;
    Engine::Log::Warning(fmt::format("[DataManager]GetCurrentDate- '{}' under \"{}\" is not a yyyy-MM-dd date; using today",
                                     stored, Keys::CurrentTime));
    return today;
}

// ---- tables ----

bool DataManager::SQLTableExists(std::string_view name) const {
    // A database that is not open counts as having no tables, and this is not logged.
    return _sqlConnection && _sqlConnection->TableExists(name);
}

// Called first by the create, insert and update templates in the header, so they never use a null
// connection. It does not check for write access: a read-only connection passes too.
bool DataManager::WithConnection(std::string_view operation) const {
    if (_sqlConnection) return true;
    Engine::Log::Error(fmt::format("[DataManager]{}- The local database is not open", operation));
    return false;
}

// ---- files ----

bool DataManager::WriteToFile(const fs::path& pPath, std::span<const uint8_t> pBytes) {
    return Engine::SafeFileWriter::WriteAll(pPath, pBytes);
}

bool DataManager::WriteToFile(const fs::path& pPath, std::string_view pText) {
    // The length comes from the view, so zero bytes inside the text are written and no terminator
    // is added.
    return Engine::SafeFileWriter::WriteAll(pPath, std::span(reinterpret_cast<const uint8_t*>(pText.data()), pText.size()));
}

std::string DataManager::ReadFromFile(const fs::path& pPath) const {
    std::error_code error;
    // A missing file, a folder and a failed status query all end here. The error_code overloads
    // report failure through the variable instead of throwing.
    if (!fs::is_regular_file(pPath, error)) {
        Engine::Log::Error(fmt::format("[DataManager]ReadFromFile- '{}' is not a file", pPath.string()));
        return {};
    }
    const uintmax_t size = fs::file_size(pPath, error);
    // Checked before the buffer is allocated. A file of exactly 67108864 bytes is still read; one
    // byte more is refused.
    if (error || size > MAX_READ_BYTES) {
        Engine::Log::Error(fmt::format("[DataManager]ReadFromFile- '{}' {}", pPath.string(),
                                       error ? "has no readable size: " + error.message()
                                             : fmt::format("is {} bytes, over the {} byte limit", size, MAX_READ_BYTES)));
        return {};
    }
    // Binary mode keeps line ends as stored. Where text mode translates them, fewer characters
    // than the file size could arrive and the check below would fail.
    std::ifstream in(pPath, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Catches a file that could not be opened or has shrunk since its size was taken; otherwise
    // the tail of the text would be zero bytes.
    if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
        Engine::Log::Error(fmt::format("[DataManager]ReadFromFile- Cannot read '{}'", pPath.string()));
        return {};
    }
    // An empty file also gives an empty string but logs nothing, so the result alone does not tell
    // callers whether reading failed.
    return text;
}

// True for folders as well, which ReadFromFile refuses; a path that cannot be queried counts as
// absent.
bool DataManager::FileExists(const fs::path& pPath) const {
    std::error_code error;
    return fs::exists(pPath, error);
}

} // namespace Zorvex::Project
