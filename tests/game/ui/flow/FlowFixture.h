#pragma once

#include "engine/prefs/PrefsStore.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/IChallengeController.h"
#include "game/ui/flow/TutorialOverlay.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace FlowTesting {

using namespace ShellTesting;

// A game that writes "build <type>" and "dispose <type>" and does nothing else.
class RecordingGame final : public IChallengeController {
public:
    RecordingGame(ChallengeType type, Journal& journal) : _type(type), _journal(journal) {
        _journal.push_back("build " + std::to_string(static_cast<int>(type)));
    }
    void SpawnSceneObjects() override {}
    void Dispose() override { _journal.push_back("dispose " + std::to_string(static_cast<int>(_type))); }

private:
    ChallengeType _type;
    Journal& _journal;
};

// The shell's test screens and curtain, this folder's real modals, and a recording game for
// every challenge type.
class FlowFixture : public ShellFixture {
protected:
    ~FlowFixture() override { testScene.reset(); }

    // The how-to-play modal pushed on "Modals" and shown for `type`.
    Zorvex::Project::UI::TutorialOverlay* OpenTutorial(Zorvex::Project::UI::TutorialOverlay::TutorialType type) {
        auto* overlay = Stack("Modals")->Push<Zorvex::Project::UI::TutorialOverlay>(
            root->GetAsset<Engine::Template>(AssetPaths::Game::General::TutorialOverlay));
        if (overlay) overlay->Initialize(type);
        return overlay;
    }

    void BootToHome() {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        for (const ChallengeType type : Zorvex::Tandrel::EnumUtils::GetValues<ChallengeType>()) {
            root->ChallengeControllers().Register(type, [this, type](std::shared_ptr<ChallengeGoalData>) {
                return std::make_unique<RecordingGame>(type, games);
            });
        }
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    }

    void StartGame(ChallengeType type) {
        root->ModeManager()->ChangeMode<GameMode>({GoalOf(type), type});
        ASSERT_TRUE(RunUntilSettled<GameMode>("the game"));
    }

    static std::shared_ptr<ChallengeGoalData> GoalOf(ChallengeType type) {
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = type;
        return goal;
    }

    int Coins() const { return root->DataManager()->GetCurrencyAmount(); }

    // The parameters of the last ending of a timed event of that name; empty when none ended.
    AnalyticsParameters Ended(const std::string& name) const {
        const auto& calls = eventClient->Calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->kind == RecordingEventAnalyticsClient::Kind::EndTimedEvent && it->name == name) return it->parameters;
        return {};
    }
    int EndedCount(const std::string& name) const {
        const auto& calls = eventClient->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
            return call.kind == RecordingEventAnalyticsClient::Kind::EndTimedEvent && call.name == name;
        }));
    }

    // Taps the element at `path` below the top view of "Modals" once that view takes input.
    bool TapInTopModal(const std::string& path) {
        return TestSupport::UiDriver(*testScene).Tap(
            [this, path]() -> Engine::SceneObject* {
                Zorvex::Tandrel::View* top = Stack("Modals")->TopView();
                if (top && (!top->InputEnabled() || !top->HasFocus())) return nullptr;
                Engine::Transform* found = top ? top->GetTransform().Find(path) : nullptr;
                return found ? &found->GetSceneObject() : nullptr;
            },
            path);
    }

    TestSupport::UiDriver Driver() { return TestSupport::UiDriver(*testScene); }

    Journal games;
};

} // namespace FlowTesting
