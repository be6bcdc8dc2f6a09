#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/AppController.h"
#include "game/data/analytics/AnalyticsParameters.h"
#include "game/data/analytics/QueuedEvent.h"
#include "game/data/constants/UserDefines.h"

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Tandrel {
class PrefsManager;
}

namespace Zorvex::Project {

class AnalyticsServices;

// The one front end through which screens, modes and games report usage. Timed events and
// events with text parameters go straight to the event-analytics client; events whose
// parameters are given as values wait in a local queue (kept in the preference "LocalAnalytics")
// that is sent once more than five wait and a connection is known. Page states go to the
// page-state client. The clients come from the scene's AnalyticsServices.
//
// A scene component: the first one created in a scene becomes that scene's instance and is kept
// across scene loads. The queue is stored whenever the app pauses, loses focus or quits (and, after
// the quit, with every event queued), and holds at most MAX_LOCAL_EVENTS events (the oldest give way). A stored queue that cannot be used (too
// long, not an array of events) is not loaded but left stored as it is: the queue starts empty,
// and only events tracked afterwards replace the stored text when the queue is next stored.
class AnalyticsManager final : public Engine::Component {
public:
    static constexpr int MAX_LOCAL_EVENTS = 300;
    static constexpr std::string_view LocalAnalyticsKey = UserDefines::Keys::LocalAnalytics;

    // The current game's page-state subsection, set by the game mode when a game loads; the
    // active scene's.
    static std::string& SiteSubSection();

    // The active scene's instance; none before the first one is created or once it is gone.
    static AnalyticsManager* getInstance();

    void TrackAction(const std::string& action, const std::string& param1, const std::string& param2);
    // Nothing for an empty map; otherwise the queued path.
    void TrackAction(const std::string& action, const AnalyticsObjectParameters& parameters);
    // Sent at once, not queued.
    void TrackAction(const std::string& action, const AnalyticsParameters& parameters);
    void TrackActionEvent(const std::string& action, const AnalyticsObjectParameters& parameters);

    void TrackTimedEvent(const std::string& action);
    void TrackEndTimedEvent(const std::string& action, const std::optional<AnalyticsParameters>& parameters = std::nullopt);

    void StartTimedAction(const std::string& action);
    void EndTimedAction(const std::string& action);

    void SendTaggingAction(const std::string& siteSection, const std::string& siteSubSection,
                           const std::string& pageDetail);
    void SendV2TaggingAction(const std::string& siteSection, const std::string& siteSubSection,
                             const std::string& pageDetail);

    void LoadLocalEventQueue();
    void SaveLocalEventQueue();
    void AttemptToProcess();
    Engine::Routine ProcessQueue();
    // Stores the queue.
    void Destroy();

    // The queue in memory; none before it is first needed.
    const std::deque<QueuedEvent>* EventQueue() const { return _eventQueue ? &*_eventQueue : nullptr; }
    bool IsProcessing() const { return _processing; }
    const std::vector<std::string>& TimedEvents() const { return _timedEvents; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;


private:
    AnalyticsServices& Services() const;
    // Without `findRoot` only a root already seen is asked: a component going away with its scene
    // must not make a new one.
    Tandrel::PrefsManager* Prefs(bool findRoot = true) const;
    // Stores the queue and writes the preferences out now, so that a paused or closed app keeps it.
    void PersistQueue(bool findRoot = true);
    static void LeaveStoredQueue(const std::string& why);
    Engine::Routine SwitchOffDebugLoggingLater();

    // What the manager keeps for its scene rather than per component.
    struct SceneState;
    static SceneState* ActiveState();
    SceneState& State() const;

    // Kept: once the app quits, the root no longer hands itself out, but its managers still work.
    mutable Engine::Ref<Tandrel::AppController> _root;
    std::optional<std::deque<QueuedEvent>> _eventQueue;
    std::vector<std::string> _timedEvents;
    bool _processing = false;
    // The app has quit: every event queued from now on is stored at once.
    bool _quitting = false;
};

} // namespace Zorvex::Project
