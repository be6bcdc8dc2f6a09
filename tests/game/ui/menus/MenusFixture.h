#pragma once

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "framework/ui/IViewStack.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/analytics/RecordingEventAnalyticsClient.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/IChallengeController.h"
#include "game/ui/menus/templates/MenusTemplates.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <algorithm>
#include <string>

namespace MenusTesting {

using namespace ShellTesting;
using Call = RecordingEventAnalyticsClient::Call;
using Kind = RecordingEventAnalyticsClient::Kind;

// A game that only exists.
class IdleController final : public IChallengeController {
public:
    void SpawnSceneObjects() override {}
    void Dispose() override {}
};

// The shell's scene with this folder's real templates in place of the test ones, booted to the
// home screen (a test screen) with a test controller for every game.
class MenusFixture : public ShellFixture {
protected:
    ~MenusFixture() override { testScene.reset(); }

    void Boot(bool developmentBuild) {
        testScene->App().SetDevelopmentBuild(developmentBuild);
        RegisterTemplates();
        testScene->RegisterTemplate(std::string(AssetPaths::UI::MenuOverlay), &Zorvex::Project::UI::MenusTemplates::BuildMenuOverlay);
        testScene->RegisterTemplate(std::string(AssetPaths::UI::SettingsOverlay),
                                    &Zorvex::Project::UI::MenusTemplates::BuildSettingsOverlay);
        testScene->RegisterTemplate(std::string(AssetPaths::UI::QaScreen), &Zorvex::Project::UI::MenusTemplates::BuildQaScreen);
        testScene->RegisterTemplate(std::string(AssetPaths::UI::DevDebugOverlay),
                                    &Zorvex::Project::UI::MenusTemplates::BuildDevDebugOverlay);
        SetFirstRunFlags(true, true);
        Build();
        for (const ChallengeType type : Zorvex::Tandrel::EnumUtils::GetValues<ChallengeType>())
            root->ChallengeControllers().Register(type, [](std::shared_ptr<ChallengeGoalData>) {
                return std::make_unique<IdleController>();
            });
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        eventClient->Clear();
        journal.clear();
    }

    // Pushes a template on a stack as its opener would.
    template <class TView = Zorvex::Tandrel::View>
    TView* Open(std::string_view stack, std::string_view path) {
        return Stack(stack)->Push<TView>(root->GetAsset<Engine::Template>(path));
    }

    // Steps until the stack's top view came from the template (none: the stack is empty).
    bool RunUntilTop(std::string_view stack, std::string_view path, int maxFrames = 120) {
        return testScene->RunUntil([&] { return TopPath(stack) == path; }, maxFrames,
                                   "\"" + std::string(path) + "\" on top of " + std::string(stack));
    }

    // The active element at `path` under the top view of the stack, or none.
    Engine::SceneObject* Element(std::string_view stack, const std::string& path) const {
        const Zorvex::Tandrel::View* top = Stack(stack)->TopView();
        Engine::Transform* found = top ? top->GetTransform().Find(path) : nullptr;
        return found && found->GetSceneObject().IsActiveInHierarchy() ? &found->GetSceneObject() : nullptr;
    }
    // Taps that element as a player does, once a tap would reach it.
    bool TapIn(std::string_view stack, const std::string& path) {
        return ui.Tap([this, stack, path] { return Element(stack, path); }, path);
    }

    bool OverlaysEmpty() {
        return testScene->RunUntil([&] { return Stack(UIConstants::Overlays)->TopView() == nullptr; }, 120,
                                   "the overlays to empty");
    }

    // Analytics events of that name that went to the event client.
    std::vector<Call> Events(const std::string& name) const {
        std::vector<Call> found;
        for (const Call& call : eventClient->Calls())
            if (call.name == name) found.push_back(call);
        return found;
    }

    TestSupport::UiDriver ui{*testScene};
};

} // namespace MenusTesting
