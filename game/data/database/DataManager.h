#pragma once

#include "engine/platform/LocalDateTime.h"
#include "framework/BaseManager.h"
#include "framework/MultiEventObserver.h"
#include "game/data/constants/Conference.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/LocalDatabase.h"
#include "game/data/database/LocalDatabaseInstaller.h"
#include "game/data/records/DanceMove.h"
#include "game/data/records/Guid.h"
#include "game/data/records/InternalTeamData.h"
#include "game/data/records/KorvoGameDriveRequestData.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/data/records/TeamDictionary.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
class Scene;
}

namespace Zorvex::Tandrel {
class PrefsManager;
}

namespace Zorvex::Project {

// The player's data and the league's: the local database "app_data.db3" (made from the packaged
// database and open read-write for the life of the app; read-only when the installer had to leave
// the file there alone because it could not be read), the league teams loaded from it once, the
// two conferences, the coin balance, selected team, avatar gender, field and QA date in the
// preferences store, the touchdown dance moves, and generic table and file access.
//
// Changes of the balance and of the selected team are announced on the game's event hub as
// "CurrencyChanged" and "TeamChanged" (sender: this manager, no arguments) once the composition
// root has handed the hub over with SetEventObserver.
class DataManager : public Tandrel::BaseManager {
public:
    using EventHub = Tandrel::MultiEventObserver<std::string>;
    using LocalDateTime = Engine::LocalDateTime;
    using LocalClock = Engine::LocalClock;
    using TeamData = Vimble::KorvoTeamData;

    static constexpr std::string_view EXTERNAL_DB_LOCATION = "app_data.db3";
    static constexpr std::string_view INTERNAL_DB_LOCATION = "Data/app_data";
    static constexpr int32_t DEFAULT_CURRENCY_AMOUNT = 150;
    // Larger files are refused by ReadFromFile.
    static constexpr uintmax_t MAX_READ_BYTES = uintmax_t{64} * 1024 * 1024;

    // Takes the preferences manager from the app root (which must have it registered already) and
    // works on the active scene. Throws InvalidOperationError without either.
    DataManager();
    DataManager(Tandrel::PrefsManager& prefsManager, Engine::Scene& scene);

    // The hub the two events go to; borrowed, none to stop raising them.
    void SetEventObserver(EventHub* eventObserver) { _eventObserver = eventObserver; }
    // Where "today" comes from for the QA date; the device clock unless set.
    void SetClock(LocalClock clock);

    // Never set by the game: no live-data downloads and no connectivity check run here.
    bool AvatarUpdating() const { return _avatarUpdating; }
    bool AllGamesUpdating() const { return _allGamesUpdating; }
    bool PostSeasonGamesUpdating() const { return _postSeasonGamesUpdating; }
    bool IsConnected() const { return _isConnected; }

    std::vector<Vimble::KorvoGameDriveRequestData>& GameDriveRequests() { return _gameDriveRequests; }
    const std::vector<DanceMove>& DanceMoves() const { return _danceMoves; }
    const std::vector<std::string>& UlmarTeams() const { return _ulmarTeams; }
    const std::vector<std::string>& PerrikTeams() const { return _perrikTeams; }
    // Records standing for the conferences themselves (abbreviation, nickname, colour, id only).
    const TeamData& PerrikTeamData() const { return _perrikTeamData; }
    const TeamData& UlmarTeamData() const { return _ulmarTeamData; }

    // ---- coins ----
    int32_t GetCurrencyAmount() const;
    // Any amount, negative included; saved at once (with every other waiting change), then
    // always announced.
    void SetCurrencyAmount(int32_t amount);
    // Adds a signed change (saved once and always announced, 0 too). A result beyond the 32-bit
    // range stops at its end, logged.
    void AdjustCurrencyAmount(int32_t amount);

    // ---- teams ----
    // Stores and announces the selection only when it differs from the stored one.
    void SetSelectedTeam(std::string_view selection);
    // The team whose abbreviation is stored exactly (letter case counts); none when none is.
    const TeamData* GetSelectedTeam();
    // Loaded on the first call that finds teams; none while the team table is missing or empty.
    const TeamDictionary* GetAllTeams();
    const TeamData* GetTeamData(std::string_view abbr);
    const TeamData* GetTeamDataByID(const Guid& id);
    // The abbreviation of the first team of that exact full name; empty when none has it.
    std::string GetAbbrevFromFullname(std::string_view fullname);
    Conference GetTeamConference(std::string_view teamAbbreviation) const;
    static Conference GetOppositeConference(Conference conference);
    // A random league team in upper case, never the player's (compared in upper case).
    std::string GetRandomTeam(std::string_view pPlayerTeam);

    // ---- other player values ----
    Gender GetAvatarGender() const;
    void SetAvatarGender(Gender gender);
    std::string GetSelectedField() const;
    void SetSelectedField(std::string_view field);
    // Stores the day of `date` as "yyyy-MM-dd".
    void SetCurrentDate(LocalDateTime date);
    // The stored day at 00:00; today when none is stored, and today (logged) when the stored text
    // is not such a date.
    LocalDateTime GetCurrentDate() const;

    // ---- tables (named after the record types) ----
    bool SQLTableExists(std::string_view name) const;
    template <TableRecord T>
    bool SQLTableExists() const {
        return SQLTableExists(T::TableName);
    }
    template <TableRecord T>
    std::vector<T> SQLGetListFromTable(const LocalDatabase::Predicate<T>& pPredicate = {}) const {
        return _sqlConnection ? _sqlConnection->GetList<T>(pPredicate) : std::vector<T>();
    }
    template <TableRecord T>
    bool SQLCreateTableIfNull() {
        return WithConnection("SQLCreateTableIfNull") && _sqlConnection->CreateTableIfNull<T>();
    }
    template <TableRecord T>
    bool SQLInsertOrReplace(const T& pObject) {
        return WithConnection("SQLInsertOrReplace") && _sqlConnection->InsertOrReplace(pObject);
    }
    template <TableRecord T>
    bool SQLInsertOrReplaceList(const std::vector<T>& pObjects) {
        return WithConnection("SQLInsertOrReplaceList") && _sqlConnection->InsertOrReplaceList(pObjects);
    }
    template <TableRecord T>
    bool SQLUpdate(const T& pObject) {
        return WithConnection("SQLUpdate") && _sqlConnection->Update(pObject);
    }
    // The open database; none when it could not be opened.
    LocalDatabase* Database() { return _sqlConnection.get(); }
    LocalDatabaseInstaller::Outcome InstallOutcome() const { return _install.outcome; }
    const LocalDatabaseInstaller::Result& InstallResult() const { return _install; }
    const std::filesystem::path& DatabasePath() const { return _databasePath; }

    // ---- files ----
    // Whole-file writes through a temporary file; false (logged) on failure.
    bool WriteToFile(const std::filesystem::path& pPath, std::span<const uint8_t> pBytes);
    bool WriteToFile(const std::filesystem::path& pPath, std::string_view pText);
    // The whole file as text; empty (logged) when it cannot be read or is over MAX_READ_BYTES.
    std::string ReadFromFile(const std::filesystem::path& pPath) const;
    bool FileExists(const std::filesystem::path& pPath) const;

protected:
    // The connection stays open until the process ends.
    void OnDispose() override {}

private:
    static Tandrel::PrefsManager& RequirePrefsManager();
    static std::vector<std::string> AbbreviationsOf(std::initializer_list<int32_t> teams);

    void SetupDanceMoves();
    void OpenDatabase();
    void SetupConferenceTeams();
    std::map<std::string, Vimble::InternalTeamData, std::less<>> LoadSlogans() const;
    void Raise(std::string_view eventName);
    bool WithConnection(std::string_view operation) const;
    LocalDateTime Today() const;

    Tandrel::PrefsManager& _prefsManager;
    Engine::Scene& _scene;                // outlives the managers of its app root
    EventHub* _eventObserver = nullptr;   // borrowed from the composition root
    LocalClock _clock;
    std::unique_ptr<LocalDatabase> _sqlConnection;
    std::filesystem::path _databasePath;
    LocalDatabaseInstaller::Result _install;
    std::unique_ptr<TeamDictionary> _teams;
    std::unordered_map<Guid, std::string> _teamIds;
    bool _avatarUpdating = false;
    bool _allGamesUpdating = false;
    bool _postSeasonGamesUpdating = false;
    bool _isConnected = false;
    std::vector<Vimble::KorvoGameDriveRequestData> _gameDriveRequests;
    std::vector<DanceMove> _danceMoves;
    TeamData _perrikTeamData;
    TeamData _ulmarTeamData;
    std::vector<std::string> _perrikTeams;
    std::vector<std::string> _ulmarTeams;
};

} // namespace Zorvex::Project
