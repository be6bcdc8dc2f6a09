/*
 * Stacks the notification service on a desktop platform that it then owns; the overload without
 * arguments needs an active scene, since it asks that scene's application for the folder.
 */
#include "plugins/notifications/LocalNotificationsFactory.h"

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "plugins/notifications/services/AndroidLocalNotificationService.h"
#include "plugins/notifications/services/DesktopNotificationPlatform.h"

namespace Zorvex::Plugins::LocalNotifications {

std::unique_ptr<ILocalNotificationService> LocalNotificationsFactory::CreateService() {
    return CreateService(Engine::Scene::Active().Service<Engine::Application>().PersistentDataPath());
}

std::unique_ptr<ILocalNotificationService> LocalNotificationsFactory::CreateService(
    const std::filesystem::path& dataFolder, LocalClock clock) {
    // Copied here and moved only below, so both layers count time from the same clock.
    auto platform = std::make_unique<Services::DesktopNotificationPlatform>(dataFolder, clock);
    return std::make_unique<Services::AndroidLocalNotificationService>(std::move(platform), std::move(clock));
}

} // namespace Zorvex::Plugins::LocalNotifications
