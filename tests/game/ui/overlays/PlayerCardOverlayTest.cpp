/*
 * Opens the player card in a booted game scene and checks the club texts, the numbered image files
 * a save writes and their delivery to the device's pictures, then tests the card's pixel rectangle
 * as plain arithmetic. Save tests boot first, then call Devices to install scripted permission and
 * picture services, and only then open the overlay and tap. An empty Modals stack tells them the
 * save has run its course, so the final results are read after it. The pixel test needs no scene.
 */
#include "engine/platform/Application.h"
#include "engine/platform/IPermissions.h"
#include "engine/platform/IPicturesFolder.h"
#include "engine/platform/ScriptedPermissions.h"
#include "engine/platform/ScriptedPicturesFolder.h"
#include "game/data/database/DataManager.h"
#include "game/ui/overlays/PlayerCardOverlay.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "tests/game/ui/overlays/OverlayFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace OverlayTesting;
using Zorvex::Project::UI::OverlaysTemplates;
using Zorvex::Project::UI::PlayerCardOverlay;

namespace {

class PlayerCardOverlayTest : public OverlayFixture {
protected:
    // Installs both scripted services in the scene and keeps a pointer to each. The scene must be
    // booted already, and Permissions() and Pictures() may be called only afterwards, since both
    // pointers start out null. storageGranted is the state the overlay finds; answer is what a
    // later request gets once the test delivers it.
    void Devices(bool storageGranted, Engine::PermissionAnswer answer) {
        auto scriptedPermissions = std::make_unique<Engine::ScriptedPermissions>();
        scriptedPermissions->SetGranted(Engine::Permission::Storage, storageGranted);
        scriptedPermissions->SetAnswer(Engine::Permission::Storage, answer);
        permissions = &Scene().SetService<Engine::IPermissions>(std::move(scriptedPermissions));
        pictures = &Scene().SetService<Engine::IPicturesFolder>(std::make_unique<Engine::ScriptedPicturesFolder>());
    }
    // The downcast holds because Devices is the one place in this fixture that sets the pointer,
    // and it puts a ScriptedPermissions there.
    Engine::ScriptedPermissions& Permissions() { return static_cast<Engine::ScriptedPermissions&>(*permissions); }
    Engine::ScriptedPicturesFolder& Pictures() { return static_cast<Engine::ScriptedPicturesFolder&>(*pictures); }
    // The file in the game's own folder has no space in its name, as in MyCard1.png, while the
    // copy handed to the pictures is called My Card 1.png.
    std::filesystem::path CardFile(int number) const {
        return testScene->DataDir().Path() / ("MyCard" + std::to_string(number) + ".png");
    }

    // Not owned: Devices moves the services into the scene, so both pointers are good only while
    // the scene keeps them.
    Engine::IPermissions* permissions = nullptr;
    Engine::IPicturesFolder* pictures = nullptr;
};

TEST_F(PlayerCardOverlayTest, ShowsTheSelectedClubAndKeepsTheTemplatesTextsWithoutOne) {
    Boot();
    root->DataManager()->SetSelectedTeam("");
    ASSERT_NE(Open<PlayerCardOverlay>("Modals", OverlaysTemplates::PlayerCardOverlayPath), nullptr);
    EXPECT_EQ(TextOf("PlayerCardOverlay/Card/TeamCity"), "HOMETOWN");
    EXPECT_EQ(TextOf("PlayerCardOverlay/Card/TeamNickname"), "HEROES");
    // The first card has to be gone before the next opens, because TextOf looks texts up by path
    // and both cards have the same paths.
    ASSERT_TRUE(Tap("PlayerCardOverlay/Close"));
    ASSERT_TRUE(RunUntilEmpty("Modals", "the card to close"));

    root->DataManager()->SetSelectedTeam("KES");
    ASSERT_NE(Open<PlayerCardOverlay>("Modals", OverlaysTemplates::PlayerCardOverlayPath), nullptr);
    EXPECT_EQ(TextOf("PlayerCardOverlay/Card/TeamCity"), "KESTRELMOOR");
    EXPECT_EQ(TextOf("PlayerCardOverlay/Card/TeamNickname"), "HILLHOPPERS");
}

TEST_F(PlayerCardOverlayTest, EachSaveWritesTheNextNumberedCardOnceAndHandsItToThePictures) {
    Boot();
    Devices(true, Engine::PermissionAnswer::Granted);
    // The second pass shows that numbering carries on from the stored counter: cards reads 2 after
    // the first save and 3 after the second, so it holds the number of the next card.
    for (int number = 1; number <= 2; ++number) {
        SCOPED_TRACE(number);
        ASSERT_NE(Open<PlayerCardOverlay>("Modals", OverlaysTemplates::PlayerCardOverlayPath), nullptr);
        ASSERT_TRUE(Tap("PlayerCardOverlay/Save"));
        // A second tap straight after the first must add nothing. If it saved again, the counter
        // and the list of picture writes would both run ahead of number.
        ForceTap("PlayerCardOverlay/Save");
        ASSERT_TRUE(RunUntilEmpty("Modals", "the card to be saved and closed"));
        EXPECT_TRUE(std::filesystem::exists(CardFile(number)));
        EXPECT_EQ(Prefs().GetInt("cards", 0), number + 1);
        ASSERT_EQ(Pictures().Writes().size(), static_cast<size_t>(number));
        EXPECT_EQ(Pictures().Writes().back().name, "My Card " + std::to_string(number) + ".png");
    }
    EXPECT_FALSE(std::filesystem::exists(CardFile(3)));
    EXPECT_TRUE(testScene->Log().Contains("PlayerCardOverlay - writePath: "));
}

struct PermissionCase {
    const char* name;
    Engine::PermissionAnswer answer;
    size_t pictures;
};

class PlayerCardPermissionTest : public PlayerCardOverlayTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PlayerCardPermissionTest, TheCardReachesThePicturesOnlyOnceStorageIsGranted) {
    const PermissionCase& c = GetParam();
    Boot();
    Devices(false, c.answer);
    ASSERT_NE(Open<PlayerCardOverlay>("Modals", OverlaysTemplates::PlayerCardOverlayPath), nullptr);
    ASSERT_TRUE(Tap("PlayerCardOverlay/Save"));
    // Without the permission, Save leads to one pending request. Its answer is held back until
    // Deliver, which lets the test see that nothing reaches the pictures in the meantime.
    ASSERT_TRUE(testScene->RunUntil([&] { return Permissions().PendingCount() == 1; }, 30, "the storage request"));
    EXPECT_TRUE(Pictures().Writes().empty());
    Permissions().Deliver();
    ASSERT_TRUE(RunUntilEmpty("Modals", "the card to close"));
    EXPECT_EQ(Pictures().Writes().size(), c.pictures);
    // The card is kept in the game's own folder either way.
    EXPECT_TRUE(std::filesystem::exists(CardFile(1)));
    // A refusal uses up number 1 as well, so the counter moves on to 2 for all three answers.
    EXPECT_EQ(Prefs().GetInt("cards", 0), 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, PlayerCardPermissionTest,
                         ::testing::Values(PermissionCase{"Granted", Engine::PermissionAnswer::Granted, 1},
                                           PermissionCase{"Denied", Engine::PermissionAnswer::Denied, 0},
                                           PermissionCase{"DeniedForGood", Engine::PermissionAnswer::DeniedForGood, 0}),
                         [](const ::testing::TestParamInfo<PermissionCase>& info) { return std::string(info.param.name); });

struct PixelCase {
    const char* name;
    glm::vec2 cardSize;
    // Offset from the middle of the UI. The expected values take x as the card's left edge and y
    // as its vertical centre.
    glm::vec2 cardLocal;
    PlayerCardOverlay::PixelRect expected;
};

TEST(PlayerCardPixelsTest, MapsTheCardToScreenPixelsAndNeverReadsOffTheScreen) {
    const glm::vec2 ui(2048, 1536);
    // OnScreen worked through: x is 1024 - 560 + 2 = 466 and y is 768 + 40 - 550 + 2 = 260. A card
    // over an edge loses the part outside: OverTheLeftEdge starts at 1024 - 1200 + 2 = -174, so x
    // becomes 0 and the width 900 - 174 = 726. With nothing left on the screen all four values are
    // zero.
    const PixelCase cases[] = {
        // At the reference size one unit is one pixel: two pixels in from the mapped corner.
        {"OnScreen", {900, 1100}, {-560, 40}, {466, 260, 900, 1100}},
        {"OverTheLeftEdge", {900, 400}, {-1200, 0}, {0, 570, 726, 400}},
        {"OverTheTopRight", {600, 600}, {800, 700}, {1826, 1170, 222, 366}},
        {"OffTheScreen", {300, 300}, {-1500, 0}, {0, 0, 0, 0}},
    };
    // These cases run at scale 1. On the doubled screen checked after them the card scales but the
    // inset stays two pixels: 464 * 2 + 2 = 930 and 258 * 2 + 2 = 518.
    for (const PixelCase& c : cases)
        EXPECT_EQ(PlayerCardOverlay::CardPixels(c.cardSize, c.cardLocal, ui, 2048, 1536), c.expected) << c.name;
    // A screen twice the reference reads twice the pixels.
    EXPECT_EQ(PlayerCardOverlay::CardPixels({900, 1100}, {-560, 40}, ui, 4096, 3072),
              (PlayerCardOverlay::PixelRect{930, 518, 1800, 2200}));
}

} // namespace
