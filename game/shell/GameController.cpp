/*
 * Sets up the game's shared services and managers, wires them together and serves them to the rest
 * of the game. OnComponentCreate does the wiring in a fixed order, and OnStart enters the boot
 * mode unless a fatal error was recorded. The boot mode then calls CreateViewManager, on which the
 * view, curtain and settings methods depend. Manager pointers may be null, so they are tested
 * before use. Callbacks given to the services look the controller up at each call instead of
 * capturing it. Preferences are written when the application loses focus, pauses or quits.
 */
#include "game/shell/GameController.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DeviceLocalClock.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AppController.h"
#include "framework/AudioManager.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "framework/io/FileService.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsServices.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/DateText.h"
#include "game/data/services/ImageCacheManager.h"
#include "game/data/services/LeaderboardService.h"
#include "game/data/services/ThemeManager.h"
#include "game/shell/BootMode.h"
#include "game/shell/ICoinShower.h"
#include "game/shell/LoadingCurtain.h"
#include "game/shell/MenuMode.h"
#include "game/shell/RoomThemeSource.h"
#include "plugins/notifications/ILocalNotificationService.h"
#include "plugins/notifications/LocalNotification.h"
#include "plugins/notifications/LocalNotificationsFactory.h"

#include <array>
#include <exception>
#include <typeinfo>
#include <vector>

namespace Zorvex::Project {

namespace {

constexpr std::array<std::string_view, 4> ClearedStacks{UIConstants::Background, UIConstants::Screens,
                                                        UIConstants::Overlays, UIConstants::Modals};

// The path constants are turned into strings once, on the first call; later calls return the same
// vector.
const std::vector<std::string>& PersistentSfxClips() {
    static const std::vector<std::string> clips(AssetPaths::PersistentSFXAudioClips.begin(),
                                                AssetPaths::PersistentSFXAudioClips.end());
    return clips;
}

} // namespace

// ---- clock ----

GameController::LocalDateTime GameController::CurrentTime() const {
    // A testTime that does not parse falls through to the clock. The text is part of the log key,
    // so each different bad value is reported once instead of on each call.
    if (!testTime.empty()) {
        if (const auto fixed = DateText::ParseDateTime(testTime)) return *fixed;
        Engine::Log::Once(Engine::LogLevel::Warning, "GameController.testTime." + testTime,
                          "[GameController]CurrentTime- testTime '" + testTime +
                              "' is not a date and time; using the device clock");
    }
    // A clock given through SetDeviceClock comes before the real one, so the order is testTime,
    // the given clock, then the device.
    return _deviceClock ? _deviceClock() : Engine::DeviceLocalClock::Now();
}

// Without a controller the answer is false, so callers need no check of their own.
bool GameController::MuteAllAudio() {
    const GameController* instance = Instance();
    return instance && instance->_muteAllAudio;
}

// Constructor and destructor are defined here because the header only forward-declares the
// view-stack manager and the notification service; deleting them through unique_ptr needs their
// full types.
GameController::GameController() = default;
GameController::~GameController() = default;

Engine::Camera* GameController::mainCamera() const { return _mainCamera.Get(); }
Project::ThemeManager* GameController::ThemeManager() const { return _themeManager.Get(); }
RoomThemeSource* GameController::AvatarThemeManager() const { return _avatarThemeManager.Get(); }
Project::WeeklyChallengeManager* GameController::WeeklyChallengeManager() const { return _weeklyChallengeManager.Get(); }
Project::ChallengeManager& GameController::ChallengeManager() const { return Project::ChallengeManager::Instance(); }
Engine::Image* GameController::FirstTimeLoaderImage() const { return _firstTimeLoadImage.Get(); }
void GameController::SetFirstTimeLoaderImage(Engine::Image* image) { _firstTimeLoadImage = image; }
Project::ThemeManager* GameController::GetThemeManager() { return _themeManager.Get(); }

// ---- creation ----

void GameController::OnComponentCreate() {
    _muteAllAudio = false;
    // Comes before the managers are registered and before WireLeaderboards hands its queries to
    // the leaderboard service, so the services are in place by then.
    InstallSharedServices();
    _appController = Tandrel::AppController::Instance();
    if (!_appController) {
        // Without the framework root the managers stay null. The recorded error makes OnStart
        // refuse to start the game.
        ReportFatalError("[GameController]OnComponentCreate- The framework root could not be made");
        return;
    }
    _mainCamera = Engine::Camera::Main(GetScene());
    RegisterManagers();
    if (const Engine::Camera* camera = _mainCamera.Get()) {
        // The pose is copied once, so MainCameraPosition and MainCameraRotation keep giving the
        // starting pose after the camera moves. Without a camera they keep their defaults, the
        // origin and the identity rotation.
        _mainCameraPosition = camera->GetTransform().Position();
        _mainCameraRotation = camera->GetTransform().Rotation();
    } else {
        Engine::Log::Warning("[GameController]OnComponentCreate- The scene has no main camera (tag \"MainCamera\")");
    }
    CreateNotificationService();

    // The siblings are looked up on the controller's own object. A missing one is logged but is
    // not fatal: its accessor returns null and the game still starts.
    _themeManager = GetComponent<Project::ThemeManager>();
    _avatarThemeManager = GetComponent<RoomThemeSource>();
    _weeklyChallengeManager = GetComponent<Project::WeeklyChallengeManager>();
    if (!_themeManager) Engine::Log::Error("[GameController]OnComponentCreate- No ThemeManager on the controller's object");
    if (!_weeklyChallengeManager)
        Engine::Log::Error("[GameController]OnComponentCreate- No WeeklyChallengeManager on the controller's object");
    if (!_avatarThemeManager)
        Engine::Log::Info("[GameController]OnComponentCreate- No room-theme manager on the controller's object; the "
                          "menus play their default music");

    WriteShowRateMeIfMissing();
    // This step and the next use the pointers filled by RegisterManagers and do nothing where
    // those are null, so both must stay behind it.
    InitializeAudio();
    WireDataManager();
    WireAnalytics();
    WireLeaderboards();
}

void GameController::InstallSharedServices() {
    // What the whole game shares lives in the scene, made here in this order and torn down with the
    // scene in reverse, after every scene object.
    Engine::Scene& scene = GetScene();
    Tandrel::IO::FileService::Install(scene);
    ImageCacheManager::Install(scene);
    LeaderboardService::Install(scene);
    // The catalogue finds whichever root is alive when it is asked.
    Project::ChallengeManager::Install(scene, []() -> IChallengeManagerHost* { return Instance(); });
}

void GameController::RegisterManagers() {
    // A second registration of a type answers none; a root that already has one keeps it.
    _audioManager = _appController->RegisterManager<Tandrel::AudioManager>();
    if (!_audioManager) _audioManager = _appController->GetManager<Tandrel::AudioManager>();
    _modeManager = _appController->RegisterManager<Tandrel::ModeManager>();
    if (!_modeManager) _modeManager = _appController->GetManager<Tandrel::ModeManager>();
    _prefsManager = _appController->RegisterManager<Tandrel::PrefsManager>();
    if (!_prefsManager) _prefsManager = _appController->GetManager<Tandrel::PrefsManager>();
    // An exception from the data manager's construction leaves _dataManager null and records a
    // fatal error, so the rest of the setup still runs but OnStart does not enter the boot mode.
    try {
        _dataManager = _appController->RegisterManager<Project::DataManager>();
        if (!_dataManager) _dataManager = _appController->GetManager<Project::DataManager>();
    } catch (const std::exception& e) {
        ReportFatalError(std::string("[GameController]OnComponentCreate- The data manager could not start: ") +
                             e.what());
    }
}

void GameController::CreateNotificationService() {
    _notificationService = Plugins::LocalNotifications::LocalNotificationsFactory::CreateService();
    if (!_notificationService) {
        Engine::Log::Error("[GameController]OnComponentCreate- No local-notification service");
        return;
    }
    // Subscribed before the check, so a notification found by the check can reach the handler.
    // OnComponentDestroy removes the same pair of object and method.
    _notificationService->NotificationReceived() += {this, &GameController::OnNotificationReceived};
    _notificationService->CheckForNotifications();
}

void GameController::WriteShowRateMeIfMissing() const {
    // Straight into the store, so the preferences manager is not marked dirty.
    auto* store = GetScene().FindService<Engine::PrefsStore>();
    if (!store) {
        Engine::Log::Error("[GameController]OnComponentCreate- No preferences store; \"ShowRateMe\" not written");
        return;
    }
    // Written only when the key is absent, so a value stored by an earlier run is kept.
    if (!store->HasKey(ShowRateMeKey)) store->SetInt(ShowRateMeKey, 1);
}

void GameController::InitializeAudio() {
    if (!_audioManager || !_prefsManager) return;
    // The audio service registers the mixer loader with the store.
    GetScene().Service<Engine::AudioService>();
    // The audio service has to be asked for before this line, because the mixer can be loaded only
    // once its loader is registered.
    _audioManager->Initialize(*_prefsManager, GetAsset<Engine::AudioMixer>(AudioMixerPath), PersistentSfxClips());
}

void GameController::WireDataManager() {
    // The data manager gets the address of the hub that EventObserver also returns, so both sides
    // work on one hub.
    if (_dataManager) _dataManager->SetEventObserver(&_eventObserver);
}

void GameController::WireAnalytics() {
    auto& services = GetScene().Service<AnalyticsServices>();
    // Looked up at each question: the services outlive the managers at shutdown.
    services.SetConnectionQuery([] {
        const GameController* root = Instance();
        // A missing controller or data manager counts as not connected.
        return root && root->_dataManager && root->_dataManager->IsConnected();
    });
    services.SetFavoriteTeamQuery([]() -> std::string {
        const GameController* root = Instance();
        if (!root || !root->_dataManager) return {};
        const auto* team = root->_dataManager->GetSelectedTeam();
        // With no team selected, as with no controller or data manager, the answer is an empty
        // text.
        return team ? team->Abbreviation : std::string();
    });
}

void GameController::WireLeaderboards() {
    // Looked up at each question, like the analytics queries.
    Project::LeaderboardService::SetPlayerQueries(Project::LeaderboardService::GameQueries(
        []() -> Project::DataManager* {
            const GameController* root = Instance();
            return root ? root->_dataManager : nullptr;
        },
        []() -> Tandrel::PrefsManager* {
            const GameController* root = Instance();
            return root ? root->_prefsManager : nullptr;
        }));
}

// ---- start ----

void GameController::OnStart() {
    // An error recorded during creation stops the start here, before the analytics client runs or
    // a launch is tracked.
    if (_fatalError) {
        Engine::Log::Error("[GameController]OnStart- Not starting the game: " + *_fatalError);
        return;
    }
    auto& services = GetScene().Service<AnalyticsServices>();
    services.StartEventClient();
    services.AttributionClient().TrackEvent(std::string(AppLaunchedEvent));
    // Tested after the launch event, so a start that fails at this point has still been tracked as
    // a launch.
    if (!_modeManager) {
        ReportFatalError("[GameController]OnStart- No mode manager; the game cannot start");
        return;
    }
    _modeManager->ChangeMode<BootMode>({});
}

// ---- views ----

Tandrel::ViewStackManager* GameController::CreateViewManager(Engine::Canvas& canvas) {
    if (_viewStackManager) {
        Engine::Log::Warning("[GameController]CreateViewManager- The view-stack manager exists already; keeping it");
        return _viewStackManager.get();
    }
    // The stacks are laid out in a UI rectangle, so a canvas with a plain transform is refused.
    // The null answer makes the boot mode record a fatal error.
    auto* container = dynamic_cast<Engine::RectTransform*>(&canvas.GetTransform());
    if (!container) {
        Engine::Log::Error("[GameController]CreateViewManager- The canvas '" + canvas.GetSceneObject().Name() +
                           "' has no UI rectangle");
        return nullptr;
    }
    _viewStackManager = std::make_unique<Tandrel::ViewStackManager>(*container, true,
                                                                    UIConstants::GetAppSafeAreaBuffer().ToMargins());
    // Subscribed only when the view-stack manager is made; the early return above keeps a repeated
    // call from adding the handler twice.
    if (_modeManager) _modeManager->ModeChanged += {this, &GameController::OnModeChanged};
    return _viewStackManager.get();
}

void GameController::ClearAllViews() {
    Tandrel::ViewStackManager* views = ViewManager();
    if (!views) return;
    // A name without a stack is skipped, so the remaining stacks are still cleared.
    for (const std::string_view name : ClearedStacks)
        if (Tandrel::IViewStack* stack = (*views)[name]) stack->Clear();
}

void GameController::SetFieldSelection(std::string_view field, ThemeType /*fieldTheme*/) {
    // The click and the stored choice do not depend on each other: if one manager is missing, the
    // other half still happens.
    if (_audioManager) _audioManager->Play(ClickSound, "SFX", false, 1.0f);
    if (_dataManager) _dataManager->SetSelectedField(field);
}

LoadingCurtain* GameController::GetTransitionOverlay() {
    // A curtain is reused only if it is alive, not closing and not marked for destruction. It is
    // switched on again because a reused one may be inactive.
    if (LoadingCurtain* live = _transitionOverlay.Get();
        live && !live->IsClosing() && !live->GetSceneObject().IsDestroyRequested()) {
        live->GetSceneObject().SetActive(true);
        return live;
    }
    // The old curtain is forgotten before a new one is pushed, so a failure in a step below leaves
    // no reference to a curtain that is on its way out.
    _transitionOverlay.Reset();
    Tandrel::ViewStackManager* views = ViewManager();
    Tandrel::IViewStack* stack = views ? (*views)[UIConstants::LoadingOverlay] : nullptr;
    // The stack is also absent before the boot mode has made the views, and this case is logged
    // without recording a fatal error. A missing template or one without a curtain is recorded as
    // fatal.
    if (!stack) {
        Engine::Log::Error("[GameController]GetTransitionOverlay- No \"LoadingOverlay\" view stack");
        return nullptr;
    }
    const Engine::TemplatePtr source = GetAsset<Engine::Template>(AssetPaths::UI::TransitionOverlay);
    if (!source) {
        ReportFatalError("[GameController]GetTransitionOverlay- The loading curtain " +
                             std::string(AssetPaths::UI::TransitionOverlay) + " is missing; no screen can load");
        return nullptr;
    }
    LoadingCurtain* curtain = stack->Push<LoadingCurtain>(source);
    if (!curtain) {
        ReportFatalError("[GameController]GetTransitionOverlay- " + std::string(AssetPaths::UI::TransitionOverlay) +
                             " carries no loading curtain; no screen can load");
        return nullptr;
    }
    _transitionOverlay = curtain;
    return curtain;
}

Tandrel::View* GameController::GetSettingsOverlay() {
    Tandrel::Mode* current = _modeManager ? _modeManager->CurrentMode() : nullptr;
    // typeid compares the exact type, so a mode derived from MenuMode would not count. The null
    // test has to come first, as typeid on a dereferenced null pointer throws.
    if (!current || typeid(*current) != typeid(MenuMode)) return nullptr;
    const Engine::TemplatePtr source = GetAsset<Engine::Template>(AssetPaths::UI::SettingsOverlay);
    Tandrel::ViewStackManager* views = ViewManager();
    Tandrel::IViewStack* stack = views ? (*views)[UIConstants::Overlays] : nullptr;
    if (!source || !stack) return nullptr;
    return stack->Push(source);
}

// ---- coin shower ----

ICoinShower* GameController::CoinShower() {
    // A living shower is returned without a search. While there is none, each call searches again,
    // so one added later is still found.
    if (!_coinShower.IsAlive()) FindCoinShower();
    return _coinShower.Get();
}

void GameController::FindCoinShower() {
    Tandrel::UIRoot* uiRoot = Tandrel::UIRoot::Instance();
    ICoinShower* shower = uiRoot ? uiRoot->GetSceneObject().GetComponentInChildren<ICoinShower>() : nullptr;
    _coinShower = shower;
    if (shower) shower->GetTransform().SetAsLastSibling();
}

// ---- connectivity ----

void GameController::CheckInternetConnection(std::function<void()> onSuccess, std::function<void()> onFail) {
    // The callbacks are moved into the routine and run after this call has returned, so whatever
    // they capture must still be valid in a later frame.
    Engine::StartRoutine(*this, ValidateDataConnection(std::move(onSuccess), std::move(onFail)), "ValidateDataConnection");
}

// The callbacks are taken by value so that the coroutine keeps its own copies across the wait;
// references to the caller's objects could dangle by the time it resumes.
Engine::Routine GameController::ValidateDataConnection(std::function<void()> onSuccess, std::function<void()> onFail) {
    // Answers in a later frame, as a request would.
    co_await Engine::NextFrame();
    bool connected = false;
    // A probe that throws counts as no connection, like a missing probe or a false answer. The
    // callbacks run outside the try block, so an exception from one of them is not mistaken for a
    // failed request.
    try {
        connected = _connectionProbe && _connectionProbe(std::string(ConnectionCheckAddress));
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[GameController]ValidateDataConnection- The request failed: ") + e.what());
    }
    if (connected) {
        if (onSuccess) onSuccess();
    } else if (onFail) {
        onFail();
    }
}

void GameController::OnNotificationReceived(const Plugins::LocalNotifications::LocalNotification& /*notification*/) {}

void GameController::OnModeChanged(Tandrel::Mode& /*mode*/) {}

// ---- failures ----

void GameController::ReportFatalError(const std::string& reason) {
    Engine::Log::Error(reason);
    // A later failure can be a result of an earlier one, so the first reason stays, and it is the
    // one OnStart logs.
    if (!_fatalError) _fatalError = reason;
}

// ---- application signals ----

void GameController::FlushPreferences(std::string_view reason) const {
    // The reason only names the application signal in the log. A missing store and a failed save
    // give different messages, so the two can be told apart.
    auto* store = GetScene().FindService<Engine::PrefsStore>();
    if (!store) {
        Engine::Log::Error("[GameController]" + std::string(reason) + "- No preferences store to write");
        return;
    }
    if (!store->Save()) Engine::Log::Error("[GameController]" + std::string(reason) + "- The preferences were not written");
}

void GameController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) FlushPreferences("OnApplicationFocus");
}

void GameController::OnApplicationPause(bool paused) {
    // Mobile systems can end a paused application without a further signal, so changes left for
    // the quit call could be lost. Resuming writes nothing.
    if (paused) FlushPreferences("OnApplicationPause");
}

void GameController::OnApplicationQuitting() { FlushPreferences("OnApplicationQuit"); }

void GameController::OnComponentDestroy() {
    // Undoes CreateNotificationService, which leaves the pointer null when the factory gives no
    // service. The handler is removed before the service is disposed, so the service no longer
    // refers to the controller being destroyed.
    if (_notificationService) {
        _notificationService->NotificationReceived() -= {this, &GameController::OnNotificationReceived};
        _notificationService->Dispose();
    }
}

} // namespace Zorvex::Project
