/*
 * Runs the weekly schedule widget in a test scene against real challenge files and a fixed clock.
 * The fixture sets up preferences, recording analytics, three weeks of JSON with thumbnails in a
 * temporary folder, and then the manager that is given them. Each test builds the widget with
 * MakeSchedule and reads back its texts, sprites, position and recorded events. The setup order
 * matters: services and files come before the manager, and the manager before the widget.
 */
#include "game/data/catalogue/WeeklyChallengesSchedule.h"

#include "engine/image/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "framework/AppController.h"
#include "framework/PrefsManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/AnalyticsServices.h"
#include "game/data/analytics/RecordingEventAnalyticsClient.h"
#include "game/data/analytics/RecordingInstallAttributionClient.h"
#include "game/data/analytics/RecordingPageStateAnalyticsClient.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "plugins/notifications/services/DummyLocalNotificationService.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace Zorvex::Project {
namespace {

using namespace std::chrono;

class WeeklyChallengesScheduleTest : public testing::Test {
protected:
    WeeklyChallengesScheduleTest() {
        prefs = Tandrel::AppController::Instance()->RegisterManager<Tandrel::PrefsManager>();
        auto events = std::make_unique<RecordingEventAnalyticsClient>();
        // The raw pointer is taken before the move, since ownership passes to AnalyticsServices
        // two lines on. It lets the tests read the recorded calls and must not be deleted here.
        eventClient = events.get();
        scene->SetService<AnalyticsServices>(std::make_unique<AnalyticsServices>(
            std::move(events), std::make_unique<RecordingPageStateAnalyticsClient>(),
            std::make_unique<RecordingInstallAttributionClient>()));
        scene->CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();

        // The files exist and the resource root is set before the manager component is created, so
        // it can find them whenever it loads.
        WriteWeeks();
        WeeklyChallengeManager::Services services;
        // Pins the time to 2 January 2019, 10:00 local. The day counts expected in the tests, and
        // the days_left parameter of the event, hold only for this moment.
        services.clock = [] { return WeeklyChallengeManager::LocalDateTime{local_days{2019y / 1 / 2} + 10h}; };
        services.notificationService = [this] { return &notifications; };
        services.prefsManager = [this] { return prefs; };
        manager = scene->CreateObject("GameController").AddComponent<WeeklyChallengeManager>(std::move(services));
    }
    // Writes 01.json to 03.json, so index 1 gives 02.json for GhostRush. Each thumbnail is named
    // after its week's ID, which lets a test tell from a sprite's name which week is shown.
    void WriteWeeks() {
        const std::array<std::string, 3> ids{"SnowballFight", "GhostRush", "FlamingFootballMayhem"};
        for (size_t i = 0; i < ids.size(); ++i) {
            std::ofstream(Make("WeeklyChallenges/0" + std::to_string(i + 1) + ".json"))
                << nlohmann::json{{"ID", ids[i]}, {"ThumbnailPath", ids[i]}, {"Scores", {5, 4, 3, 2, 1}}}.dump();
            const std::array<Engine::Color32, 1> pixel{Engine::Color32(0, 0, 255, 255)};
            std::string error;
            const auto bytes = Engine::ImageCodec::EncodePng(1, 1, pixel, error);
            // Binary mode keeps the PNG bytes from being altered by newline translation on
            // Windows.
            std::ofstream(Make("WeeklyChallenges/Images/" + ids[i] + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        Engine::Resources::SetRoot(resources.Path());
    }
    // Creates the folders but not the file, because an ofstream does not make missing directories
    // and would fail silently. Folders that already exist are no error.
    std::filesystem::path Make(const std::string& path) {
        const auto file = resources / path;
        std::filesystem::create_directories(file.parent_path());
        return file;
    }

    // Creates a child object under the given parent and returns the new component, which stays in
    // the scene's hands.
    template <class T>
    T& Part(const std::string& name, Engine::Transform& parent) {
        return *scene->CreateObject<Engine::RectTransform>(name, &parent).AddComponent<T>();
    }

    // The widget as a template would build it: parts first, created once wired.
    WeeklyChallengesSchedule& MakeSchedule() {
        auto& object = scene->CreateObject<Engine::RectTransform>("Schedule");
        // Held inactive while the parts are assigned, so that switching it on at the end finds all
        // eight pointers set. A part assigned after that point could be missed by the widget's
        // start-up.
        object.SetActive(false);
        auto& schedule = *object.AddComponent<WeeklyChallengesSchedule>();
        // The button and the arrow are also kept in the fixture, because the slide test clicks the
        // one and measures the other.
        button = &Part<Engine::Button>("Button", object.GetTransform());
        schedule._scheduleButton = button;
        arrow = &scene->CreateObject<Engine::RectTransform>("Arrow", &object.GetTransform());
        schedule._downArrow = arrow;
        schedule._nowImage = &Part<Engine::Image>("Now", object.GetTransform());
        schedule._nextImage = &Part<Engine::Image>("Next", object.GetTransform());
        schedule._nextNextImage = &Part<Engine::Image>("NextNext", object.GetTransform());
        schedule._titleDaysLeft = &Part<Engine::Text>("Title", object.GetTransform());
        schedule._nextGameDaysLeft = &Part<Engine::Text>("NextDays", object.GetTransform());
        schedule._nextNextGameDaysLeft = &Part<Engine::Text>("NextNextDays", object.GetTransform());
        object.SetActive(true);
        return schedule;
    }

    TestSupport::TestScene scene;
    TestSupport::TempDir resources;
    Tandrel::PrefsManager* prefs = nullptr;
    RecordingEventAnalyticsClient* eventClient = nullptr;
    Plugins::LocalNotifications::Services::DummyLocalNotificationService notifications;
    WeeklyChallengeManager* manager = nullptr;
    Engine::Button* button = nullptr;
    Engine::SceneObject* arrow = nullptr;
};

// The weeks follow the file numbers, starting with 01.json. The third week starts seven days after
// the second, hence 6 and then 13 days.
TEST_F(WeeklyChallengesScheduleTest, ShowsTheThreeWeeksAndTheDaysLeft) {
    auto& schedule = MakeSchedule();
    EXPECT_EQ(schedule._titleDaysLeft->GetText(), "6");
    EXPECT_EQ(schedule._nextGameDaysLeft->GetText(), "6 DAYS");
    EXPECT_EQ(schedule._nextNextGameDaysLeft->GetText(), "13 DAYS");
    // Guards the dereference on the next line.
    ASSERT_NE(schedule._nowImage->GetSprite(), nullptr);
    EXPECT_EQ(schedule._nowImage->GetSprite()->Name(), "SnowballFight");
    EXPECT_EQ(schedule._nextImage->GetSprite()->Name(), "GhostRush");
    EXPECT_EQ(schedule._nextNextImage->GetSprite()->Name(), "FlamingFootballMayhem");
}

TEST_F(WeeklyChallengesScheduleTest, TheButtonSlidesThePanelOpenAndShut) {
    auto& schedule = MakeSchedule();
    // Taken before the first click, so the checks measure the distance moved, 900 up, rather than
    // a fixed position.
    const float start = schedule.GetTransform().LocalPosition().y;

    button->OnClick().Invoke();
    ASSERT_TRUE(schedule.IsAnimating());
    button->OnClick().Invoke();  // ignored while it moves
    ASSERT_EQ(eventClient->Calls().size(), 1u);
    EXPECT_EQ(eventClient->Calls()[0].name, "Screen_WeeklyChallengeMenu_Schedule");
    EXPECT_EQ(eventClient->Calls()[0].parameters, (AnalyticsParameters{{"days_left", "6"}}));

    // The slide is spread over scene updates, so the open state, height and arrow angle are
    // checked only once the animation has ended.
    scene.RunUntil([&] { return !schedule.IsAnimating(); }, 60, "the panel to open");
    EXPECT_TRUE(schedule.IsScheduleOpen());
    EXPECT_NEAR(schedule.GetTransform().LocalPosition().y, start + 900.0f, 1e-3f);
    EXPECT_NEAR(arrow->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);

    schedule.DelayedHide();
    scene.RunUntil([&] { return !schedule.IsAnimating(); }, 60, "the panel to shut");
    EXPECT_FALSE(schedule.IsScheduleOpen());
    EXPECT_NEAR(schedule.GetTransform().LocalPosition().y, start, 1e-3f);
    EXPECT_NEAR(arrow->GetTransform().LocalEulerAngles().z, 270.0f, 1e-3f);  // -90, read back as 0..360
    // Two events for three triggers: one for opening, one for shutting, and none for the click
    // made during the slide.
    EXPECT_EQ(eventClient->Calls().size(), 2u);
}

} // namespace
} // namespace Zorvex::Project
