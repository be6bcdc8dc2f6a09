#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/View.h"
#include "game/data/constants/UserDefines.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {
class GameController;
}

namespace Zorvex::Project::UI {

namespace Controls {
class GenericArcadeGameGridControlItem;
}
class VIPCheckinButton;

// The arcade: one tile per practice game in a horizontally scrolling list. A tile starts its game;
// back returns home. Back from a game (its type under "LAST_ARCADE"), the list scrolls to that
// game's tile and, a second later, its coins rain from the tile to the coin counter.
class ArcadeScreen : public Tandrel::View {
public:
    static constexpr std::string_view ScreenEvent = "Screen_Arcade";
    static constexpr float RainDelaySeconds = 1.0f;
    // The name of the delayed rain on the coin shower that carries it.
    static constexpr std::string_view RainCallName = "ArcadeRewardRain";

    struct Parts {
        Engine::Button* backButton = nullptr;
        Engine::Button* settingsButton = nullptr;
        Engine::ScrollRect* scrollRect = nullptr;
        std::vector<Controls::GenericArcadeGameGridControlItem*> tiles;
        Engine::Transform* coinLocation = nullptr;
        VIPCheckinButton* vipButton = nullptr;
    };
    // Template settings.
    void SetParts(const Parts& parts);

    // The analytics name of a practice game ("FieldGoal" for kicking; "Drive" for any type past
    // the seven).
    static std::string_view ArcadeGameName(ChallengeType type);
    // Where the list rests to show the tile at `index` of `count`: 0 at the first, 1 at the last.
    static float ScrollPositionFor(int index, int count);

    void OnControlItemClicked(ChallengeType type);
    void LaunchChallenge(ChallengeType type);
    void OnBackClicked();
    // Opens the daily check-in over the arcade; input stays off until it closes.
    void OnVIPClubClicked();
    void UpdateCheckinButton();
    // The settings button's own listener; the template binds the button to OpenSettings too.
    void OnSettingsClicked();
    void OpenSettings();
    void SettingsOnNavigateAway(const std::string& navigation);
    void OnSettingsClosed(Tandrel::View& view);

protected:
    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool) override {}

private:
    void ReturnFromGame();
    void ScrollTo(const Controls::GenericArcadeGameGridControlItem& tile);
    Engine::Routine ScrollOnceParented(Engine::Ref<Controls::GenericArcadeGameGridControlItem> tile);
    // Rains the tile's reward a second from now on the shared coin shower, which outlives this
    // screen: leaving meanwhile still pays.
    void ScheduleRain(Controls::GenericArcadeGameGridControlItem& tile);

    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    std::vector<Engine::Ref<Controls::GenericArcadeGameGridControlItem>> _gridControlItems;
    Engine::Ref<Engine::Transform> _coinLocationTransform;
    Engine::Ref<VIPCheckinButton> _vipButton;
    Engine::Ref<GameController> _gameController;
};

} // namespace Zorvex::Project::UI
