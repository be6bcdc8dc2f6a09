#pragma once

#include "game/data/constants/SuperheroModeDifficulty.h"
#include "game/data/constants/UserDefines.h"
#include "game/core/plays/PlayOptions.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

class ChallengeGoalData;
class Field;
class Player;
class SpecialPowerButton;
class Superpower;

// A power game: attached by a skill game's controller to its HUD's scene object when the goal
// record's player team has a power. It hands powers to the players, adds obstacles or enemies by
// power level and follows the plays (PopulatePlay, PlayStart at the snap, PlayComplete at the
// play's end). The base is a mode without effect and the factory of the others.
class SuperheroGameMode : public Engine::Component {
public:
    // The power type of the mode made last; a field player shows it in his animator's "Powerup".
    static UserDefines::PowerupType superpowerState;

    // Adds the mode of the goal's power type to `sceneObject` and initialises it with the players;
    // none (and superpowerState NONE) for the speed power in a kicking play.
    static SuperheroGameMode* InitializeOnSceneObject(Engine::SceneObject& sceneObject, PlayOptions playType,
                                                      std::shared_ptr<ChallengeGoalData> challengeData,
                                                      const std::vector<Player*>& players, Field* field);

    SuperheroGameMode();
    ~SuperheroGameMode() override;

    virtual void CustomSetup() {}
    virtual void CustomUpdate() {}
    virtual void PopulatePlay(const std::vector<glm::vec3>& lineOfScrimmage) { (void)lineOfScrimmage; }
    virtual void PlayStart() {}
    virtual void PlayComplete() {}
    virtual void SetupDifficulty() {}
    virtual void Initialize(const std::vector<Player*>& players);
    // Takes off the players and the field what the mode put there (powers, ice, pools, obstacles,
    // barriers, its hooks on the players) and puts back what it changed; the drive calls it before
    // it destroys the mode and makes the next one, so nothing piles up from play to play.
    virtual void Cleanup() {}
    virtual void OverrideTeamSkins() {}

    void DeterminePlayers(const std::vector<Player*>& players);
    void DetermineTeams();

    SuperheroModeDifficulty Difficulty() const;
    void SetDifficulty(SuperheroModeDifficulty difficulty);
    const std::shared_ptr<ChallengeGoalData>& Data() const { return _data; }
    void SetData(std::shared_ptr<ChallengeGoalData> data);
    PlayOptions PlayType() const { return _playOptions; }
    void SetPlayType(PlayOptions playType) { _playOptions = playType; }
    Field* GameField() const;
    void SetGameField(Field* field);

    const std::vector<Engine::Ref<Player>>& OffensivePlayers() const { return _offensivePlayers; }
    const std::vector<Engine::Ref<Player>>& DefensivePlayers() const { return _defensivePlayers; }
    Player* Runningback() const;
    Player* Quarterback() const;
    const std::string& OffenseTeamAbbrev() const { return _offenseTeamAbbrev; }
    const std::string& DefenseTeamAbbrev() const { return _defenseTeamAbbrev; }

    void OnUpdate() override;

    // The HUD's power button, found in the scene; none without a HUD.
    SpecialPowerButton* PowerButton();

protected:
    // The skill games never link a power to the button, so the mode does: the button's presses
    // reach `power`'s press handler and it shows the power; its poll starts with the mode's icons
    // when nobody has started it. Call before the power's Init, which hooks the handler itself, or
    // with `subscribe` after it.
    void LinkToPowerButton(Superpower& power, bool subscribe);
    // The presses no longer reach the power.
    static void UnlinkFromPowerButton(Superpower* power);
    // Off the button and switched off at once; the component goes at the end of the frame.
    static void RemovePower(Superpower& power);
    // The mode's handler of the offensive players' ball receptions comes off them.
    void UnhookOffense(const Engine::Delegate<void(Player*)>& onReceived);

    // Every T on the listed players, handed to `take` (which may remove it).
    template <class T, class Take>
    static void ForEachOn(const std::vector<Engine::Ref<Player>>& players, Take&& take) {
        std::vector<T*> found;
        for (const Engine::Ref<Player>& ref : players) {
            const Engine::SceneObject* object = ObjectOf(ref);
            if (!object) continue;
            found.clear();
            object->GetComponents(found);
            for (T* component : found) take(*component);
        }
    }
    // The player's scene object; none for a player gone.
    static Engine::SceneObject* ObjectOf(const Engine::Ref<Player>& player);

    // The first T on the object that is not on its way out: a power the mode before this one left
    // goes only at the end of the frame in which the next mode is made.
    template <class T>
    static T* LiveComponent(const Engine::SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* found = dynamic_cast<T*>(component.get()); found && !found->IsDestroyRequested()) return found;
        return nullptr;
    }

    std::vector<Engine::Ref<Player>> _offensivePlayers;
    std::vector<Engine::Ref<Player>> _defensivePlayers;
    Engine::Ref<Player> _runningback;
    Engine::Ref<Player> _quarterback;
    std::shared_ptr<ChallengeGoalData> _data;
    PlayOptions _playOptions = PlayOptions::NONE;
    Engine::Ref<Field> _field;
    std::string _offenseTeamAbbrev;
    std::string _defenseTeamAbbrev;
    Engine::Ref<SpecialPowerButton> _powerButton;
};

} // namespace Zorvex::Project
