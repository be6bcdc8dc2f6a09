// The local analytics queue as the analytics manager reads it back from the preferences at start.
#include "engine/core/Scene.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "framework/AppController.h"
#include "framework/PrefsManager.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/FuzzScene.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/AnalyticsServices.h"
#include "game/data/analytics/RecordingEventAnalyticsClient.h"
#include "game/data/analytics/RecordingInstallAttributionClient.h"
#include "game/data/analytics/RecordingPageStateAnalyticsClient.h"

#include <memory>
#include <string>
#include <vector>

using KorvoFuzz::Fuzz;
using namespace Zorvex;

namespace {

// The game's wiring of the manager, once for the whole run: a root with a preferences manager and
// recording clients in place of the desktop ones.
struct Wiring {
    KorvoFuzz::FuzzScene scene;
    // Borrowed: the component belongs to an object of the scene above, so the pointer is good only
    // as long as that scene lives.
    Project::AnalyticsManager* manager = nullptr;

    Wiring() {
        // The preferences manager and the services are put in place before the component is added,
        // so the manager finds them from its first moment.
        Tandrel::AppController::Instance()->RegisterManager<Tandrel::PrefsManager>();
        scene.GetScene().SetService<Project::AnalyticsServices>(std::make_unique<Project::AnalyticsServices>(
            std::make_unique<Project::RecordingEventAnalyticsClient>(),
            std::make_unique<Project::RecordingPageStateAnalyticsClient>(),
            std::make_unique<Project::RecordingInstallAttributionClient>()));
        manager = scene.GetScene().CreateObject("AnalyticsManager").AddComponent<Project::AnalyticsManager>();
    }
};

// Reduces the queue to its actions in order, which is what the round trip compares. A null queue
// gives an empty list here, the same as an empty queue, so the caller checks for null on its own.
std::vector<std::string> Actions(const Project::AnalyticsManager& manager) {
    std::vector<std::string> actions;
    if (const auto* queue = manager.EventQueue())
        for (const Project::QueuedEvent& event : *queue) actions.push_back(event.Action);
    return actions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    // Built on the first input and shared by the later ones, so the preferences and the manager
    // carry over from run to run.
    static Wiring wiring;
    Project::AnalyticsManager& manager = *wiring.manager;
    // Overwrites whatever the previous input's save left under this key, so the load below starts
    // from the current bytes.
    wiring.scene.Prefs().SetString(Project::AnalyticsManager::LocalAnalyticsKey, Fuzz::Text(data, size));
    manager.LoadLocalEventQueue();
    Fuzz::Require(manager.EventQueue() != nullptr, "a loaded queue exists, if empty");
    // Copied before the save, because the second load may replace the queue these actions come
    // from.
    const std::vector<std::string> first = Actions(manager);
    Fuzz::Require(first.size() <= static_cast<size_t>(Project::AnalyticsManager::MAX_LOCAL_EVENTS),
                  "a loaded queue holds at most the events it may keep");
    // The input may hold entries that the first load does not keep, so the comparison starts from
    // the loaded queue and not from the raw text.
    manager.SaveLocalEventQueue();
    manager.LoadLocalEventQueue();
    Fuzz::Require(Actions(manager) == first, "a queue stored by us loads back the same");
    return 0;
}
