#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/IPermissions.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/View.h"
#include "game/data/constants/MenuState.h"
#include "game/ui/controls/GridControlItem.h"
#include "game/ui/home/VIPCheckinButton.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Zorvex::Project {
class GameController;
}

namespace Zorvex::Project::UI {

class RequestPermissionOverlay;

// The first screen of the menus: the my-room, play-now, photo and weekly tiles, the daily
// check-in, the settings and (development builds) the team selection. Each tap that leaves the
// screen turns its input off for good, so a second tap cannot start a second load; the photo tile
// first asks for the camera and storage permissions, one question at a time, with the screen's
// input off until the question is settled.
class MainMenuScreen : public Tandrel::View {
public:
    static constexpr float DefaultNextTweenDelay = 0.05f;
    static constexpr double ForceInputSeconds = 0.35;
    static constexpr double PermissionSettleSeconds = 0.5;
    static constexpr std::string_view FirstVisitEvent = "FirstVisit";
    static constexpr std::string_view NeverAskAgainText = "YOU NEED TO ENABLE CAMERA ACCESS. GO TO SETTINGS NOW?";

    // Template settings.
    void SetSettingsButton(Engine::Button* button) { _settingsButton = button; }
    void SetMyRoomTile(Controls::GridControlItem* tile) { _myRoomGridControlItem = tile; }
    void SetPlayNowTile(Controls::GridControlItem* tile) { _playNowGridControlItem = tile; }
    void SetPhotoModeTile(Controls::GridControlItem* tile) { _photoModeGridControlItem = tile; }
    void SetWeeklyTile(Controls::GridControlItem* tile) { _weeklyModeGridControlItem = tile; }
    void SetSelectTeamButton(Engine::Button* button) { _selectTeamButton = button; }
    void SetDevDebugButton(Engine::Button* button) { _devDebugButton = button; }
    void SetCheckinButton(VIPCheckinButton* button) { _vipCheckinButton = button; }
    void SetWeeklyChallengeImage(Engine::Image* image) { _weeklyChallengeImage = image; }
    void SetNewGameTab(Engine::SceneObject* tab) { _newGameTab = tab; }
    void SetNextTweenDelay(float seconds) { _nextTweenDelay = seconds; }

    Controls::GridControlItem* MyRoomTile() const { return _myRoomGridControlItem.Get(); }
    Controls::GridControlItem* PlayNowTile() const { return _playNowGridControlItem.Get(); }
    Controls::GridControlItem* PhotoModeTile() const { return _photoModeGridControlItem.Get(); }
    Controls::GridControlItem* WeeklyTile() const { return _weeklyModeGridControlItem.Get(); }
    VIPCheckinButton* CheckinButton() const { return _vipCheckinButton.Get(); }
    Engine::SceneObject* NewGameTab() const { return _newGameTab.Get(); }
    bool WeeklyChallengesActive() const { return _weeklyChallengesActive; }
    // The rate-me overlay this screen opened, while it is open.
    Tandrel::View* RateMeOverlay() const { return _rateMeOverlay.Get(); }

    // ---- taps ----
    void OnMyRoomClicked(Controls::InteractableControl* control);
    void OnPlayNowClicked(Controls::InteractableControl* control);
    void OnPhotoModeClicked(Controls::InteractableControl* control);
    void OnWeeklyChallengesModeClicked(Controls::InteractableControl* control);
    void OnVIPClubClicked();
    void UpdateCheckinButton();
    void ChangedTeamButtonClicked();
    void OpenSettings();
    void OnSettingsClosed(Tandrel::View& view);
    void SettingsOnNavigateAway(const std::string& navigation);
    void OpenRateOverlay();
    void CloseRateOverlay();
    void OpenDevMenu();
    void OnGridItemClicked(Controls::GridControlItem* item);
    void TrackNavigation(std::string_view target);

    // ---- the weekly tile ----
    void CheckWeeklyChallengeRollover();

    // ---- view hooks ----
    Engine::TweenHandle TweenAnimateIn() override;
    Engine::TweenHandle TweenAnimateOut() override;
    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnOpening() override;
    void OnClosing() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void ForceInput();
    void SetupGridItemInput();
    void ButtonEnabler(bool enabled);
    // Input off for good: the screen is on its way out.
    void Leave();
    void LoadMenuState(MenuState state);

    // The photo booth's permission flow.
    void ShowPermissionOverlay(bool neverAskAgain);
    void OnPermissionOverlayAnswered(bool yes);
    void OnNeverAskAgainAnswered(bool yes);
    void OnConfirmDismissed();
    void AskForBothPermissions();
    void RequestPermission(Engine::Permission permission);
    void OnPermissionAnswered(Engine::Permission permission, Engine::PermissionAnswer answer);
    void DeniedAndNeverAskAgainCallback();
    Engine::Routine DelayedTransition();
    void TransitionToPhotobooth();
    void PermissionsDenied();
    bool BothPermissionsGranted() const;
    Engine::IPermissions& Permissions() const;

    GameController* _gameController = nullptr;
    std::map<const Controls::GridControlItem*, std::function<void(Controls::GridControlItem*)>> _contentGridCallbacks;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Controls::GridControlItem> _myRoomGridControlItem;
    Engine::Ref<Controls::GridControlItem> _playNowGridControlItem;
    Engine::Ref<Controls::GridControlItem> _photoModeGridControlItem;
    Engine::Ref<Controls::GridControlItem> _weeklyModeGridControlItem;
    Engine::Ref<Engine::Button> _selectTeamButton;
    Engine::Ref<Engine::Button> _devDebugButton;
    Engine::Ref<VIPCheckinButton> _vipCheckinButton;
    float _nextTweenDelay = DefaultNextTweenDelay;
    Engine::Ref<Engine::Image> _weeklyChallengeImage;
    Engine::Ref<Tandrel::View> _rateMeOverlay;
    Engine::Ref<Engine::SceneObject> _newGameTab;
    bool _weeklyChallengesActive = false;

    // Set by the first tap that leaves the screen; nothing turns input on again after it.
    bool _leaving = false;
    // From the photo tap until the flow ends (the booth, or back to the screen).
    bool _permissionFlowActive = false;
    // A permission request is waiting for its answer; a second one waits its turn.
    bool _permissionRequestPending = false;
    bool _photoboothAccessTimed = false;
    bool _weeklyGoalMissingLogged = false;
};

} // namespace Zorvex::Project::UI
