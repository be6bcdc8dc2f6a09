/*
 * Assembles the analytics clients of a scene and starts the event client. The scene constructor
 * builds three desktop clients over the application's persistent data folder and delegates to the
 * second constructor, which takes ownership and checks them.
 */
#include "game/data/analytics/AnalyticsServices.h"

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/data/analytics/DesktopEventAnalyticsClient.h"
#include "game/data/analytics/DesktopInstallAttributionClient.h"
#include "game/data/analytics/DesktopPageStateAnalyticsClient.h"

#include <stdexcept>

namespace Zorvex::Project {

namespace {

const std::filesystem::path& DataFolder(Engine::Scene& scene) {
    return scene.Service<Engine::Application>().PersistentDataPath();
}

} // namespace

AnalyticsServices::AnalyticsServices(Engine::Scene& scene)
    : AnalyticsServices(std::make_unique<DesktopEventAnalyticsClient>(DataFolder(scene)),
                        std::make_unique<DesktopPageStateAnalyticsClient>(DataFolder(scene)),
                        std::make_unique<DesktopInstallAttributionClient>(DataFolder(scene))) {}

AnalyticsServices::AnalyticsServices(std::unique_ptr<IEventAnalyticsClient> events,
                                     std::unique_ptr<IPageStateAnalyticsClient> pageStates,
                                     std::unique_ptr<IInstallAttributionClient> attribution, AnalyticsSettings settings)
    : _events(std::move(events)),
      _pageStates(std::move(pageStates)),
      _attribution(std::move(attribution)),
      _settings(std::move(settings)) {
    // Tests the members, because the parameters were moved from above and are null by now. The
    // accessors dereference these pointers unchecked, so none may be missing.
    if (!_events) throw std::invalid_argument("events");
    if (!_pageStates) throw std::invalid_argument("pageStates");
    if (!_attribution) throw std::invalid_argument("attribution");
}

// Reads the settings at the moment of the call, so SetSettings has to come first for its keys to
// be used.
void AnalyticsServices::StartEventClient() const {
    _events->Start(_settings.iosApiKey, _settings.androidApiKey, true);
}

} // namespace Zorvex::Project
