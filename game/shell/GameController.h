#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/resources/Resources.h"
#include "framework/MultiEventObserver.h"
#include "framework/SingletonComponent.h"
#include "game/data/catalogue/IChallengeManagerHost.h"
#include "game/data/constants/ThemeType.h"
#include "game/shell/ChallengeControllerRegistry.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Camera;
class Canvas;
class Image;
class Routine;
}

namespace Zorvex::Tandrel {
class AppController;
class AudioManager;
class Mode;
class ModeManager;
class PrefsManager;
class View;
class ViewStackManager;
}

namespace Zorvex::Plugins::LocalNotifications {
class ILocalNotificationService;
class LocalNotification;
}

namespace Zorvex::Project {

class ChallengeManager;
class DataManager;
class ICoinShower;
class LoadingCurtain;
class OutfitCatalogue;
class RoomThemeSource;
class ThemeManager;
class WeeklyChallengeManager;

// The game's composition root: the scene component, there once, through which every part of the
// game reaches the managers, the view stacks, the game-wide event hub, the loading curtain, the
// game clock and resources by path. On creation it registers the audio, mode, preferences and
// data managers with the framework root (in that order: the data manager's construction needs the
// preferences manager), remembers the main camera's pose, creates the notification service, finds
// its sibling components (field theme, room theme, weekly challenge) and initialises audio; when the
// scene starts it starts the analytics client and enters the boot mode.
//
// A packaged resource the game cannot start without (the UI canvas, the loading curtain) that is
// missing is reported through ReportFatalError: logged as an error and kept, so that whoever
// runs the frame loop can stop with the reason instead of waiting on a screen that never comes.
class GameController final : public Tandrel::SingletonComponent<GameController>, public IChallengeManagerHost {
public:
    static constexpr std::string_view ClassName = "GameController";

    GameController();
    ~GameController() override;

    using EventHub = Tandrel::MultiEventObserver<std::string>;
    using LocalDateTime = Engine::LocalDateTime;
    using LocalClock = Engine::LocalClock;
    // Answers whether a request to the address succeeded.
    using ConnectionProbe = std::function<bool(const std::string& address)>;

    static constexpr std::string_view AudioMixerPath = "Audio/AudioMixer";
    static constexpr std::string_view ClickSound = "Audio/SFX/UI_Click";
    static constexpr std::string_view ShowRateMeKey = "ShowRateMe";
    static constexpr std::string_view AppLaunchedEvent = "App Launched";
    // The page the connectivity check asks for.
    static constexpr std::string_view ConnectionCheckAddress = "https://www.vimblelive.example/generate_204";

    // A date and time ("yyyy-MM-dd HH:mm[:ss]") that replaces the device clock while set and valid.
    std::string testTime;

    // ---- scene-assigned references ----
    void SetVirtualCameras(Engine::Component* virtualCameras) { _virtualCameras = virtualCameras; }
    void SetFPSCounter(Engine::Component* fpsCounter) { _fpsCounter = fpsCounter; }
    // The costume catalogue the composition root made (it outlives the controller's scene objects).
    void SetOutfitCatalogue(OutfitCatalogue* catalogue) { _outfitCatalogue = catalogue; }
    void SetFirstTimeLoaderImage(Engine::Image* image);
    // The device clock unless set (tests give a fixed one); `testTime` still wins over it.
    void SetDeviceClock(LocalClock clock) { _deviceClock = std::move(clock); }
    // Without one, the connectivity check always reports no connection (this build issues no web
    // requests of its own).
    void SetConnectionProbe(ConnectionProbe probe) { _connectionProbe = std::move(probe); }

    // ---- accessors ----
    // The game clock: `testTime` when set and valid (it does not advance), else the device clock.
    LocalDateTime CurrentTime() const;
    Engine::Camera* mainCamera() const;
    Tandrel::AudioManager* AudioManager() const { return _audioManager; }
    Tandrel::ModeManager* ModeManager() const { return _modeManager; }
    Tandrel::PrefsManager* PrefsManager() const { return _prefsManager; }
    Project::DataManager* DataManager() const { return _dataManager; }
    // None before the boot mode has made it.
    Tandrel::ViewStackManager* ViewManager() const { return _viewStackManager.get(); }
    Plugins::LocalNotifications::ILocalNotificationService* NotificationService() const {
        return _notificationService.get();
    }
    Project::ThemeManager* ThemeManager() const;
    // The room-theme manager; none until the avatar room supplies one.
    RoomThemeSource* AvatarThemeManager() const;
    // The costume catalogue; none until the composition root supplies one.
    OutfitCatalogue* Outfits() const { return _outfitCatalogue; }
    Project::WeeklyChallengeManager* WeeklyChallengeManager() const;
    // The challenge catalogue of the scene.
    Project::ChallengeManager& ChallengeManager() const;
    EventHub& EventObserver() { return _eventObserver; }
    const glm::vec3& MainCameraPosition() const { return _mainCameraPosition; }
    const glm::quat& MainCameraRotation() const { return _mainCameraRotation; }
    Engine::Component* VirtualCameras() const { return _virtualCameras.Get(); }
    Engine::Component* FPSCounter() const { return _fpsCounter.Get(); }
    Engine::Image* FirstTimeLoaderImage() const;
    // The shared coin shower under the UI root, looked up once while it lives; none without one.
    ICoinShower* CoinShower();
    // The controller builders of the games, by challenge type.
    ChallengeControllerRegistry& ChallengeControllers() { return _challengeControllers; }
    // Read by the stadium crowd sound; never set.
    static bool MuteAllAudio();

    // ---- operations ----
    // The packaged resource at the path, or none.
    template <class TAsset>
    Engine::ResourceStore::Handle<TAsset> GetAsset(std::string_view assetPath) const {
        return Engine::Resources::Load<TAsset>(assetPath);
    }
    // Makes the view-stack manager over the canvas's rectangle (kept across scene loads). Called
    // once, by the boot mode; a second call keeps the first manager (logged).
    Tandrel::ViewStackManager* CreateViewManager(Engine::Canvas& canvas);
    // Empties "Background", "Screens", "Overlays" and "Modals", in that order ("LoadingOverlay"
    // keeps the curtain).
    void ClearAllViews();
    // Plays the click and stores the field as the selected one; the theme is not used.
    void SetFieldSelection(std::string_view field, ThemeType fieldTheme) override;
    // The live curtain, or a fresh one pushed on "LoadingOverlay"; a curtain already uncovering
    // counts as gone, as it can no longer cover the screen for a new load. None (logged) without
    // the view stacks or the template.
    LoadingCurtain* GetTransitionOverlay();
    // Only while the current mode is exactly the menu mode: pushes "UI/Overlays/SettingsOverlay"
    // on "Overlays" and returns it; none otherwise or when the template is missing.
    Tandrel::View* GetSettingsOverlay();
    // Runs `onSuccess` when a request to ConnectionCheckAddress succeeds, else `onFail` (either may
    // be empty), a frame later.
    // Takes the first coin shower under the UI root and moves it last among its siblings, so its
    // coins fly in front of every stack.
    void FindCoinShower();
    void CheckInternetConnection(std::function<void()> onSuccess, std::function<void()> onFail);
    void OnNotificationReceived(const Plugins::LocalNotifications::LocalNotification& notification);
    void OnModeChanged(Tandrel::Mode& mode);

    // ---- fatal errors ----
    // Logs `reason` as an error and keeps the first one.
    void ReportFatalError(const std::string& reason);
    const std::optional<std::string>& FatalError() const { return _fatalError; }

    // ---- the last game played ----
    // Its score record as it stood when its mode ended, for reports from outside the game.
    void RememberLastGameScore(std::optional<ChallengeScore> score) { _lastGameScore = score; }
    const std::optional<ChallengeScore>& LastGameScore() const { return _lastGameScore; }

    // ---- what the challenge catalogue takes from the root ----
    Engine::ObjectId HostObjectId() const override { return Id(); }
    Project::DataManager* GetDataManager() override { return _dataManager; }
    Project::ThemeManager* GetThemeManager() override;
    EventHub& GetEventObserver() override { return _eventObserver; }

    // ---- engine hooks ----
    void OnComponentCreate() override;
    void OnStart() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuitting() override;
    void OnComponentDestroy() override;

private:
    // Writes the store now, directly: the preferences manager's dirty flag and event are bypassed.
    void FlushPreferences(std::string_view reason) const;
    void InstallSharedServices();
    void RegisterManagers();
    void CreateNotificationService();
    void WireDataManager();
    void WireAnalytics();
    void WireLeaderboards();
    void WriteShowRateMeIfMissing() const;
    void InitializeAudio();
    Engine::Routine ValidateDataConnection(std::function<void()> onSuccess, std::function<void()> onFail);

    Engine::Ref<Engine::Component> _virtualCameras;
    Engine::Ref<Engine::Component> _fpsCounter;
    Engine::Ref<Engine::Image> _firstTimeLoadImage;
    Tandrel::AppController* _appController = nullptr;  // the framework root, a scene singleton
    Tandrel::AudioManager* _audioManager = nullptr;    // managers are owned by the framework root
    Tandrel::ModeManager* _modeManager = nullptr;
    Tandrel::PrefsManager* _prefsManager = nullptr;
    std::unique_ptr<Tandrel::ViewStackManager> _viewStackManager;
    std::unique_ptr<Plugins::LocalNotifications::ILocalNotificationService> _notificationService;
    Project::DataManager* _dataManager = nullptr;
    Engine::Ref<Project::ThemeManager> _themeManager;
    Engine::Ref<RoomThemeSource> _avatarThemeManager;
    OutfitCatalogue* _outfitCatalogue = nullptr;  // borrowed: a scene service
    Engine::Ref<Project::WeeklyChallengeManager> _weeklyChallengeManager;
    EventHub _eventObserver;
    glm::vec3 _mainCameraPosition{0.0f};
    glm::quat _mainCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<LoadingCurtain> _transitionOverlay;
    Engine::Ref<ICoinShower> _coinShower;
    bool _muteAllAudio = false;
    ChallengeControllerRegistry _challengeControllers;
    LocalClock _deviceClock;
    ConnectionProbe _connectionProbe;
    std::optional<std::string> _fatalError;
    std::optional<ChallengeScore> _lastGameScore;
};

} // namespace Zorvex::Project
