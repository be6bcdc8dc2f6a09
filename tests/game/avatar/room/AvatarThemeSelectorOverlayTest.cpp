/*
 * Opens the theme selector over the home screen and checks its tiles, its highlight and what
 * confirming or cancelling does. The fixture gives the theme manager fourteen themes and makes
 * NinjaDojo the current one; each test then pushes the overlay, taps tiles through their own
 * OnClick and presses confirm or cancel. Results are read in three places: the manager's current
 * theme, the saved preference and the recorded analytics calls. A tap only moves the highlight, so
 * the theme may change on confirm alone.
 */
#include "game/avatar/room/AvatarThemeSelectorOverlay.h"

#include "engine/ui/ScrollRect.h"
#include "framework/utils/EnumUtils.h"
#include "game/avatar/room/AvatarThemeSelector.h"
#include "game/avatar/themes/AvatarRoomTheme.h"
#include "game/avatar/themes/AvatarThemeManager.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/game/avatar/spawners/AvatarSceneFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace AvatarTesting;
using ThemeID = Zorvex::Project::AssetConstants::AvatarThemeID;
using Kind = Zorvex::Project::RecordingEventAnalyticsClient::Kind;

namespace {

class AvatarThemeSelectorOverlayTest : public AvatarSceneFixture {
protected:
    void SetUp() override {
        AvatarSceneFixture::SetUp();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        manager = AvatarThemeManager::Find();
        ASSERT_NE(manager, nullptr);
        // Fourteen themes, given out of order; each tile shows its theme's thumbnail.
        std::vector<AvatarThemeManager::ThemePtr> themes;
        for (int id = 13; id >= 0; --id) {
            auto theme = std::make_shared<AvatarRoomTheme>();
            theme->ID = static_cast<ThemeID>(id);
            themes.push_back(theme);
        }
        // The themes go in before one is chosen, since ChangeTheme picks among those the manager
        // holds. NinjaDojo has id 5, which the highlight test relies on.
        manager->SetThemes(std::move(themes));
        manager->ChangeTheme(ThemeID::NinjaDojo);
    }

    // Waits up to 120 frames for the overlay to take input, because presses made while input is
    // off are ignored. The recorded events are then cleared, so Calls reports only what the test
    // does after opening.
    AvatarThemeSelectorOverlay& Open() {
        auto* overlay = Stack("Overlays")->Push<AvatarThemeSelectorOverlay>(
            Engine::Resources::LoadTemplate(AvatarThemeSelectorOverlay::TemplatePath));
        EXPECT_NE(overlay, nullptr);
        testScene->RunUntil([overlay] { return overlay->InputEnabled(); }, 120, "the selector's input");
        eventClient->Clear();
        return *overlay;
    }
    std::vector<AvatarThemeSelector*> Tiles(const AvatarThemeSelectorOverlay& overlay) const {
        std::vector<AvatarThemeSelector*> tiles;
        overlay.GetSceneObject().GetComponentsInChildren(tiles, true);
        return tiles;
    }
    // Gives null when no tile carries the id.
    AvatarThemeSelector* Tile(const AvatarThemeSelectorOverlay& overlay, ThemeID id) const {
        for (AvatarThemeSelector* tile : Tiles(overlay))
            if (tile->ThemeID() == id) return tile;
        return nullptr;
    }
    // Closed means that the overlay stack has no view left within 120 frames; a view remaining
    // below the selector would count as still open.
    bool Closed() {
        return testScene->RunUntil([this] { return Stack("Overlays")->TopView() == nullptr; }, 120, "the selector to close");
    }
    // The analytics calls of one name, as "kind key=value".
    std::vector<std::string> Calls(const std::string& name) const {
        // Keeps the order of the calls and adds every parameter after the kind, so ending a timed
        // event with navigation set to confirm becomes "end navigation=confirm". Comparing whole
        // lists also catches a call made twice.
        std::vector<std::string> out;
        for (const auto& call : eventClient->Calls()) {
            if (call.name != name) continue;
            std::string line = call.kind == Kind::EndTimedEvent ? "end" : call.kind == Kind::StartTimedEvent ? "start" : "event";
            for (const auto& [key, value] : call.parameters) line += " " + key + "=" + value;
            out.push_back(line);
        }
        return out;
    }

    AvatarThemeManager* manager = nullptr;
};

// One tile per theme, highest id first, the current theme highlighted; the list starts at its left.
TEST_F(AvatarThemeSelectorOverlayTest, TilesAreListedHighestFirstWithTheCurrentOneHighlighted) {
    AvatarThemeSelectorOverlay& overlay = Open();
    // Ids are collected in the order the tiles are found under the overlay, so the comparison
    // checks order and count together.
    std::vector<int> ids, lit;
    for (AvatarThemeSelector* tile : Tiles(overlay)) {
        ids.push_back(static_cast<int>(tile->ThemeID()));
        if (tile->Highlighted()) lit.push_back(static_cast<int>(tile->ThemeID()));
    }
    EXPECT_EQ(ids, (std::vector<int>{13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(lit, std::vector<int>{5});
    EXPECT_EQ(overlay.StartingTheme(), ThemeID::NinjaDojo);
    EXPECT_EQ(overlay.Selected(), Tile(overlay, ThemeID::NinjaDojo));

    // Laid out side by side without overlapping, the row scrolled to its start.
    testScene->Step();
    // The frame stepped just before lets the layout place the tiles before their corners are read.
    const std::vector<AvatarThemeSelector*> tiles = Tiles(overlay);
    const auto corners = [](const AvatarThemeSelector* tile) {
        std::array<glm::vec3, 4> c;
        Zorvex::Project::UI::Build::RectOf(tile->GetSceneObject()).GetWorldCorners(c);
        return c;  // bottom-left, top-left, top-right, bottom-right
    };
    // Corner 0 is bottom-left and corner 2 top-right, so each tile's left edge must be at least
    // one unit beyond the right edge of the tile before it.
    for (size_t i = 1; i < tiles.size(); ++i)
        EXPECT_GE(corners(tiles[i])[0].x, corners(tiles[i - 1])[2].x + 1.0f) << "tile " << i;
    EXPECT_NEAR(overlay.GetSceneObject().GetComponentInChildren<Engine::ScrollRect>()->HorizontalNormalizedPosition(), 0.0f, 1e-3f);
}

// Tapping a tile moves the highlight; confirm changes the theme, reports it and closes.
TEST_F(AvatarThemeSelectorOverlayTest, ConfirmingAnotherTileChangesTheThemeAndCloses) {
    AvatarThemeSelectorOverlay& overlay = Open();
    // Two taps in a row, so the second has to take the highlight away from the first tile and not
    // just add its own.
    Tile(overlay, ThemeID::Space)->OnClick();
    Tile(overlay, ThemeID::PirateShip)->OnClick();
    EXPECT_EQ(manager->CurrentTheme()->ID, ThemeID::NinjaDojo) << "nothing changes before confirming";
    int lit = 0;
    for (AvatarThemeSelector* tile : Tiles(overlay)) lit += tile->Highlighted() ? 1 : 0;
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(Tile(overlay, ThemeID::PirateShip)->Highlighted());

    overlay.OnConfirmPressed();
    overlay.OnConfirmPressed();  // ignored: input is off
    EXPECT_EQ(manager->CurrentTheme()->ID, ThemeID::PirateShip);
    // The preference holds the theme's number, 1 for PirateShip; the default of -1 would show that
    // nothing had been saved.
    EXPECT_EQ(Prefs().GetInt("SelectedAvatarTheme", -1), 1);
    // One entry in each list proves that the second confirm reported nothing more.
    EXPECT_EQ(Calls("Event_ConfirmBackground"), std::vector<std::string>{"event background=PirateShip"});
    EXPECT_EQ(Calls("Screen_ChangeBackground"), std::vector<std::string>{"end navigation=confirm"});
    EXPECT_TRUE(Closed());
}

TEST_F(AvatarThemeSelectorOverlayTest, ConfirmingTheStartingThemeOrCancellingChangesNothing) {
    struct Case {
        bool cancel;
        const char* navigation;
    };
    // Both cases run on one booted game, so each round must close its selector before the next one
    // opens.
    for (const Case& c : {Case{false, "end navigation=confirm"}, Case{true, "end navigation=close"}}) {
        SCOPED_TRACE(c.navigation);
        AvatarThemeSelectorOverlay& overlay = Open();
        if (c.cancel) {
            // Cancelling is tried with another tile highlighted, so there is a pending choice to
            // throw away.
            Tile(overlay, ThemeID::Space)->OnClick();
            overlay.OnCancelPressed();
        } else {
            // Going to Space and back ends on the starting theme, so confirming has nothing to
            // change.
            Tile(overlay, ThemeID::Space)->OnClick();
            Tile(overlay, ThemeID::NinjaDojo)->OnClick();
            overlay.OnConfirmPressed();
        }
        EXPECT_EQ(manager->CurrentTheme()->ID, ThemeID::NinjaDojo);
        // Confirming the starting theme still ends the screen's timed event as "confirm", but no
        // background change is reported.
        EXPECT_TRUE(Calls("Event_ConfirmBackground").empty());
        EXPECT_EQ(Calls("Screen_ChangeBackground"), std::vector<std::string>{c.navigation});
        EXPECT_TRUE(Closed());
    }
}

} // namespace
