/*
 * Plays the avatar room screen through taps, drags and overlays, and checks what the screen shows,
 * what is stored and which events are sent. A test opens the room with OpenMyRoom, or with Boot
 * and then OpenRoom where something has to be set up in between. Overlays take the screen's input
 * and give it back on closing, so tests wait for the overlay stack to empty before they go on. The
 * waits are limited in frames, so an overlay that never closes fails the test instead of hanging
 * it.
 */
#include "engine/core/Scene.h"
#include "engine/platform/DesktopPicturesFolder.h"
#include "engine/platform/IPermissions.h"
#include "engine/platform/IPicturesFolder.h"
#include "engine/platform/ScriptedPermissions.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/room/AvatarRoom.h"
#include "game/avatar/room/AvatarThemeSelector.h"
#include "game/avatar/room/AvatarThemeSelectorOverlay.h"
#include "tests/game/avatar/myroom/MyRoomFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace MyRoomTesting {
namespace {

using Zorvex::Vimble::AvatarOutfitData;

// Keeps the order of the outfits, as the tests check the order and not just which ids are present.
std::vector<int32_t> Ids(const std::vector<AvatarOutfitData>& outfits) {
    std::vector<int32_t> ids;
    for (const AvatarOutfitData& outfit : outfits) ids.push_back(outfit.ID);
    return ids;
}

using AvatarScreenTest = MyRoomFixture;

TEST_F(AvatarScreenTest, AFirstVisitOwnsTheFourFreeOutfitsAndListsThemBeforeTheLockedOnes) {
    OpenMyRoom();

    // The owned ids are stored as one string joined by colons; a fifth outfit with id 4 adds ":4"
    // at the end.
    EXPECT_EQ(Stored("OwnedAvatarOutfits"), "0:1:2:3");
    EXPECT_EQ(Ids(screen->OwnedCostumes()), (std::vector<int32_t>{0, 1, 2, 3}));
    // Locked: the rest of the catalogue, highest sort order first.
    const std::vector<int32_t> locked = Ids(screen->LockedCostumes());
    ASSERT_EQ(locked.size(), 18u);
    EXPECT_EQ(locked.front(), Firefighter);
    EXPECT_EQ(locked.back(), 21);
    // 22 outfits at 5 a page on the headless 2048 x 1536 screen: the last page holds 2.
    EXPECT_EQ(screen->PageCount(), 5);
    EXPECT_EQ(screen->Page(4)->NumberOfAvatars(), 2);
    // Slots count from 0: the four owned outfits fill 0 to 3, so slot 4 of the first page holds
    // the first locked one.
    EXPECT_EQ(screen->Page(0)->Outfit(4)->ID, Firefighter);
    EXPECT_EQ(screen->CurrentCostume(), "Generic_Boy");
}

TEST_F(AvatarScreenTest, ALockedOutfitIsOnlyTriedOnAndAnOwnedOneIsWorn) {
    OpenMyRoom();
    const std::string storedBefore = Stored("Avatar_Costume");

    TapThumbnail(Firefighter);
    EXPECT_EQ(screen->CurrentCostume(), "Firefighter_Boy");
    EXPECT_EQ(screen->Room()->CurrentCostume(), "Firefighter_Boy") << "the room's avatar shows it";
    EXPECT_EQ(Stored("Avatar_Costume"), storedBefore) << "a locked outfit is not worn";
    EXPECT_TRUE(Events("Event_Avatar_ChangeOutfit").empty());

    TapThumbnail(Fan2);
    EXPECT_EQ(Stored("Avatar_Costume"), "Fan2_Boy");
    EXPECT_EQ(screen->Room()->CurrentCostume(), "Fan2_Boy");
    const auto changes = Events("Event_Avatar_ChangeOutfit");
    ASSERT_EQ(changes.size(), 1u);
    // The previous outfit is the one that was worn, Generic, and not Firefighter, which was merely
    // tried on in between. The event names outfits without their gender suffix.
    EXPECT_EQ(changes[0].parameters.at("previous_outfit"), "Generic");
    EXPECT_EQ(changes[0].parameters.at("new_outfit"), "Fan2");
}

TEST_F(AvatarScreenTest, BuyingWithTooFewCoinsFlashesTheCounterAndChargesNothing) {
    OpenMyRoom(150);
    TapThumbnail(Firefighter);
    // 150 coins against a price of 300: the attempt is still reported, with success False, while
    // the balance and the owned list stay as they were.
    TapBuy(Firefighter);

    EXPECT_EQ(TopPath("Overlays"), AssetPaths::UI::InsufficientCoinsOverlay);
    EXPECT_FALSE(screen->InputEnabled()) << "off while the flash is up";
    const auto purchases = Events("Event_Avatar_Purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].parameters.at("item"), "Firefighter");
    EXPECT_EQ(purchases[0].parameters.at("success"), "False");
    EXPECT_EQ(purchases[0].parameters.at("price"), "300");
    EXPECT_EQ(Balance(), 150);
    EXPECT_EQ(Stored("OwnedAvatarOutfits"), "0:1:2:3");

    ASSERT_TRUE(testScene->RunUntil([this] { return TopPath("Overlays").empty(); }, 400, "the flash closing by itself"));
    EXPECT_TRUE(screen->InputEnabled()) << "back on from the flash's closing";
}

TEST_F(AvatarScreenTest, BuyingWithJustEnoughCoinsOwnsAndWearsTheOutfitSavedOnce) {
    // Exactly the price, so the check is tried at its limit: 300 - 300 leaves 0 and the sale must
    // go through.
    OpenMyRoom(FirefighterPrice);
    TapThumbnail(Firefighter);
    // Read after the outfit is tried on, so that just the purchase is counted. With separate
    // saves, a stop between them could leave the coins gone and the outfit missing.
    const int savesBefore = Prefs().SaveCount();
    TapBuy(Firefighter);

    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Stored("OwnedAvatarOutfits"), "0:1:2:3:4");
    EXPECT_EQ(Stored("Avatar_Costume"), "Firefighter_Boy");
    EXPECT_EQ(Prefs().SaveCount(), savesBefore + 1) << "the price, the outfit and the costume reach storage together";
    EXPECT_TRUE(Thumbnail(Firefighter)->Owned());
    const auto purchases = Events("Event_Avatar_Purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].parameters.at("success"), "True");
    // Nothing left for the mystery box: its price turns grey.
    const Engine::Text* price = screen->LootBoxButton()->GetSceneObject().GetComponentInChildren<Engine::Text>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetText(), "100");
    EXPECT_EQ(price->GetColor(), AvatarScreen::COST_TEXT_COLOR_INACTIVE);
}

TEST_F(AvatarScreenTest, BuyingAnOutfitOwnedMeanwhileChargesNothing) {
    OpenMyRoom(1000);
    TapThumbnail(Firefighter);
    // Won elsewhere while its thumbnail still shows the locked look with its buy button.
    CostumeManager::Instance().AddAvatarOutfitToOwned(Firefighter);
    // The button is out of date by now, so ownership has to be looked up at the moment of buying
    // and not taken from what the thumbnail shows.
    TapBuy(Firefighter);

    EXPECT_EQ(Balance(), 1000);
    EXPECT_EQ(Stored("OwnedAvatarOutfits"), "0:1:2:3:4") << "owned once";
    EXPECT_EQ(Stored("Avatar_Costume"), "Firefighter_Boy") << "still worn";
    EXPECT_TRUE(Events("Event_Avatar_Purchase").empty()) << "nothing was bought";
}

TEST_F(AvatarScreenTest, AQuickDragTurnsThePageAndASlowOneSpringsBack) {
    OpenMyRoom();
    Engine::SceneObject* band = ui.Find("CostumeArea");
    ASSERT_NE(band, nullptr);
    const glm::vec2 centre = TestSupport::UiDriver::Centre(*band);
    const float page = screen->PageWidth();

    // 400 units in 3 frames is about 133 a frame, while the slow drag below covers the same 400 in
    // 60 frames, under 7 a frame. The distance is equal, so it is the speed that decides whether
    // the page turns.
    ui.Drag(centre, centre - glm::vec2(400.0f, 0.0f), 3);
    EXPECT_EQ(screen->CurrentPage(), 1);
    testScene->Step(60);
    // The strip moves left as the page number grows: page 1 rests at minus one page width, page 0
    // at 0.
    EXPECT_NEAR(StripX(), -page, 0.5f);
    ASSERT_TRUE(testScene->RunUntil([this] { return screen->Page(1)->Loaded(); }, 600, "the second page's thumbnails"));

    ui.Drag(centre, centre - glm::vec2(400.0f, 0.0f), 60);
    testScene->Step(60);
    EXPECT_EQ(screen->CurrentPage(), 1) << "a slow drag is no swipe";
    EXPECT_NEAR(StripX(), -page, 0.5f);

    ui.Drag(centre, centre + glm::vec2(400.0f, 0.0f), 3);
    EXPECT_EQ(screen->CurrentPage(), 0);
    testScene->Step(60);
    EXPECT_NEAR(StripX(), 0.0f, 0.5f);
}

TEST_F(AvatarScreenTest, ChoosingARoomThemeHoldsTheScreenUntilTheSelectorCloses) {
    OpenMyRoom();
    ASSERT_TRUE(ui.Tap("ThemeButton"));
    ASSERT_EQ(TopPath("Overlays"), AssetPaths::UI::AvatarThemeOverlay);
    EXPECT_FALSE(screen->InputEnabled());
    EXPECT_EQ(Prefs().GetInt("FTUXAvatarTheme"), 1) << "the theme hint is dealt with";
    EXPECT_FALSE(screen->AvatarThemeCallout()->IsActiveSelf());

    auto* overlay = dynamic_cast<AvatarThemeSelectorOverlay*>(Stack("Overlays")->TopView());
    ASSERT_NE(overlay, nullptr);
    // The tiles run from the highest theme id down; the first one shown is not the current theme.
    AvatarThemeSelector* chosen = nullptr;
    // The tiles may take a few frames to appear, so the condition searches again each time and
    // leaves the first tile in chosen.
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            std::vector<AvatarThemeSelector*> tiles;
            overlay->GetSceneObject().GetComponentsInChildren(tiles);
            chosen = tiles.empty() ? nullptr : tiles.front();
            return chosen != nullptr;
        },
        60, "the theme tiles"));
    // Picking the default theme would prove little, as it could pass without the choice having
    // been stored.
    ASSERT_NE(chosen->ThemeID(), AssetConstants::AvatarThemeID::Default);
    // Copied now, because the tile belongs to the overlay and must not be read once that has
    // closed.
    const AssetConstants::AvatarThemeID theme = chosen->ThemeID();
    ASSERT_TRUE(ui.Tap([chosen] { return &chosen->GetSceneObject(); }, "the first theme tile"));
    ASSERT_TRUE(ui.Tap("Confirm"));

    ASSERT_TRUE(testScene->RunUntil([this] { return TopPath("Overlays").empty(); }, 120, "the selector closing"));
    EXPECT_EQ(Prefs().GetInt("SelectedAvatarTheme"), static_cast<int>(theme));
    EXPECT_TRUE(screen->InputEnabled()) << "back on from the selector's closing";
}

TEST_F(AvatarScreenTest, ATallWindowStillPagesOneThumbnailAtATime) {
    Boot(150);
    // The size is set between Boot and OpenRoom, so that the room is laid out for the tall window
    // from the start. OpenMyRoom would leave no place for this.
    Scene().Service<Engine::Screen>().SetSize(600, 1400);
    OpenRoom();

    EXPECT_EQ(AvatarPage::AvatarsPerPage(), 1);
    EXPECT_EQ(screen->PageCount(), 22);
    EXPECT_FLOAT_EQ(screen->PageWidth(), 300.0f) << "a page is one thumbnail wide";
    screen->MoveToPage(3);
    testScene->Step(30);
    EXPECT_TRUE(std::isfinite(StripX()));
    // Page 3 at 300 a page puts the strip at -900.
    EXPECT_NEAR(StripX(), -3.0f * screen->PageWidth(), 0.5f);
}

} // namespace
} // namespace MyRoomTesting

namespace MyRoomTesting {
namespace {

// What opens an overlay from the screen, and where it shows.
struct OverlayCase {
    // Becomes part of the generated test's name, so it must be unique and free of spaces.
    std::string name;
    std::string button;
    // The daily reward opens on Modals and the other three on Overlays, so the checks go by this
    // name and not by a fixed stack.
    std::string stack;
    std::string path;
};

class AvatarScreenOverlays : public MyRoomFixture, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(AvatarScreenOverlays, TakeTheScreensInputUntilTheyHaveClosed) {
    const OverlayCase& c = GetParam();
    Boot(150);
    // A returning player: no first-time hint is pushed over the screen.
    CostumeManager::Instance().AddAvatarOutfitToOwned(Firefighter);
    Prefs().SetInt("FTUXAvatarTheme", 1);
    OpenRoom();
    // Forty frames give a late hint time to appear. The stack must still be empty afterwards, or
    // the tap could meet a hint instead of the button.
    testScene->Step(40);
    ASSERT_TRUE(TopPath("Overlays").empty());

    ASSERT_TRUE(ui.Tap(c.button));
    ASSERT_EQ(TopPath(c.stack), c.path);
    EXPECT_FALSE(screen->InputEnabled());
    // Popped directly instead of through a close button, so that one test body serves the four
    // overlays and the return of input hangs on the closing itself.
    Stack(c.stack)->Pop(true);
    testScene->Step(2);
    EXPECT_TRUE(TopPath(c.stack).empty());
    EXPECT_TRUE(screen->InputEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, AvatarScreenOverlays,
    ::testing::Values(OverlayCase{"Settings", "SettingsButton", "Overlays", std::string(AssetPaths::UI::SettingsOverlay)},
                      OverlayCase{"ThemeSelector", "ThemeButton", "Overlays", std::string(AssetPaths::UI::AvatarThemeOverlay)},
                      OverlayCase{"LootBox", "LootBoxButton", "Overlays", std::string(AssetPaths::UI::LootBoxOverlay)},
                      OverlayCase{"DailyReward", "CheckinButton", "Modals", std::string(AssetPaths::UI::VIPCheckinOverlay)}),
    [](const ::testing::TestParamInfo<OverlayCase>& info) { return info.param.name; });

using AvatarScreenLootBox = MyRoomFixture;

TEST_F(AvatarScreenLootBox, ANewPlayerIsPointedAtTheBoxAndWearsWhatItGives) {
    // 150 coins cover one box at 100 and leave the 50 checked below.
    OpenMyRoom(150, /*keepHint=*/true);
    ASSERT_TRUE(screen->InLootBoxFTUX());
    ASSERT_TRUE(testScene->RunUntil([this] { return TopPath("Overlays") == AssetPaths::UI::FTUXGenericOverlay; }, 60, "the hint"));
    EXPECT_TRUE(screen->LootboxCallout()->IsActiveSelf());

    ASSERT_TRUE(ui.Tap("LootBoxButton"));
    ASSERT_EQ(TopPath("Overlays"), AssetPaths::UI::LootBoxOverlay) << "the hint gives way to the box";
    ASSERT_TRUE(ui.Tap("PurchasePrice"));
    ASSERT_TRUE(testScene->RunUntil([this] { return TopPath("Overlays").empty(); }, 600, "the box opening and closing"));

    EXPECT_EQ(Balance(), 50);
    const std::vector<AvatarOutfitData> owned = CostumeManager::Instance().GetAvatarOutfitsOwned();
    // Four free outfits plus one prize; a prize the player already had would leave the count at 4.
    ASSERT_EQ(owned.size(), 5u);
    const AvatarOutfitData& won = owned.back();  // catalogue order: the free four come first
    // A cost above zero shows that the prize is not one of the free outfits.
    EXPECT_GT(won.Cost, 0);
    EXPECT_EQ(Stored("Avatar_Costume"), won.Template + "_Boy");
    EXPECT_EQ(screen->CurrentCostume(), won.Template + "_Boy");
    EXPECT_FALSE(screen->InLootBoxFTUX());
    EXPECT_FALSE(screen->LootboxCallout()->IsActiveSelf());
    testScene->Step(30);
    EXPECT_TRUE(screen->AvatarThemeCallout()->IsActiveSelf()) << "the room-theme hint follows the first prize";
    EXPECT_TRUE(screen->InputEnabled());
}

// The first box comes with its hint, opened while the overlay is not yet under the stack's
// canvas: its lifted pieces must still stand where a later box puts them.
TEST_F(AvatarScreenLootBox, TheFirstBoxIsDrawnWhereEveryLaterBoxIs) {
    OpenMyRoom(250, /*keepHint=*/true);
    ASSERT_TRUE(testScene->RunUntil([this] { return TopPath("Overlays") == AssetPaths::UI::FTUXGenericOverlay; }, 60, "the hint"));
    // Collects the four world corners of the box and of its price in a fixed order, so that two
    // openings can be compared index by index.
    const auto boxes = [this] {
        std::vector<std::array<glm::vec3, 4>> found;
        for (const char* name : {"LootboxRender", "PurchasePrice"}) {
            std::array<glm::vec3, 4> corners{};
            if (Engine::SceneObject* piece = ui.Find(name))
                static_cast<const Engine::RectTransform&>(piece->GetTransform()).GetWorldCorners(corners);
            found.push_back(corners);
        }
        return found;
    };
    const auto openBox = [this] {
        ASSERT_TRUE(ui.Tap("LootBoxButton"));
        // Waits until the box takes input and not just until it is on top, since a tap sent
        // earlier could be lost.
        ASSERT_TRUE(testScene->RunUntil(
            [this] {
                const Zorvex::Tandrel::View* top = Stack("Overlays")->TopView();
                return top && TopPath("Overlays") == AssetPaths::UI::LootBoxOverlay && top->InputEnabled();
            },
            120, "the box taking taps"));
        testScene->Step(40);  // past the lift
    };

    openBox();
    // A lifted piece has a Canvas of its own. This check and its opposite below make sure that the
    // test really compares a lifted box with a plain one.
    ASSERT_TRUE(ui.Find("LootboxRender")->GetComponent<Engine::Canvas>()) << "the first box is lifted";
    const auto first = boxes();
    ASSERT_TRUE(ui.Tap("PurchasePrice"));
    // An empty stack is not enough here: the next tap on the button needs the screen's input back.
    ASSERT_TRUE(testScene->RunUntil([this] { return TopPath("Overlays").empty() && screen->InputEnabled(); }, 600,
                                    "the first box opening and closing"));

    openBox();
    ASSERT_FALSE(ui.Find("LootboxRender")->GetComponent<Engine::Canvas>()) << "a later box has no hint";
    const auto later = boxes();
    // Two pieces with four corners each, compared in x and y within half a unit; depth is left
    // out.
    for (size_t piece = 0; piece < first.size(); ++piece)
        for (size_t corner = 0; corner < 4; ++corner) {
            EXPECT_NEAR(first[piece][corner].x, later[piece][corner].x, 0.5f) << piece << " corner " << corner;
            EXPECT_NEAR(first[piece][corner].y, later[piece][corner].y, 0.5f) << piece << " corner " << corner;
        }
}

} // namespace
} // namespace MyRoomTesting

namespace MyRoomTesting {
namespace {

using AvatarScreenPhoto = MyRoomFixture;

TEST_F(AvatarScreenPhoto, ThePhotoButtonSavesAPngOfTheScreenIntoThePicturesFolder) {
    // The photo goes to a temporary folder, so a run leaves the user's own pictures alone.
    TestSupport::TempDir pictures;
    auto permissions = std::make_unique<Engine::ScriptedPermissions>();
    permissions->SetGranted(Engine::Permission::Storage, true);
    Scene().SetService<Engine::IPermissions>(std::move(permissions));
    // Both services are replaced before the room opens. The scene owns them, and folder is a
    // reference used further down to find the saved file.
    auto& folder = Scene().SetService<Engine::IPicturesFolder>(std::make_unique<Engine::DesktopPicturesFolder>(pictures.Path()));
    OpenMyRoom();

    ASSERT_TRUE(ui.Tap("ScreenshotButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return TopPath("Overlays") == AssetPaths::UI::AvatarScreenshotOverlay; }, 60,
                                    "the preview"));
    EXPECT_FALSE(screen->InputEnabled());
    ASSERT_TRUE(ui.Tap("SaveButton"));
    ASSERT_TRUE(testScene->RunUntil([this] { return TopPath("Overlays").empty(); }, 300, "the preview closing"));
    EXPECT_TRUE(screen->InputEnabled());

    std::vector<std::filesystem::path> files;
    // Searched recursively, so the file is found even if it is saved in a subfolder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Folder()))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    // rfind with a start position of 0 can only match at the beginning, which makes this a test
    // for the prefix.
    EXPECT_EQ(files[0].filename().string().rfind("KorvoAvatar_", 0), 0u);
    std::ifstream in(files[0], std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 8 signature bytes and the 25 of the header chunk (4 length, 4 type, 13 data, 4 checksum)
    // make 33. With more than that, the fixed offsets read below, up to 25, are within the file.
    ASSERT_GT(bytes.size(), 33u);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin()));
    // PNG stores integers with the most significant byte first: 00 00 08 00 gives 8 << 8 = 2048.
    const auto bigEndian = [&](size_t at) {
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    };
    const Engine::Screen& shown = Scene().Service<Engine::Screen>();
    // The width follows the signature, the chunk length and the chunk type, at 8 + 4 + 4 = 16, and
    // the height comes four bytes later.
    EXPECT_EQ(bigEndian(16), static_cast<uint32_t>(shown.Width()));
    EXPECT_EQ(bigEndian(20), static_cast<uint32_t>(shown.Height()));
    // Offset 25 holds the colour type, right after the bit depth at 24.
    EXPECT_EQ(bytes[25], 2) << "RGB, no alpha";
}

} // namespace
} // namespace MyRoomTesting
