/*
 * Hands out challenge goals ready to play, filling in what a stored goal leaves open: amounts,
 * teams and opponent. The goal calls first make sure the manager is bound to a host, which
 * supplies the teams, the themes and the team-changed event. Binding also copies the selected team
 * and builds the field list, both of which later calls use. GetChallenge additionally selects a
 * field on the host. If the host object dies, the next goal call tries to bind again.
 */
#include "game/data/catalogue/ChallengeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "framework/Errors.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/catalogue/ChallengeGameMode.h"
#include "game/data/catalogue/IChallengeManagerHost.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalCopy.h"
#include "game/data/services/ThemeManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace Zorvex::Project {

namespace {

constexpr std::string_view CLASS = "[ChallengeManager]";
constexpr std::string_view TEAM_CHANGED = EventConstants::TeamChangedEvent;

void Warn(std::string_view operation, std::string_view message) {
    Engine::Log::Warning(fmt::format("{0}{1}- {2}", CLASS, operation, message));
}

// A value without a name yields its number, so paths and warnings built from it still show which
// value was asked for.
template <class E>
std::string NameOf(E value) {
    if (const auto name = Tandrel::EnumUtils::GetName(value)) return std::string(*name);
    return std::to_string(static_cast<int32_t>(value));
}

// Goals, fields and teams are picked from this named stream; adding or reordering picks shifts the
// later results. The goal amount in GetChallenge comes from Random::Shared instead.
Engine::Random& Draws() { return Engine::Random::Stream(ChallengeManager::RandomStreamName); }

// The list must not be empty, and the index is valid only because Range leaves out its upper end.
// Callers test for an empty list first, or rely on ChallengeGameMode having refused one.
template <class T>
const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Draws().Range(0, static_cast<int>(items.size())))];
}

} // namespace

// Looks in the active scene on each call and installs a manager there if none is found. That one
// gets a default-made locator; Init tests the locator before calling it, so an empty one ends in a
// logged error.
ChallengeManager& ChallengeManager::Instance() {
    Engine::Scene& scene = Engine::Scene::Active();
    if (ChallengeManager* installed = scene.FindService<ChallengeManager>()) return *installed;
    return scene.SetService(std::make_unique<ChallengeManager>(HostLocator{}));
}

ChallengeManager& ChallengeManager::Install(Engine::Scene& scene, HostLocator locator) {
    return scene.SetService(std::make_unique<ChallengeManager>(std::move(locator)));
}

ChallengeManager::ChallengeManager(HostLocator locator) : _locator(std::move(locator)) {}

// The event handler holds this object's address, so it has to be removed before the object goes.
ChallengeManager::~ChallengeManager() { Unsubscribe(); }

// _host is a raw pointer that does not show whether its object still exists; the stored object id
// does. Check this before using _host or _dataManager.
bool ChallengeManager::IsInitialised() const { return _host && Engine::Object::IsAlive(_controller); }

void ChallengeManager::Init() {
    // Both lookups finish before any member changes, so a failed Init leaves an earlier binding as
    // it was.
    IChallengeManagerHost* host = _locator ? _locator() : nullptr;
    if (!host) {
        Engine::Log::Error("ChallengeManager could not find GameController Instance");
        return;
    }
    DataManager* dataManager = host->GetDataManager();
    if (!dataManager) {
        Engine::Log::Error(fmt::format("{0}Init- the game root has no data manager; the catalogue stays unbound", CLASS));
        return;
    }
    // Has to precede the new assignments, because it removes the handler through the old _host.
    Unsubscribe();
    _controller = host->HostObjectId();
    _host = host;
    _dataManager = dataManager;

    const Vimble::KorvoTeamData* team = _dataManager->GetSelectedTeam();
    // A copy, not a pointer into the data manager; it is refreshed by UpdateSelectedTeam.
    _team = team ? std::optional<Vimble::KorvoTeamData>(*team) : std::nullopt;

    // Cleared so that binding again does not list the fields twice.
    _fields.clear();
    if (const ThemeManager* themes = host->GetThemeManager()) {
        if (auto winter = FieldDataForTheme(themes->FindThemeDefinition(ThemeType::WinterWonderland)))
            _fields.push_back(std::move(*winter));
    } else {
        Warn("Init", "no field-theme manager; the winter field is left out");
    }
    // Added whether or not there is a winter field, so a completed Init leaves at least one field
    // to pick.
    _fields.push_back(NormalField());

    try {
        auto& events = host->GetEventObserver();
        const Tandrel::EventObserver::Callback handler(this, &ChallengeManager::UpdateSelectedTeam);
        // Removing the handler before adding it keeps it from being registered twice on the same
        // observer.
        events.Unsubscribe(std::string(TEAM_CHANGED), handler);
        events.Subscribe(std::string(TEAM_CHANGED), handler);
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("{0}Init- cannot follow team changes: {1}", CLASS, e.what()));
    }
}

void ChallengeManager::EnsureInitialised() {
    if (!IsInitialised()) Init();
}

void ChallengeManager::Unsubscribe() {
    // With a dead host there is no observer that may be touched, so nothing is done.
    if (!IsInitialised()) return;
    try {
        _host->GetEventObserver().Unsubscribe(std::string(TEAM_CHANGED),
                                              Tandrel::EventObserver::Callback(this, &ChallengeManager::UpdateSelectedTeam));
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("{0} cannot stop following team changes: {1}", CLASS, e.what()));
    }
}

void ChallengeManager::UpdateSelectedTeam(const void* /*sender*/, const Tandrel::EventArgs* /*e*/) {
    // Reads the team from the data manager; the event's own arguments are not used.
    const Vimble::KorvoTeamData* team = IsInitialised() ? _dataManager->GetSelectedTeam() : nullptr;
    _team = team ? std::optional<Vimble::KorvoTeamData>(*team) : std::nullopt;
    Engine::Log::Info(fmt::format("{0}UpdateSelectedTeam- {1}", CLASS, _team ? _team->FullName : "no team selected"));
}

std::shared_ptr<ChallengeGoalData> ChallengeManager::GetPlayNowChallenge(ChallengeType type) {
    constexpr std::string_view operation = "GetPlayNowChallenge";
    EnsureInitialised();
    const auto asset = ChallengeGoalData::Load(fmt::format("{0}PN{1}", PlayNowChallengePath, NameOf(type)));
    if (!asset) {
        Warn(operation, fmt::format("no quick-play goal for {0}", NameOf(type)));
        return nullptr;
    }
    // A fresh goal is filled from the loaded one, so the changes below are made to the caller's
    // object.
    auto goal = std::make_shared<ChallengeGoalData>();
    goal->Init(*asset);
    goal->assignedChallengeType = type;
    goal->isLiveData = false;

    const std::vector<std::string> teams = TeamAbbreviations(operation);
    // The player's team is settled before the opponent is drawn, because DrawOpponent leaves that
    // team out. Without a selected team, one is picked at random.
    if (_team) {
        goal->playerTeamAbbrev = _team->Abbreviation;
    } else if (!teams.empty()) {
        goal->playerTeamAbbrev = Pick(teams);
        Warn(operation, fmt::format("no team selected; playing as {0}", goal->playerTeamAbbrev));
    } else {
        Warn(operation, "no team selected and no team to play as");
    }
    // The first opponent slot is always drawn anew; with nobody to draw it stays empty.
    if (!DrawOpponent(*goal, teams, operation)) goal->oppUlmarTeamAbbrev.clear();
    return goal;
}

// The first parameter has no effect; a goal of the given type is picked at random either way.
std::shared_ptr<ChallengeGoalData> ChallengeManager::GetChallenge(bool /*randomType*/, ChallengeType type,
                                                                  std::optional<std::string_view> specificField) {
    constexpr std::string_view operation = "GetChallenge";
    EnsureInitialised();
    const auto mode = ChallengeGameMode::Load(fmt::format("{0}{1}", ChallengePath, NameOf(type)));
    if (!mode) {
        Warn(operation, fmt::format("no usable goals for {0}", NameOf(type)));
        return nullptr;
    }
    auto goal = std::make_shared<ChallengeGoalData>();
    goal->Init(Pick(mode->useableGoals));

    // Zero means the stored goal fixes no amount, so one is drawn between its limits. This must
    // happen before the bonus is derived: an amount of 100 gives a bonus of 130.
    if (goal->goalAmount == 0) goal->goalAmount = Engine::Random::Shared().Range(goal->minGoalAmount, goal->maxGoalAmount);
    if (goal->bonusGoalAmount == 0) goal->bonusGoalAmount = BonusGoalFor(goal->goalAmount);

    // A named field that is not in the list leaves the host's selection alone; with no name given,
    // one of the listed fields is picked.
    if (specificField) {
        const auto match = std::find_if(_fields.begin(), _fields.end(),
                                        [&](const FieldData& field) { return field.Abbr() == *specificField; });
        if (match != _fields.end()) SelectField(*match);
        else Warn(operation, fmt::format("no field '{0}'; the selected field stays", *specificField));
    } else if (!_fields.empty()) {
        SelectField(Pick(_fields));
    }

    // A team already named by the stored goal wins over the selected one here, unlike in the other
    // two goal calls.
    if (goal->playerTeamAbbrev.empty()) {
        if (_team) goal->playerTeamAbbrev = _team->Abbreviation;
        else Warn(operation, "no team selected; the player's team stays empty");
    }
    goal->assignedChallengeType = type;
    // Draws only if the goal names no opponent, and after the player's team is set so that team
    // can be excluded.
    if (goal->OpposingTeam().empty()) DrawOpponent(*goal, TeamAbbreviations(operation), operation);
    return goal;
}

std::shared_ptr<ChallengeGoalData> ChallengeManager::RetrieveSuperPowerChallenge(PowerupType powerup,
                                                                                 SuperheroModeDifficulty difficulty) {
    constexpr std::string_view operation = "RetrieveSuperPowerChallenge";
    EnsureInitialised();
    if (!_superChallengesLoaded) LoadSuperChallenges();

    std::shared_ptr<ChallengeGoalData> goal;
    // The loop does not stop at a match, so with several fitting goals the last one loaded is
    // returned.
    for (const auto& candidate : _superChallenges) {
        if (candidate->superpowerModeDifficulty == difficulty && candidate->userTeamPowerup == powerup)
            goal = ChallengeGoalCopy::Detached(*candidate);
    }
    if (!goal) {
        goal = GetChallenge(false, ChallengeType::Drive, UserDefines::Fields::Normal);
        if (!goal) return nullptr;
        goal->userTeamPowerup = powerup;
        goal->superpowerModeDifficulty = difficulty;
        goal->difficulty = Difficulty::Easy;
    }
    if (_team) goal->playerTeamAbbrev = _team->Abbreviation;
    else Warn(operation, "no team selected; the player's team is not set");
    if (goal->OpposingTeam().empty()) DrawOpponent(*goal, TeamAbbreviations(operation), operation);
    return goal;
}

// Reading also resets: a second call gives 0 until coins are set again.
int32_t ChallengeManager::CoinsEarnedFromChallenge() { return std::exchange(_coinsEarnedFromChallenge, 0); }

std::optional<FieldData> ChallengeManager::FieldDataForTheme(const ThemeDefinition* theme) {
    // A missing theme, a theme without an asset and any other theme all give none, so callers may
    // pass a failed lookup directly.
    if (!theme || !theme->asset || theme->asset->id != ThemeType::WinterWonderland) return std::nullopt;
    return FieldData(std::string(UserDefines::Fields::WinterWonderland), "Winter Wonderland",
                     "FieldSelection/Korvo_Field_Winter_Icon_v1", "FieldSelection/Icon_Winter",
                     ThemeType::WinterWonderland);
}

FieldData ChallengeManager::NormalField() {
    return FieldData(std::string(UserDefines::Fields::Normal), "Normal", "FieldSelection/Korvo_Field_Generic_Icon_v1",
                     "FieldSelection/Icon_Normal", ThemeType::Normal);
}

int32_t ChallengeManager::BonusGoalFor(int32_t goalAmount) {
    // Single precision on purpose: 90 gives 116 here, where double arithmetic would give 117.
    const float bonus = static_cast<float>(goalAmount) * 1.3f;
    // Converting a float beyond the range of int32_t is undefined; 2^31 is the first one beyond.
    constexpr float beyond = 2147483648.0f;
    // Too large results are capped, and the cast below drops the fraction: 5 gives 6.5, then 6.
    if (bonus >= beyond) return std::numeric_limits<int32_t>::max();
    // Strictly less, because -2^31 itself still fits into int32_t.
    if (bonus < -beyond) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(bonus);
}

std::vector<std::string> ChallengeManager::TeamAbbreviations(std::string_view operation) {
    std::vector<std::string> abbreviations;
    // Without a live host the list comes back empty, which callers treat as having no teams.
    const TeamDictionary* teams = IsInitialised() ? _dataManager->GetAllTeams() : nullptr;
    if (!teams) {
        Warn(operation, "no league teams to draw from");
        return abbreviations;
    }
    abbreviations.reserve(teams->Count());
    for (const auto& team : *teams) abbreviations.push_back(team.Abbreviation);
    return abbreviations;
}

// Compares abbreviations: with teams A, B, C and player B, the draw is between A and C. An empty
// player team excludes none of them. On false the goal is left unchanged, so GetPlayNowChallenge
// clears the slot itself.
bool ChallengeManager::DrawOpponent(ChallengeGoalData& goal, const std::vector<std::string>& teams,
                                    std::string_view operation) {
    std::vector<std::string> others;
    others.reserve(teams.size());
    std::copy_if(teams.begin(), teams.end(), std::back_inserter(others),
                 [&](const std::string& team) { return team != goal.playerTeamAbbrev; });
    if (others.empty()) {
        Warn(operation, fmt::format("no team other than '{0}' to play against; the opponent stays empty",
                                    goal.playerTeamAbbrev));
        return false;
    }
    goal.oppUlmarTeamAbbrev = Pick(others);
    return true;
}

void ChallengeManager::SelectField(const FieldData& field) {
    if (!IsInitialised()) {
        Warn("SelectField", fmt::format("no game root; the field '{0}' is not selected", field.Abbr()));
        return;
    }
    _host->SetFieldSelection(field.Abbr(), field.Theme());
}

void ChallengeManager::LoadSuperChallenges() {
    // Set before loading, so a folder that yields nothing is not read again on each request.
    _superChallengesLoaded = true;
    std::string_view folder = SuperPowerPath;
    // Without its trailing slash the folder can be joined with "/" below without doubling it.
    if (folder.ends_with('/')) folder.remove_suffix(1);
    for (const auto& [name, json] : Engine::Resources::LoadAll<nlohmann::ordered_json>(folder)) {
        // A goal that cannot be read is skipped and the rest still load.
        if (auto goal = ChallengeGoalData::FromJson(*json, fmt::format("{0}/{1}.json", folder, name)))
            _superChallenges.push_back(std::move(goal));
    }
    if (_superChallenges.empty()) Warn("RetrieveSuperPowerChallenge", fmt::format("no super-power goals under {0}", folder));
}

} // namespace Zorvex::Project
