/*
 * Puts the game together inside an engine scene. Build makes the scene active, registers the
 * templates with its resource store, and creates the camera and the analytics object. It then
 * creates the controller object with its managers under one build scope, and afterwards hands the
 * controller its virtual cameras, costumes and challenge games. The weekly manager gets functions
 * instead of pointers, which look the controller up when they are called.
 */
#include "game/GameScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DeviceLocalClock.h"
#include "engine/render/Camera.h"
#include "engine/resources/ResourceStore.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/services/ThemeDefinitionList.h"
#include "game/data/services/ThemeManager.h"
#include "game/avatar/AvatarTemplates.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/themes/AvatarThemeManager.h"
#include "game/core/GameplayTemplates.h"
#include "game/photobooth/PhotoboothTemplates.h"
#include "game/core/cameras/GameCameras.h"
#include "game/core/cameras/VirtualCameras.h"
#include "game/games/ArcadeGames.h"
#include "game/weekly/WeeklyGames.h"
#include "game/shell/GameRegistration.h"
#include "game/shell/GameController.h"
#include "game/shell/templates/ShellTemplates.h"
#include "game/ui/UITemplates.h"

#include <glm/vec3.hpp>

#include <utility>

namespace Zorvex::Project {

namespace {

// The weekly manager reaches the composition root at each question: it is made before the root has
// registered its managers.
WeeklyChallengeManager::Services WeeklyServices() {
    WeeklyChallengeManager::Services services;
    // Before a controller exists the device's local time is the answer; afterwards the
    // controller's time is, so a clock given to the controller can reach the weekly manager too.
    services.clock = [] {
        const GameController* root = GameController::Instance();
        return root ? root->CurrentTime() : Engine::DeviceLocalClock::Now();
    };
    // Notifications go by the device's time even when the controller exists.
    services.notificationClock = [] { return Engine::DeviceLocalClock::Now(); };
    // Null while there is no controller, so whoever calls this must be ready for it; the same goes
    // for the preferences below.
    services.notificationService = []() -> Plugins::LocalNotifications::ILocalNotificationService* {
        const GameController* root = GameController::Instance();
        return root ? root->NotificationService() : nullptr;
    };
    services.prefsManager = []() -> Tandrel::PrefsManager* {
        const GameController* root = GameController::Instance();
        return root ? root->PrefsManager() : nullptr;
    };
    return services;
}

void AddMainCamera(Engine::Scene& scene) {
    Engine::SceneObject& object = scene.CreateObject(GameScene::MainCameraName);
    object.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    // Behind the offence, above the field, looking down the field.
    object.GetTransform().SetPosition(glm::vec3(0.0f, 12.0f, -30.0f));
    object.GetTransform().SetEulerAngles(glm::vec3(20.0f, 0.0f, 0.0f));
    object.AddComponent<Engine::Camera>()->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    GameCameras::AddTo(object);
}

} // namespace

// The clock is optional: an empty one leaves the controller with the clock it already has.
void GameScene::Build(Engine::Scene& scene, Engine::LocalClock clock) {
    scene.MakeActive();
    // The templates go into the store before any object is created below, so they are there for
    // components that ask for them while being built.
    UI::UITemplates::Register(scene.Service<Engine::ResourceStore>());
    GameplayTemplates::Register(scene.Service<Engine::ResourceStore>());
    AvatarTemplates::Register(scene.Service<Engine::ResourceStore>());
    PhotoboothTemplates::Register(scene.Service<Engine::ResourceStore>());
    ShellTemplates::RegisterMissing(scene.Service<Engine::ResourceStore>());
    AddMainCamera(scene);
    scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();

    // Declared outside the block because the controller is still needed once the build scope has
    // closed.
    GameController* root = nullptr;
    {
        // The siblings are on the object before any creation hook runs; the root's runs first.
        Engine::Scene::BuildScope scope(scene);
        Engine::SceneObject& object = scene.CreateObject(ControllerObjectName);
        root = object.AddComponent<GameController>();
        // Set while the scope is open, so the clock is in place before the controller's creation
        // hook runs.
        if (clock) root->SetDeviceClock(std::move(clock));
        auto* themes = object.AddComponent<ThemeManager>();
        // A missing theme list does not stop the build: the error is logged and the theme manager
        // stays on the object without being configured.
        if (auto definitions = ThemeDefinitionList::Load()) {
            themes->Configure(std::move(*definitions));
        } else {
            Engine::Log::Error("[GameScene]Build- No field themes; the field keeps its own dress");
        }
        // The services are only stored as functions here, so the manager can be added before the
        // controller is ready to answer them.
        object.AddComponent<WeeklyChallengeManager>(WeeklyServices());
        object.AddComponent<AvatarThemeManager>();
    }
    // These calls come after the scope has closed and the creation hooks have run, so they meet a
    // controller that is already set up.
    root->SetVirtualCameras(GameCameras::AddVirtualCameras(scene));
    // The controller gets the address of a service that belongs to the scene, so the scene must
    // outlive that use.
    root->SetOutfitCatalogue(&scene.Service<CostumeManager>());
    RegisterGames(root->ChallengeControllers(), scene.Service<Engine::ResourceStore>());
}

void GameScene::RegisterGames(ChallengeControllerRegistry& registry, Engine::ResourceStore& store) {
    // A challenge type no game registers finds no builder: the game mode says so and goes back to
    // the menu.
    GameRegistration registration{registry, store};
    // Both groups fill the same registry through one registration. It is local to this call, so
    // neither group may keep a reference to it.
    ArcadeGames::Register(registration);
    WeeklyGames::Register(registration);
}

} // namespace Zorvex::Project
