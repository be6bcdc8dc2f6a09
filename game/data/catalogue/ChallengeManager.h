#pragma once

#include "engine/core/Object.h"
#include "framework/EventArgs.h"
#include "game/data/constants/SuperheroModeDifficulty.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/data/records/FieldData.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/data/services/ThemeDefinition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Scene;
}

namespace Zorvex::Project {

class DataManager;
class IChallengeManagerHost;

// The challenge catalogue: makes the goal records with which the menus start mini-games (the
// quick-play goal of a game, a random usable goal of a game, the super-power goals), fills both team
// slots (the selected team against a random other team), picks the field, and counts the coins of
// the last game. Every record it hands out is a new one the caller owns: games write into their
// record, and nothing they write reaches the catalogue.
class ChallengeManager {
public:
    // Finds the game root; none while there is none.
    using HostLocator = std::function<IChallengeManagerHost*()>;

    static constexpr std::string_view PlayNowChallengePath = "Challenges/PlayNow/";
    static constexpr std::string_view ChallengePath = "Challenges/Modes/";
    static constexpr std::string_view SuperPowerPath = "Challenges/Types/SuperPoweredTypes/";
    // Names the random stream all draws but the goal amount's come from.
    static constexpr std::string_view RandomStreamName = "ChallengeManager";

    // The active scene's catalogue: the one the composition root installed, else one made on first
    // use that finds no game root.
    static ChallengeManager& Instance();
    // Makes `scene`'s catalogue, finding the game root through `locator`.
    static ChallengeManager& Install(Engine::Scene& scene, HostLocator locator);

    explicit ChallengeManager(HostLocator locator);
    ~ChallengeManager();
    ChallengeManager(const ChallengeManager&) = delete;
    ChallengeManager& operator=(const ChallengeManager&) = delete;

    // Binds to the game root: the selected team, the field list and one "TeamChanged" subscription.
    // The requests below call it while unbound or once the bound root has gone.
    void Init();
    bool IsInitialised() const;

    // A quick game of `type` from "Challenges/PlayNow/PN<type>": the selected team (a random one
    // when none is selected) against a random other team; the field is not changed. None when the
    // asset is missing or invalid (logged).
    std::shared_ptr<ChallengeGoalData> GetPlayNowChallenge(ChallengeType type);
    // A random usable goal of `type` from "Challenges/Modes/<type>", with its goal amounts drawn
    // when 0. `specificField` names the field to select; none selects a random one. `randomType`
    // has no effect. None when the asset is missing or invalid (logged).
    std::shared_ptr<ChallengeGoalData> GetChallenge(bool randomType, ChallengeType type,
                                                    std::optional<std::string_view> specificField);
    // The super-power goal of that power-up and level (a copy; the last matching asset wins), or a
    // normal-field drive given that power when none matches.
    std::shared_ptr<ChallengeGoalData> RetrieveSuperPowerChallenge(PowerupType powerup,
                                                                   SuperheroModeDifficulty difficulty);

    // Reading answers the stored coins and resets them to 0.
    int32_t CoinsEarnedFromChallenge();
    void SetCoinsEarnedFromChallenge(int32_t coins) { _coinsEarnedFromChallenge = coins; }

    // The "TeamChanged" handler.
    void UpdateSelectedTeam(const void* sender, const Tandrel::EventArgs* e);

    // The playable fields: the winter field (when a winter theme is defined), then the normal one.
    const std::vector<FieldData>& Fields() const { return _fields; }
    // The selected team as last read; none when none was selected.
    const std::optional<Vimble::KorvoTeamData>& SelectedTeam() const { return _team; }

    // The winter field for a winter theme's definition; none for anything else.
    static std::optional<FieldData> FieldDataForTheme(const ThemeDefinition* theme);
    static FieldData NormalField();
    // The bonus goal of a goal amount: 1.3 times it in single precision, truncated (20 gives 26).
    // A product beyond the 32-bit range stops at its end (goals above 1651910464 give INT32_MAX).
    static int32_t BonusGoalFor(int32_t goalAmount);

private:
    void EnsureInitialised();
    void Unsubscribe();
    std::vector<std::string> TeamAbbreviations(std::string_view operation);
    // An opponent other than `playerTeam` into the first opponent slot; false (logged, slot left
    // alone) when there is none to draw.
    bool DrawOpponent(ChallengeGoalData& goal, const std::vector<std::string>& teams, std::string_view operation);
    void SelectField(const FieldData& field);
    void LoadSuperChallenges();

    HostLocator _locator;
    std::vector<FieldData> _fields;
    std::optional<Vimble::KorvoTeamData> _team;
    std::vector<std::shared_ptr<const ChallengeGoalData>> _superChallenges;
    bool _superChallengesLoaded = false;
    // The bound root: its object's id, and the root itself while that object lives.
    Engine::ObjectId _controller;
    IChallengeManagerHost* _host = nullptr;
    DataManager* _dataManager = nullptr;
    int32_t _coinsEarnedFromChallenge = 0;
};

} // namespace Zorvex::Project
