/*
 * Checks three home screen tiles inside a booted shell: which conference picture is shown, where
 * the home button leads, and how the room tile follows its model and plays events. The tests share
 * one pattern: build an inactive panel, add the tile and its references, then activate it. The
 * order matters because the tile acts on activation, with whatever it has been given by then.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/PrefsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/shell/AvatarAnimationPlayer.h"
#include "game/ui/items/AvatarGridControlItem.h"
#include "game/ui/items/MyRoomGridControlItem.h"
#include "game/ui/items/QuintarGridControlItem.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace ShellTesting;
using namespace Zorvex::Project::UI;

namespace {

// Stands in for the real player: it keeps the event names in the order they came and ignores plain
// animations.
class RecordingAnimationPlayer final : public AvatarAnimationPlayer {
public:
    std::vector<std::string> events;
    // The view is copied into a string of its own, so the record stays valid after the caller's
    // text is gone.
    void PlayEventAnimation(std::string_view eventName) override { events.emplace_back(eventName); }
    void PlayAnimation(UserDefines::AvatarAnimation) override {}
};

class HomeTilesTest : public ShellFixture {
protected:
    // Templates and first-run flags are set before Build so that the boot finds them. If the home
    // screen never settles, the fatal assert makes the test framework skip the test body.
    void SetUp() override {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    }
    // Returned inactive so the caller can finish wiring before the tile wakes.
    Engine::SceneObject& TilePanel(const std::string& name) {
        Engine::SceneObject& o = Build::Panel(Scene(), name, nullptr, Build::Placement::Centred({0, 0}, {400, 400}));
        o.SetActive(false);
        return o;
    }
};

TEST_F(HomeTilesTest, TheConferenceTileShowsThePlayersConferenceElseTheTemplates) {
    struct Case {
        std::optional<std::string> team;
        Conference templateValue;
        bool ulmarShown, perrikShown;
    };
    // A selected team wins over the template: AMB shows Perrik although the template says Ulmar.
    // With no team the template's value decides, and None leaves both pictures hidden.
    const Case cases[] = {
        {"BKW", Conference::None, true, false},
        {"AMB", Conference::Ulmar, false, true},
        {std::nullopt, Conference::Perrik, false, true},
        {std::nullopt, Conference::None, false, false},
    };
    for (const Case& c : cases) {
        // Stored before the tile is activated, since activation is when it picks the picture.
        root->PrefsManager()->SetString(UserDefines::Keys::SelectedTeam, c.team.value_or(""));
        Engine::SceneObject& o = TilePanel("ConferenceTile");
        Engine::SceneObject& perrik = Build::Panel(Scene(), "Perrik", &o.GetTransform(), {});
        Engine::SceneObject& ulmar = Build::Panel(Scene(), "Ulmar", &o.GetTransform(), {});
        // Both pictures start hidden, so one found active was switched on by the tile.
        perrik.SetActive(false);
        ulmar.SetActive(false);
        auto* tile = o.AddComponent<Controls::QuintarGridControlItem>();
        tile->conference = c.templateValue;
        tile->SetConferenceImages(&perrik, &ulmar);
        o.SetActive(true);
        EXPECT_EQ(ulmar.IsActiveSelf(), c.ulmarShown) << c.team.value_or("no team");
        EXPECT_EQ(perrik.IsActiveSelf(), c.perrikShown) << c.team.value_or("no team");
        // Removed at once, so the next case starts without this tile in the scene.
        Scene().DestroyImmediate(&o);
    }
}

TEST_F(HomeTilesTest, TheAvatarTilesHomeButtonOpensTheRoomScreen) {
    Engine::SceneObject& o = TilePanel("AvatarTile");
    Engine::Button& home = Build::ButtonPanel(Scene(), "Home", &o.GetTransform(), {}, "HOME");
    auto* tile = o.AddComponent<Controls::AvatarGridControlItem>();
    tile->SetHomeButton(&home);
    o.SetActive(true);
    // The click is invoked directly, without a simulated tap, and the screen must be on top by the
    // time it returns: no frame is stepped in between.
    home.OnClick().Invoke();
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::AvatarScreen);
}

TEST_F(HomeTilesTest, TheRoomTileWaitsForTheModelAndPlaysEventAnimations) {
    Engine::SceneObject& o = TilePanel("RoomTile");
    auto* player = o.AddComponent<RecordingAnimationPlayer>();
    Engine::SceneObject& viewObject = Build::Panel(Scene(), "Model", &o.GetTransform(), {});
    auto* view = viewObject.AddComponent<Engine::ObjectRenderer3D>();
    auto* tile = o.AddComponent<Controls::MyRoomGridControlItem>();
    tile->SetAvatarAnimation(player);
    tile->SetAvatarModelView(view);
    o.SetActive(true);
    testScene->Step();
    // Exactly one listener: with none the tile would miss the model's arrival, with two it would
    // handle it twice.
    EXPECT_EQ(view->TargetInstantiated.Count(), 1) << "waits for the model";
    tile->TriggerEvent("FirstVisit");
    // The name must reach the player unchanged and once.
    EXPECT_EQ(player->events, (std::vector<std::string>{"FirstVisit"}));
    Scene().DestroyImmediate(&o);
}

} // namespace
