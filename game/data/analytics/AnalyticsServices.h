#pragma once

#include "game/data/analytics/AnalyticsSettings.h"
#include "game/data/analytics/IEventAnalyticsClient.h"
#include "game/data/analytics/IInstallAttributionClient.h"
#include "game/data/analytics/IPageStateAnalyticsClient.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Scene;
}

namespace Zorvex::Project {

// What the analytics front end talks to, one per scene (`scene.Service<AnalyticsServices>()`):
// the three outside clients, their settings, and the few facts it asks the rest of the game for
// (is there a network connection, which team is the player's, what time is it). Made on first use
// with the desktop clients writing to the app's data folder; the composition root wires the
// queries, tests install recording clients.
class AnalyticsServices {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Desktop clients in the data folder of the scene's application.
    explicit AnalyticsServices(Engine::Scene& scene);
    // Throws std::invalid_argument for a missing client.
    AnalyticsServices(std::unique_ptr<IEventAnalyticsClient> events, std::unique_ptr<IPageStateAnalyticsClient> pageStates,
                      std::unique_ptr<IInstallAttributionClient> attribution, AnalyticsSettings settings = {});

    IEventAnalyticsClient& EventClient() const { return *_events; }
    IPageStateAnalyticsClient& PageStateClient() const { return *_pageStates; }
    IInstallAttributionClient& AttributionClient() const { return *_attribution; }

    const AnalyticsSettings& Settings() const { return _settings; }
    void SetSettings(AnalyticsSettings settings) { _settings = std::move(settings); }
    // Starts the event client with the settings' two keys and error reports on.
    void StartEventClient() const;

    // No connection until the data manager's flag is wired in.
    void SetConnectionQuery(std::function<bool()> isConnected) { _isConnected = std::move(isConnected); }
    bool IsConnected() const { return _isConnected && _isConnected(); }
    // The selected team's abbreviation; empty until wired in or while none is selected.
    void SetFavoriteTeamQuery(std::function<std::string()> favoriteTeam) { _favoriteTeam = std::move(favoriteTeam); }
    std::string FavoriteTeam() const { return _favoriteTeam ? _favoriteTeam() : std::string(); }
    // The device clock unless replaced.
    void SetClock(std::function<TimePoint()> clock) { _clock = std::move(clock); }
    TimePoint Now() const { return _clock ? _clock() : std::chrono::system_clock::now(); }

private:
    std::unique_ptr<IEventAnalyticsClient> _events;
    std::unique_ptr<IPageStateAnalyticsClient> _pageStates;
    std::unique_ptr<IInstallAttributionClient> _attribution;
    AnalyticsSettings _settings;
    std::function<bool()> _isConnected;
    std::function<std::string()> _favoriteTeam;
    std::function<TimePoint()> _clock;
};

} // namespace Zorvex::Project
