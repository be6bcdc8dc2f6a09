#pragma once

#include "framework/utils/EnumUtils.h"
#include "game/data/analytics/RecordingEventAnalyticsClient.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/shell/IChallengeController.h"
#include "game/shell/ICoinShower.h"
#include "tests/game/shell/ShellFixture.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

namespace ArcadeTesting {

using namespace Zorvex::Project;

// Stands in for the shared coin shower: credits a rain's whole amount the moment it starts.
class TestCoinShower final : public ICoinShower {
public:
    struct Rain {
        int32_t value;
        glm::vec3 start, end;
        bool toCounter;
    };
    std::vector<Rain> rains;

    void MakeItRain(int32_t value, const glm::vec3& start) override { Record({value, start, start, true}); }
    void MakeItRain(int32_t value, const glm::vec3& start, const glm::vec3& end) override {
        Record({value, start, end, false});
    }
    bool IsAnimatingCoinShower() const override { return false; }
    void ShowCurrencyControl(bool) override {}

private:
    void Record(const Rain& rain) {
        rains.push_back(rain);
        GameController::Instance()->DataManager()->AdjustCurrencyAmount(rain.value);
    }
};

// A game that writes its type's name when it starts.
class RecordingController final : public IChallengeController {
public:
    RecordingController(ChallengeType type, std::vector<std::string>& journal) : _type(type), _journal(journal) {}
    void SpawnSceneObjects() override { _journal.push_back(std::string(*Zorvex::Tandrel::EnumUtils::GetName(_type))); }
    void Dispose() override {}

private:
    ChallengeType _type;
    std::vector<std::string>& _journal;
};

// The recorded analytics calls of a kind and name.
inline std::vector<AnalyticsParameters> CallsOf(const RecordingEventAnalyticsClient& client,
                                                RecordingEventAnalyticsClient::Kind kind, const std::string& name) {
    std::vector<AnalyticsParameters> found;
    for (const auto& call : client.Calls())
        if (call.kind == kind && call.name == name) found.push_back(call.parameters);
    return found;
}

// The game booted to the home screen on the shell's test screens, with a recording game for every
// challenge type, a test coin shower in the UI root and 150 coins. `registerMore` runs before the
// scene is built (to put real templates in place of test ones).
class ArcadeFixture : public ShellTesting::ShellFixture {
protected:
    ~ArcadeFixture() override { testScene.reset(); }

    void Boot(const std::function<void()>& registerMore = {}) {
        RegisterTemplates();
        if (registerMore) registerMore();
        SetFirstRunFlags(true, true);
        Build();
        for (const ChallengeType type : Zorvex::Tandrel::EnumUtils::GetValues<ChallengeType>()) {
            root->ChallengeControllers().Register(type, [this, type](std::shared_ptr<ChallengeGoalData>) {
                return std::make_unique<RecordingController>(type, games);
            });
        }
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        Engine::SceneObject& showerObject =
            Scene().CreateObject<Engine::RectTransform>("CoinShower", &Zorvex::Tandrel::UIRoot::Instance()->GetTransform());
        shower = showerObject.AddComponent<TestCoinShower>();
        root->DataManager()->SetCurrencyAmount(150);
    }

    TestCoinShower* shower = nullptr;
    std::vector<std::string> games;
};

} // namespace ArcadeTesting
