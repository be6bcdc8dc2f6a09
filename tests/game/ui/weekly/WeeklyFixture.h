#pragma once

#include "engine/core/Scene.h"
#include "engine/routine/DelayedCalls.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/ICoinShower.h"
#include "game/shell/IChallengeController.h"
#include "game/ui/coins/CoinShower.h"
#include "game/ui/weekly/PostWeeklyChallengeScreen.h"
#include "game/ui/weekly/WeeklyChallengesScreen.h"
#include "game/ui/weekly/templates/WeeklyScreenBuilders.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace WeeklyTesting {

using namespace ShellTesting;
using namespace Zorvex::Project::UI;

// Stands in for the shared coin shower, which the weekly screens must leave alone: each rain
// credits its whole amount `FLIGHT_SECONDS` after it starts.
class TestCoinShower final : public ICoinShower {
public:
    static constexpr double FLIGHT_SECONDS = 1.0;

    std::vector<int32_t> rains;

    void MakeItRain(int32_t value, const glm::vec3& startPosition) override { MakeItRain(value, startPosition, startPosition); }
    void MakeItRain(int32_t value, const glm::vec3&, const glm::vec3&) override {
        rains.push_back(value);
        ++_flying;
        GetScene().Service<Engine::DelayedCalls>().Invoke(*this, "land" + std::to_string(rains.size()), [this, value] {
            --_flying;
            GameController::Instance()->DataManager()->AdjustCurrencyAmount(value);
        }, FLIGHT_SECONDS);
    }
    bool IsAnimatingCoinShower() const override { return _flying > 0; }
    void ShowCurrencyControl(bool) override {}

private:
    int _flying = 0;
};

// Watches the post-weekly screen's rows after every frame: each rain as it starts (what the row's
// shower then came to owe), fifth place first within a frame, and the coins each row's shower
// has launched (a landed coin is deactivated at least a frame before it can be launched again).
class RowRainWatcher final : public Engine::Component {
public:
    std::vector<int32_t> rains;
    std::array<int, WeeklyRewards::PLACE_COUNT> launches{};

    void OnLateUpdate() override {
        Zorvex::Tandrel::View* top = (*GameController::Instance()->ViewManager())["Screens"]->TopView();
        const auto* screen = top ? dynamic_cast<const PostWeeklyChallengeScreen*>(top) : nullptr;
        if (screen != _watched) {
            _watched = screen;
            _owedSeen.fill(0);
            for (auto& flying : _flying) flying.clear();
        }
        if (!screen) return;
        for (int index = WeeklyRewards::PLACE_COUNT - 1; index >= 0; --index) {
            const size_t i = static_cast<size_t>(index);
            const WeeklyChallengeScoreEntry* row = screen->_scoreEntries[i].Get();
            const CoinShower* shower = row ? row->Shower() : nullptr;
            const int64_t owed = shower ? shower->Owed() : 0;
            if (owed > _owedSeen[i]) rains.push_back(static_cast<int32_t>(owed - _owedSeen[i]));
            _owedSeen[i] = owed;
            const Zorvex::Tandrel::PoolManager* pool = shower ? shower->Pool() : nullptr;
            if (!pool) continue;
            std::vector<bool>& flying = _flying[i];
            flying.resize(pool->Objects().size(), false);
            for (size_t c = 0; c < pool->Objects().size(); ++c) {
                const Engine::SceneObject* coin = pool->Objects()[c].Get();
                const bool active = coin && coin->IsActiveSelf();
                if (active && !flying[c]) ++launches[i];
                flying[c] = active;
            }
        }
    }

private:
    const PostWeeklyChallengeScreen* _watched = nullptr;
    std::array<int64_t, WeeklyRewards::PLACE_COUNT> _owedSeen{};
    std::array<std::vector<bool>, WeeklyRewards::PLACE_COUNT> _flying;
};

// Plays nothing; remembers the goal record it was given.
class WeeklyStandInGame final : public IChallengeController {
public:
    explicit WeeklyStandInGame(std::vector<std::shared_ptr<ChallengeGoalData>>& goals, std::shared_ptr<ChallengeGoalData> goal) {
        goals.push_back(std::move(goal));
    }
    void SpawnSceneObjects() override {}
    void Dispose() override {}
};

// The whole game scene with the real weekly screens, a test coin shower in the UI canvas and a
// stand-in game for the week's challenge type, booted to the home screen.
class WeeklyFixture : public ShellFixture {
protected:
    ~WeeklyFixture() override { testScene.reset(); }

    // `postScreen` builds the post-weekly screen (the real one unless given).
    void Boot(Engine::Template::Builder postScreen = {}) {
        RegisterTemplates();
        testScene->RegisterTemplate(std::string(AssetPaths::UI::UICanvas), [](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& canvas = ShellTemplates::BuildUICanvas(s);
            s.CreateObject<Engine::RectTransform>("CoinShower", &canvas.GetTransform()).AddComponent<TestCoinShower>();
            return canvas;
        });
        testScene->RegisterTemplate(std::string(AssetPaths::UI::WeeklyChallengeScreen), &WeeklyScreenBuilders::BuildWeeklyChallengeScreen);
        testScene->RegisterTemplate(std::string(AssetPaths::UI::PostWeeklyChallengeScreen),
                                    postScreen ? postScreen : &WeeklyScreenBuilders::BuildPostWeeklyChallengeScreen);
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_NE(Manager(), nullptr);
        ASSERT_NE(Manager()->ActiveWeeklyChallenge(), nullptr);
        ASSERT_NE(Manager()->GetChallengeGoalData(), nullptr);
        root->ChallengeControllers().Register(Manager()->GetChallengeGoalData()->assignedChallengeType,
                                              [this](std::shared_ptr<ChallengeGoalData> goal) {
                                                  return std::make_unique<WeeklyStandInGame>(gamesGoals, std::move(goal));
                                              });
        rows = Scene().CreateObject("RowRainWatcher").AddComponent<RowRainWatcher>();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    }

    WeeklyChallengeManager* Manager() const { return root->WeeklyChallengeManager(); }
    DataManager& Data() const { return *root->DataManager(); }
    TestCoinShower& Shower() const { return static_cast<TestCoinShower&>(*root->CoinShower()); }
    int32_t Threshold(int index) const { return Manager()->ActiveWeeklyChallenge()->Scores.at(static_cast<size_t>(index)); }

    template <class TScreen>
    TScreen* Screen() const {
        Zorvex::Tandrel::View* top = Stack("Screens")->TopView();
        return top ? dynamic_cast<TScreen*>(top) : nullptr;
    }

    // The menu in `state`, settled.
    void ShowMenu(MenuState state) {
        root->ModeManager()->ChangeMode<MenuMode>({std::any(state)});
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu state"));
    }

    // What a weekly game's end does: hands the score over and asks for the post-weekly state.
    void FinishWeeklyGame(int32_t score) {
        Manager()->TemporaryScore = score;
        ShowMenu(MenuState::PostWeeklyChallenges);
        ASSERT_NE(Screen<PostWeeklyChallengeScreen>(), nullptr);
    }

    // Steps until the post-weekly screen has handed out everything it earned and every coin of its
    // rows has landed.
    bool RunUntilPaid(const PostWeeklyChallengeScreen& screen, int maxFrames = 900) {
        return testScene->RunUntil(
            [&] {
                for (const auto& entry : screen._scoreEntries)
                    if (const WeeklyChallengeScoreEntry* row = entry.Get(); row && row->Shower() && row->Shower()->Owed() != 0)
                        return false;
                return screen.Credited() == screen.Earned();
            },
            maxFrames, "the rains");
    }
    // The rows' rains so far, in the order they started.
    const std::vector<int32_t>& RowRains() const { return rows->rains; }

    // The parameters the analytics events of that name were sent or ended with, in order.
    std::vector<AnalyticsParameters> Events(std::string_view name) const {
        std::vector<AnalyticsParameters> found;
        for (const auto& call : eventClient->Calls())
            if (call.name == name && call.kind != RecordingEventAnalyticsClient::Kind::StartTimedEvent)
                found.push_back(call.parameters);
        return found;
    }

    // The calls of that name, in order: how each was sent and with what.
    std::vector<RecordingEventAnalyticsClient::Call> Calls(std::string_view name) const {
        std::vector<RecordingEventAnalyticsClient::Call> found;
        for (const auto& call : eventClient->Calls())
            if (call.name == name) found.push_back(call);
        return found;
    }

    TestSupport::UiDriver Driver() { return TestSupport::UiDriver(*testScene); }

    std::vector<std::shared_ptr<ChallengeGoalData>> gamesGoals;
    RowRainWatcher* rows = nullptr;
};

} // namespace WeeklyTesting
