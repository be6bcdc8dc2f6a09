#pragma once

#include "engine/core/Ref.h"
#include "game/games/RunningPlayLogic.h"
#include "game/weekly/frame/MaterialFade.h"

#include <memory>
#include <vector>

namespace Zorvex::Project {

class InvisibleDefensePlayer;
class InvisibleDefensePower;

// Invisible defense's run play: the defenders who can disappear share three see-through materials;
// shown before each play, they fade away two seconds later and vanish half a second into the
// fade. The runner's radar reveals them for DELAY_UNTIL_PLAYER_IS_HIDDEN seconds when its sphere
// reaches one of them; a tackle shows them too. Hides once scheduled are never cancelled, so an
// older one can cut a later reveal short.
class InvisibleDefenseLogic : public RunningPlayLogic {
public:
    static constexpr float DELAY_UNTIL_PLAYER_IS_HIDDEN = 3.0f;
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr float VANISH_AFTER_FADE_START = 0.5f;
    static constexpr float TACKLE_REVEAL_SECONDS = 0.5f;

    InvisibleDefenseLogic();
    ~InvisibleDefenseLogic() override;

    // True from the moment the defence is shown until it has faded away.
    bool WasEnemyTeamInvisible = false;
    // Whether the radar was on when the last play ended.
    bool WasPowerActive = false;

    InvisibleDefensePower* Power() const;
    const std::vector<Engine::Ref<InvisibleDefensePlayer>>& InvisiblePlayers() const { return _invisiblePlayers; }
    bool PlayerHitByRadarFlag() const { return _playerHitByRadar; }
    // The shared materials' alpha now (1 before they exist).
    float DefenceAlpha() const { return _fade.Alpha(); }

    void SetPlayersVisible();
    void ShowPlayers(float delay);
    void Show();
    void Hide();
    void PlayerFadedAway();
    void PlayerHitByRadar();
    void SetupInvisibleMaterials(InvisibleDefensePlayer* player);
    void ChangeAlpha(float duration, float to) { _fade.FadeToward(to, duration); }
    void ResetPowerups();

    void SnapBall() override;
    void OnRunningbackTackled() override;

protected:
    void DeterminePlayers(const std::vector<Engine::Ref<Player>>& players) override;
    void ResetPowerForNextPlay() override { ResetPowerups(); }
    void BeforeEndOfPlay() override;

private:
    void EnablePlayers(bool enabled);
    void SetPowerButtonClickable(bool clickable) const;

    Engine::Ref<InvisibleDefensePower> _power;
    std::vector<Engine::Ref<InvisibleDefensePlayer>> _invisiblePlayers;
    MaterialFade _fade{*this};
    bool _invisibleMaterialsSetup = false;
    bool _playerHitByRadar = false;
};

} // namespace Zorvex::Project
