#pragma once

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/IViewStack.h"
#include "game/avatar/firstrun/FTUXGenderSelectionScreen.h"
#include "game/avatar/firstrun/FTUXTeamSelectionScreen.h"
#include "game/avatar/firstrun/templates/FirstRunBuilders.h"
#include "game/data/analytics/RecordingEventAnalyticsClient.h"
#include "game/data/constants/UIConstants.h"
#include "game/ui/menus/templates/MenusTemplates.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/UiDriver.h"

#include <string>
#include <vector>

namespace FirstRunTesting {

using namespace ShellTesting;
using Call = RecordingEventAnalyticsClient::Call;
using Kind = RecordingEventAnalyticsClient::Kind;

// The whole game headless with the real first-run screens and settings overlay; every other
// screen is a test screen that only records itself.
class FirstRunFixture : public ShellFixture {
protected:
    ~FirstRunFixture() override { testScene.reset(); }

    // Boots into the menu; the first-run flags decide which screen it shows.
    void Boot(bool teamChosen, bool setupDone) {
        RegisterTemplates();
        testScene->RegisterTemplate(std::string(AssetPaths::UI::FTUX::FTUXTeamSelectionScreen),
                                    &FirstRunBuilders::BuildFTUXTeamSelectionScreen);
        testScene->RegisterTemplate(std::string(AssetPaths::UI::FTUX::FTUXGenderSelectionScreen),
                                    &FirstRunBuilders::BuildFTUXGenderSelectionScreen);
        testScene->RegisterTemplate(std::string(AssetPaths::UI::SettingsOverlay),
                                    &Zorvex::Project::UI::MenusTemplates::BuildSettingsOverlay);
        SetFirstRunFlags(teamChosen, setupDone);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the first menu screen", 240));
    }

    template <class TView>
    TView* Top(std::string_view stack = UIConstants::Screens) const {
        Zorvex::Tandrel::View* top = Stack(stack)->TopView();
        return dynamic_cast<TView*>(top);
    }

    bool RunUntilTop(std::string_view path, std::string_view stack = UIConstants::Screens, int maxFrames = 240) {
        return testScene->RunUntil([&] { return TopPath(stack) == path && !Stack(stack)->TopView()->IsClosing(); },
                                   maxFrames, "\"" + std::string(path) + "\" on top of " + std::string(stack));
    }

    // The active element at `path` under the top view of the stack, or none.
    Engine::SceneObject* Element(const std::string& path, std::string_view stack = UIConstants::Screens) const {
        const Zorvex::Tandrel::View* top = Stack(stack)->TopView();
        Engine::Transform* found = top ? top->GetTransform().Find(path) : nullptr;
        return found && found->GetSceneObject().IsActiveInHierarchy() ? &found->GetSceneObject() : nullptr;
    }
    // Taps the element once it is on the screen and a tap would reach it (things slide in from
    // off the screen, where a tap could still hit them).
    bool TapIn(const std::string& path, std::string_view stack = UIConstants::Screens) {
        return ui.Tap([this, path, stack] { return OnScreen(Element(path, stack)); }, path);
    }
    static Engine::SceneObject* OnScreen(Engine::SceneObject* element) {
        if (!element) return nullptr;
        const glm::vec2 centre = TestSupport::UiDriver::Centre(*element);
        const bool inside = centre.x > 0 && centre.y > 0 && centre.x < Engine::Screen::HeadlessWidth &&
                            centre.y < Engine::Screen::HeadlessHeight;
        return inside ? element : nullptr;
    }
    // The tile of a team on the team selection.
    bool TapTeam(const std::string& abbreviation) { return TapIn("TeamToggleGroup/TeamTile" + abbreviation + "/Toggle"); }
    // A swatch of the look selection by its place in its panel.
    bool TapSwatch(bool skin, size_t index) {
        return ui.Tap(
            [this, skin, index]() -> Engine::SceneObject* {
                auto* screen = Top<FTUXGenderSelectionScreen>();
                if (!screen) return nullptr;
                const auto& swatches = skin ? screen->SkinTones() : screen->HairTones();
                return index < swatches.size() && swatches[index] ? OnScreen(&swatches[index]->GetSceneObject()) : nullptr;
            },
            std::string(skin ? "skin" : "hair") + " swatch " + std::to_string(index));
    }

    std::vector<Call> Events(const std::string& name, Kind kind) const {
        std::vector<Call> found;
        for (const Call& call : eventClient->Calls())
            if (call.name == name && call.kind == kind) found.push_back(call);
        return found;
    }
    // The values of one parameter of the events of that name and kind, in order.
    std::vector<std::string> Values(const std::string& name, Kind kind, const std::string& parameter) const {
        std::vector<std::string> values;
        for (const Call& call : Events(name, kind)) {
            const auto it = call.parameters.find(parameter);
            values.push_back(it == call.parameters.end() ? std::string("<none>") : it->second);
        }
        return values;
    }
    // Every call of that name, whatever its kind.
    size_t CountOf(const std::string& name) const {
        size_t count = 0;
        for (const Call& call : eventClient->Calls()) count += call.name == name ? 1 : 0;
        return count;
    }

    TestSupport::UiDriver ui{*testScene};
};

} // namespace FirstRunTesting
