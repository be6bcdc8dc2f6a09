/*
 * Takes usage reports from the game and routes them to the scene's analytics clients, holding some
 * back in a local queue. TrackActionEvent is the way into that queue: it loads the stored events
 * on first use, appends the new one and calls AttemptToProcess, which may start the ProcessQueue
 * routine. That routine sends one event a frame and then empties the queue; while its flag
 * _processing is set, TrackActionEvent leaves the queue alone and sends directly. The application
 * callbacks and OnDestroy pass through PersistQueue, which needs a preferences manager found
 * through the app root.
 */
#include "game/data/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/JsonText.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "framework/AppController.h"
#include "framework/PrefsManager.h"
#include "game/data/analytics/AnalyticsServices.h"
#include "game/data/records/UnknownMembers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Zorvex::Project {

using nlohmann::ordered_json;

namespace {

// A stored queue is at most MAX_LOCAL_EVENTS small objects; anything far bigger is not parsed.
constexpr size_t MaxStoredQueueBytes = 4 * 1024 * 1024;
// Waited after the last event of a flush, before the queue is cleared; _processing is still set
// during it.
constexpr double FlushSettleSeconds = 0.2;
constexpr double DebugLoggingOffDelay = 0.1;

// Clears the flush flag however the flush ends, also when its routine is stopped half way.
class ProcessingScope {
public:
    explicit ProcessingScope(bool& flag) : _flag(flag) { _flag = true; }
    // Also runs when the routine's frame is destroyed at a co_await. A flag left true would make
    // AttemptToProcess return at once from then on.
    ~ProcessingScope() { _flag = false; }
    // A copy's destructor would clear the flag while the flush is still running.
    ProcessingScope(const ProcessingScope&) = delete;
    ProcessingScope& operator=(const ProcessingScope&) = delete;

private:
    bool& _flag;
};

// New names are appended to an ordered_map, so the texts keep the order in which the values were
// added.
AnalyticsParameters ToTexts(const AnalyticsObjectParameters& parameters) {
    AnalyticsParameters texts;
    for (const auto& [name, value] : parameters) texts[name] = value.Text();
    return texts;
}

} // namespace

// Shared by the managers of one scene through Service<SceneState>(), so an action started on one
// of them can be ended on another.
struct AnalyticsManager::SceneState {
    Engine::Ref<AnalyticsManager> instance;
    std::map<std::string, std::chrono::system_clock::time_point> timedActions;
    std::string siteSubSection;
};

// Uses TryActive so that getInstance can answer null when no scene is active.
AnalyticsManager::SceneState* AnalyticsManager::ActiveState() {
    Engine::Scene* scene = Engine::Scene::TryActive();
    return scene ? &scene->Service<SceneState>() : nullptr;
}

// The manager's own scene, which need not be the active one that the static methods ask.
AnalyticsManager::SceneState& AnalyticsManager::State() const { return GetScene().Service<SceneState>(); }

AnalyticsManager* AnalyticsManager::getInstance() {
    const SceneState* state = ActiveState();
    return state ? state->instance.Get() : nullptr;
}

std::string& AnalyticsManager::SiteSubSection() { return Engine::Scene::Active().Service<SceneState>().siteSubSection; }

// An empty param1 gives an empty map, which TrackActionEvent sends at once without parameters. The
// map overload of TrackAction would drop such an event, so it is not used here.
void AnalyticsManager::TrackAction(const std::string& action, const std::string& param1, const std::string& param2) {
    AnalyticsObjectParameters parameters;
    if (!param1.empty()) parameters.emplace(param1, AnalyticsValue(param2));
    TrackActionEvent(action, parameters);
}

void AnalyticsManager::TrackAction(const std::string& action, const AnalyticsObjectParameters& parameters) {
    if (parameters.empty()) return;
    TrackActionEvent(action, parameters);
}

void AnalyticsManager::TrackAction(const std::string& action, const AnalyticsParameters& parameters) {
    Services().EventClient().LogEvent(action, parameters);
}

void AnalyticsManager::TrackActionEvent(const std::string& action, const AnalyticsObjectParameters& parameters) {
    if (parameters.empty()) {
        Services().EventClient().LogEvent(action);
        return;
    }
    AnalyticsParameters texts = ToTexts(parameters);
    // The queue must not change while it is being sent.
    if (_processing) {
        // ProcessQueue holds a deque iterator across frames, which an append or pop here would
        // invalidate. An event appended now could also be wiped by the final clear.
        Services().EventClient().LogEvent(action, texts);
        return;
    }
    // Must come before the first append: otherwise the next save would overwrite events stored by
    // an earlier run. The load leaves a queue in place even when it fails, so the dereferences
    // below hold.
    if (!_eventQueue) LoadLocalEventQueue();
    // At 300 waiting events one is popped, leaving 299, and the append below brings the count back
    // to 300.
    if (_eventQueue->size() >= static_cast<size_t>(MAX_LOCAL_EVENTS)) {
        Engine::Log::Once(Engine::LogLevel::Warning, "AnalyticsManager.QueueFull",
                          fmt::format("[AnalyticsManager]TrackActionEvent- The local queue holds {} events; the "
                                      "oldest make room for new ones.",
                                      MAX_LOCAL_EVENTS));
        while (_eventQueue->size() >= static_cast<size_t>(MAX_LOCAL_EVENTS)) _eventQueue->pop_front();
    }
    _eventQueue->emplace_back(action, std::move(texts));
    // Past the quit no later moment stores the queue: the game's exit, reported as the game mode
    // goes with the app root, is stored now or never.
    if (_quitting) PersistQueue();
    AttemptToProcess();
}

// Starting the same action twice leaves two entries, and each end removes one of them.
void AnalyticsManager::TrackTimedEvent(const std::string& action) {
    Services().EventClient().StartTimedEvent(action);
    _timedEvents.push_back(action);
}

void AnalyticsManager::TrackEndTimedEvent(const std::string& action,
                                          const std::optional<AnalyticsParameters>& parameters) {
    const auto timed = std::find(_timedEvents.begin(), _timedEvents.end(), action);
    if (timed != _timedEvents.end()) {
        _timedEvents.erase(timed);
        Services().EventClient().EndTimedEvent(action, parameters.value_or(AnalyticsParameters{}));
        return;
    }
    // An end without a matching start becomes an ordinary event sent at once: with the given
    // texts, or, through an empty parameter name, with none.
    if (parameters) {
        TrackAction(action, *parameters);
    } else {
        TrackAction(action, std::string(), std::string());
    }
}

// Measured here with the services' clock; starting an action again overwrites its earlier start
// time.
void AnalyticsManager::StartTimedAction(const std::string& action) { State().timedActions[action] = Services().Now(); }

void AnalyticsManager::EndTimedAction(const std::string& action) {
    auto& timedActions = State().timedActions;
    const auto started = timedActions.find(action);
    if (started == timedActions.end()) return;
    // The cast cuts fractions off: 125.9 s becomes 125, of which the next step keeps 5.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Services().Now() - started->second);
    // The seconds part of the elapsed time, as a clock face shows it.
    const long long seconds = elapsed.count() % 60;
    // Erased only after its start time has been read; a second end without a new start then does
    // nothing.
    timedActions.erase(started);
    TrackAction(action, "seconds", std::to_string(seconds));
}

// Page states skip the queue. The section serves both as the name of the state and as one of its
// context values.
void AnalyticsManager::SendTaggingAction(const std::string& siteSection, const std::string& siteSubSection,
                                         const std::string& pageDetail) {
    AnalyticsParameters context;
    context["favoriteTeam"] = Services().FavoriteTeam();
    context["siteSection"] = siteSection;
    context["siteSubSection"] = siteSubSection;
    context["pageDetail"] = pageDetail;
    context["siteName"] = "vimblelive";
    context["globalDomain"] = "vimblelive";
    context["siteLanguage"] = "English";
    context["contentType"] = "landing";
    context["optimizedFor"] = "iPhone";
    Services().PageStateClient().TrackState(siteSection, context);
}

// Unlike the first form, this one repeats pageDetail as the content type, takes the domain from
// the settings and adds a pageName. Section "a", subsection "b" and detail "c" make that name end
// in ":a:b:c"; an empty part still keeps its colon.
void AnalyticsManager::SendV2TaggingAction(const std::string& siteSection, const std::string& siteSubSection,
                                           const std::string& pageDetail) {
    AnalyticsParameters context;
    context["siteName"] = "vimblelive";
    context["siteSection"] = siteSection;
    context["siteSubSection"] = siteSubSection;
    context["pageDetail"] = pageDetail;
    context["siteLanguage"] = "English";
    context["optimizedFor"] = "phone";
    context["contentType"] = pageDetail;
    context["globalDomain"] = Services().Settings().webDomain;
    context["favoriteTeam"] = Services().FavoriteTeam();
    context["pageName"] = fmt::format("{0}:{1}:{2}:{3}", "vimblelive", siteSection, siteSubSection, pageDetail);
    Services().PageStateClient().TrackState(siteSection, context);
}

void AnalyticsManager::LoadLocalEventQueue() {
    // Done before any early return, so callers find a queue, perhaps empty, whatever happens
    // below. Calling this again discards the events held in memory.
    _eventQueue.emplace();
    Tandrel::PrefsManager* prefs = Prefs();
    if (!prefs) return;
    const std::string stored = prefs->GetString(LocalAnalyticsKey, "");
    if (stored.empty()) return;
    if (stored.size() > MaxStoredQueueBytes) {
        LeaveStoredQueue(fmt::format("it is {} bytes long", stored.size()));
        return;
    }
    Engine::JsonText::Failure failure;
    const auto parsed = Engine::JsonText::TryParse<ordered_json>(stored, failure);
    if (!parsed) {
        LeaveStoredQueue("it is not JSON: " + failure.Describe());
        return;
    }
    if (!parsed->is_array()) {
        LeaveStoredQueue("it is not a JSON array");
        return;
    }
    // Not trimmed: a queue this long was not written by this game.
    if (parsed->size() > static_cast<size_t>(MAX_LOCAL_EVENTS)) {
        LeaveStoredQueue(fmt::format("it holds {} events, more than {}", parsed->size(), MAX_LOCAL_EVENTS));
        return;
    }
    int malformed = 0;
    UnknownMembers unknown;
    for (size_t i = 0; i < parsed->size(); ++i) {
        const UnknownMembers::Scope within(&unknown, "[" + std::to_string(i) + "]");
        // One bad element does not cost the others: it is counted and skipped, and the rest keep
        // their order.
        if (auto event = QueuedEvent::FromJson((*parsed)[i], &unknown)) {
            _eventQueue->push_back(std::move(*event));
        } else {
            ++malformed;
        }
    }
    unknown.Report("[AnalyticsManager]LoadLocalEventQueue- The stored queue");
    if (malformed > 0)
        Engine::Log::Warning(fmt::format("[AnalyticsManager]LoadLocalEventQueue- {} malformed stored events left out.",
                                         malformed));
}

// An empty queue writes nothing, which is what keeps a refused stored text in place. ProcessQueue
// therefore has to write its empty array itself.
void AnalyticsManager::SaveLocalEventQueue() {
    if (!_eventQueue || _eventQueue->empty()) return;
    Tandrel::PrefsManager* prefs = Prefs();
    if (!prefs) return;
    ordered_json stored = ordered_json::array();
    for (const QueuedEvent& event : *_eventQueue) stored.push_back(event.ToJson());
    // With the default handler, dump throws on text that is not valid UTF-8; replace puts a
    // substitute character there, so one bad string cannot stop the save.
    prefs->SetString(LocalAnalyticsKey, stored.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

void AnalyticsManager::AttemptToProcess() {
    // Five waiting events stay put and the sixth allows a flush. TrackActionEvent calls this after
    // each append, so a queue held back while offline is tried again with the next queued event.
    if (!_eventQueue || _eventQueue->size() <= 5 || _processing) return;
    if (!Services().IsConnected()) return;
    Engine::StartRoutine(*this, ProcessQueue(), "ProcessQueue");
}

Engine::Routine AnalyticsManager::ProcessQueue() {
    // Checked again because this routine is public and can be started without AttemptToProcess. No
    // co_await separates the check from setting the flag, so two flushes cannot overlap.
    if (_processing || !_eventQueue) co_return;
    const ProcessingScope processing(_processing);
    // Events tracked meanwhile go straight to the client, so the queue holds still.
    for (const QueuedEvent& event : *_eventQueue) {
        // One event a frame spreads the work: six events take six frames.
        Services().EventClient().LogEvent(event.Action, event.Data);
        co_await Engine::EndOfFrame();
    }
    co_await Engine::WaitRealSeconds(FlushSettleSeconds);
    // A routine stopped before this point leaves the whole queue, and the next flush starts again
    // at its first event.
    _eventQueue->clear();
    // Without this the sent events would stay stored and be loaded and sent again in the next run.
    if (Tandrel::PrefsManager* prefs = Prefs()) prefs->SetString(LocalAnalyticsKey, "[]");
}

// Hands the queue to the preferences without the Save call that PersistQueue adds.
void AnalyticsManager::Destroy() { SaveLocalEventQueue(); }

void AnalyticsManager::OnCreate() {
    // Only the first manager registers itself and is kept across loads; a later one leaves the
    // instance alone but still sets the application context below.
    if (SceneState& state = State(); !state.instance) {
        state.instance = this;
        GetScene().KeepAcrossLoads(GetSceneObject());
    }
    Services().PageStateClient().SetApplicationContext();
}

void AnalyticsManager::OnEnable() { Services().PageStateClient().CollectLifecycleData(); }

void AnalyticsManager::OnDisable() { Services().PageStateClient().PauseCollectingLifecycleData(); }

void AnalyticsManager::OnStart() {
    // Taken now, without making one: once the app quits the root no longer hands itself out, and
    // the first queued event of a run may come only then (a game left by quitting).
    if (!_root) _root = GetScene().FindObjectOfType<Tandrel::AppController>(true);
    Engine::StartRoutine(*this, SwitchOffDebugLoggingLater(), "DebugLoggingOff");
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (paused) {
        Services().PageStateClient().PauseCollectingLifecycleData();
        PersistQueue();
    } else {
        Services().PageStateClient().CollectLifecycleData();
    }
}

void AnalyticsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) PersistQueue();
}

void AnalyticsManager::OnApplicationQuit() {
    _quitting = true;
    PersistQueue();
}

void AnalyticsManager::OnDestroy() { PersistQueue(false); }

AnalyticsServices& AnalyticsManager::Services() const { return GetScene().Service<AnalyticsServices>(); }

Tandrel::PrefsManager* AnalyticsManager::Prefs(bool findRoot) const {
    // A root found once is reused. Otherwise Instance() is asked, and its answer cached, only when
    // findRoot allows it.
    Tandrel::AppController* root = _root.Get();
    if (!root && findRoot) {
        root = Tandrel::AppController::Instance();
        _root = root;
    }
    Tandrel::PrefsManager* prefs = root ? root->GetManager<Tandrel::PrefsManager>() : nullptr;
    // Without looking (the manager going away after the game's root), a missing manager is expected.
    if (!prefs && findRoot)
        Engine::Log::Once(Engine::LogLevel::Error, "AnalyticsManager.NoPrefs",
                          "[AnalyticsManager]Prefs- No preferences manager is registered; the local analytics queue "
                          "is kept in memory only.");
    return prefs;
}

void AnalyticsManager::PersistQueue(bool findRoot) {
    if (!_eventQueue || _eventQueue->empty()) return;
    // Resolved here first because SaveLocalEventQueue calls Prefs() with looking allowed. Once
    // this call has succeeded _root is held, so that second call does not ask for a new root even
    // when findRoot is false.
    Tandrel::PrefsManager* prefs = Prefs(findRoot);
    if (!prefs) return;
    SaveLocalEventQueue();
    prefs->Save();
}

void AnalyticsManager::LeaveStoredQueue(const std::string& why) {
    // An empty queue is never stored, so the text stays until new events are stored in its place.
    Engine::Log::Warning("[AnalyticsManager]LoadLocalEventQueue- The stored queue is not loaded (" + why +
                         "); it stays stored as it is and the queue starts empty.");
}

Engine::Routine AnalyticsManager::SwitchOffDebugLoggingLater() {
    co_await Engine::WaitSeconds(DebugLoggingOffDelay);
    Services().PageStateClient().SetDebugLogging(false);
}

} // namespace Zorvex::Project
