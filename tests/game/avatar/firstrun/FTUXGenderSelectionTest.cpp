/*
 * Plays the look selection by taps, from choosing a character to the stored preferences. Open
 * boots the game onto the screen, the shared fixture taps elements once they are on screen, and
 * UntilColourStage waits for the second stage, where swatches and the continue button can be used.
 * The tests then compare preferences, preview avatars and recorded analytics calls with the colour
 * tables in UserDefines.
 */
#include "engine/ui/ObjectRenderer3D.h"
#include "framework/Mode.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/CostumePreviewButton.h"
#include "game/avatar/firstrun/FTUXColorText.h"
#include "game/data/constants/UserDefines.h"
#include "tests/game/avatar/firstrun/FirstRunFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace FirstRunTesting {
namespace {

using Zorvex::Project::AvatarCustom;
using Zorvex::Project::CostumePreviewButton;
using Zorvex::Project::FTUXColorText;
using Zorvex::Project::UserDefines;

// Preferences hold colours as text, so a table entry is formatted the same way before it is
// compared. The index counts from zero.
std::string SkinAt(size_t i) { return FTUXColorText::Format(UserDefines::AvatarSkinColorMappings()[i]); }
std::string HairAt(size_t i) { return FTUXColorText::Format(UserDefines::AvatarHairColorMappings()[i]); }

class LookSelectionTest : public FirstRunFixture {
protected:
    // Boots onto the look selection: the team chosen, the look not yet (or, returning, both done).
    FTUXGenderSelectionScreen* Open(bool returning = false) {
        // Has to be stored before Boot, which already runs the game up to its first settled menu
        // screen.
        Prefs().SetString("User_Team", "AMB");
        Boot(true, returning);
        if (returning) {
            // With the setup done the menu does not open the look selection by itself, so the
            // running mode is asked for it.
            root->ModeManager()->CurrentMode()->LoadAssets(std::vector<std::any>{MenuState::GenderSelect});
        }
        // An expect, because a GoogleTest assert returns without a value and would not compile
        // here. Top gives null when another screen is up, so callers assert the returned pointer.
        EXPECT_TRUE(RunUntilTop(AssetPaths::UI::FTUX::FTUXGenderSelectionScreen));
        return Top<FTUXGenderSelectionScreen>();
    }
    bool UntilColourStage() {
        // The screen is looked up afresh on every frame, as the top view can change while waiting.
        // The wait gives up after 240 frames.
        return testScene->RunUntil(
            [this] {
                const auto* screen = Top<FTUXGenderSelectionScreen>();
                return screen && screen->SkinPanelShownNow() && screen->ConfirmButtonOnscreen();
            },
            240, "the colour panels and the continue button");
    }
};

// One character choice and what it must store. The swatch is a zero-based index used for both the
// skin and the hair table, and costume is the outfit expected afterwards.
struct DefaultLookCase {
    const char* name;
    const char* character;
    const char* storedCostume;  // empty: none stored
    size_t swatch;
    const char* costume;
    int gender;
};

// WithParamInterface adds GetParam without bringing a second testing::Test base, which the fixture
// already has.
class DefaultLookTest : public LookSelectionTest, public ::testing::WithParamInterface<DefaultLookCase> {};

// Continuing without touching a swatch keeps the gender's default colours; the worn outfit keeps
// its template and only changes gender.
TEST_P(DefaultLookTest, ContinuingWithoutASwatchStoresTheGendersDefaultColoursAndKeepsTheOutfit) {
    const DefaultLookCase& c = GetParam();
    // Stored before Open, so the outfit is already there when the game boots.
    if (*c.storedCostume) Prefs().SetString("Avatar_Costume", c.storedCostume);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(TapIn(std::string("Characters/") + c.character));
    ASSERT_TRUE(UntilColourStage());
    ASSERT_TRUE(TapIn("Continue"));
    // The preferences are read only after the home screen has settled, when the confirmation has
    // run its course.
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen", 240));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
    EXPECT_EQ(Prefs().GetString("Avatar_SkinTone", ""), SkinAt(c.swatch));
    EXPECT_EQ(Prefs().GetString("Avatar_HairColor", ""), HairAt(c.swatch));
    EXPECT_EQ(Prefs().GetString("Avatar_Costume", ""), c.costume);
    // The fallback of -1 matches neither gender, so a missing key fails the check.
    EXPECT_EQ(Prefs().GetInt("User_Gender", -1), c.gender);
    // Comparing the whole list also proves that the timed event ended exactly once.
    EXPECT_EQ(Values("Event_FTUX_SkinToneConfirm", Kind::EndTimedEvent, "navigation"), (std::vector<std::string>{"confirm_3"}));
    EXPECT_EQ(Values("Event_FTUX_HairToneConfirm", Kind::EndTimedEvent, "navigation"), (std::vector<std::string>{"confirm_3"}));
}

// The third case starts with an outfit of the other gender: Ninja_Girl must become Ninja_Boy, not
// Generic_Boy. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(Characters, DefaultLookTest,
                         ::testing::Values(DefaultLookCase{"Girl", "Girl", "", 2, "Generic_Girl", 1},
                                           DefaultLookCase{"Boy", "Boy", "", 6, "Generic_Boy", 2},
                                           DefaultLookCase{"BoyInAGirlsNinjaOutfit", "Boy", "Ninja_Girl", 6, "Ninja_Boy", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookSelectionTest, TappingTheChosenCharacterAgainPlaysNothingMore) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(TapIn("Characters/Boy"));
    ASSERT_TRUE(UntilColourStage());
    ui.Tap([this] { return Element("Characters/Boy"); }, "the chosen boy");
    // Gives a wrongly started second choice time to show up in the recorded events.
    testScene->Step(30);
    EXPECT_EQ(Values("Screen_FTUX_GenderSelect", Kind::EndTimedEvent, "navigation"), (std::vector<std::string>{"Boy"}));
    // Element also gives null for an inactive object, so a girl that is merely switched off counts
    // as away.
    EXPECT_EQ(Element("Characters/Girl"), nullptr) << "the girl stays away";
}

// Each swatch recolours both previews, and the one on show is drawn again (a preview's renderer
// draws only when asked), so it shows the chosen look.
TEST_F(LookSelectionTest, ASwatchRecoloursThePreviewsAndTheShownOneIsDrawnAgain) {
    FTUXGenderSelectionScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(TapIn("Characters/Girl"));
    ASSERT_TRUE(UntilColourStage());
    testScene->Step(20);
    CostumePreviewButton* shown = screen->GirlPreview();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->Object3D(), nullptr);
    struct Pick {
        bool skin;
        size_t index;
    };
    // Neither index is the girl's default of 2, so each pick is a real change of colour.
    for (const Pick pick : {Pick{true, 4}, Pick{false, 1}}) {
        // Taken anew for each pick, so each tap has to bring its own draw.
        const int before = shown->Object3D()->RenderCount();
        ASSERT_TRUE(TapSwatch(pick.skin, pick.index));
        EXPECT_GT(shown->Object3D()->RenderCount(), before) << "the girl is not drawn again";
        const Engine::Color& chosen = pick.skin ? UserDefines::AvatarSkinColorMappings()[pick.index]
                                                : UserDefines::AvatarHairColorMappings()[pick.index];
        // The boy is checked too, though the girl is on show: both previews must carry the chosen
        // colour.
        for (CostumePreviewButton* preview : {screen->GirlPreview(), screen->BoyPreview()}) {
            AvatarCustom* avatar = preview ? preview->GetCustomAvatar() : nullptr;
            ASSERT_NE(avatar, nullptr);
            EXPECT_TRUE(FTUXColorText::SameColor(pick.skin ? avatar->SkinTone() : avatar->HairColor(), chosen))
                << preview->GetSceneObject().GetTransform().Parent()->GetSceneObject().Name();
        }
    }
}

// Back from the colours returns to the line-up and stores the colour chosen so far at once; the
// next character choice picks that swatch again.
TEST_F(LookSelectionTest, BackAfterAHairColourStoresItAtOnceAndTheNextChoiceKeepsIt) {
    // A recognisable value stored beforehand tells a skin tone left alone from one overwritten
    // with a default.
    Prefs().SetString("Avatar_SkinTone", "#010203FF");
    FTUXGenderSelectionScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(TapIn("Characters/Girl"));
    ASSERT_TRUE(UntilColourStage());
    ASSERT_TRUE(TapIn("HairTonesBG/Swatches/HairTone4"));
    testScene->Step(20);  // past the pause of the back button after a swatch
    ASSERT_TRUE(TapIn("Back"));
    // The swatch names count from one and the table from zero, so HairTone4 is entry 3.
    EXPECT_EQ(Prefs().GetString("Avatar_HairColor", ""), HairAt(3));
    EXPECT_EQ(Prefs().GetString("Avatar_SkinTone", ""), "#010203FF") << "no skin tone was chosen";
    // Going back also drops the character choice, so the gender is Generic again until the next
    // tap.
    EXPECT_EQ(screen->CurrentGender(), UserDefines::Gender::Generic);
    EXPECT_EQ(Values("Event_FTUX_HairToneConfirm", Kind::EndTimedEvent, "navigation"), (std::vector<std::string>{"back"}));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::FTUX::FTUXGenderSelectionScreen) << "still choosing";

    ASSERT_TRUE(TapIn("Characters/Boy"));
    ASSERT_TRUE(UntilColourStage());
    testScene->Step(20);
    EXPECT_TRUE(FTUXColorText::SameColor(screen->CurrentHairColor(), UserDefines::AvatarHairColorMappings()[3]));
    const auto& hair = screen->HairTones();
    ASSERT_EQ(hair.size(), 8u);
    // The size shows which swatch is picked: entry 3 has the chosen size, entry 0 the plain one.
    EXPECT_EQ(dynamic_cast<Engine::RectTransform&>(hair[3]->GetTransform()).SizeDelta(),
              FTUXGenderSelectionScreen::ChosenSwatchSize);
    EXPECT_EQ(dynamic_cast<Engine::RectTransform&>(hair[0]->GetTransform()).SizeDelta(),
              FTUXGenderSelectionScreen::SwatchSize);
}

// Back before a character: a new player returns to the team selection (the look selection closes
// once), a returning player to the room, with nothing stored.
TEST_F(LookSelectionTest, BackBeforeChoosingLeavesForTheTeamSelectionOnTheFirstRun) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(TapIn("Back"));
    ASSERT_TRUE(RunUntilTop(AssetPaths::UI::FTUX::FTUXTeamSelectionScreen));
    // Waits a further second's worth of frames, so that a second close would show as another
    // "back" or a different top screen.
    testScene->Step(60);
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::FTUX::FTUXTeamSelectionScreen);
    EXPECT_EQ(Values("Screen_FTUX_GenderSelect", Kind::EndTimedEvent, "navigation"), (std::vector<std::string>{"back"}));
    EXPECT_FALSE(Prefs().HasKey("__cftuxNew"));
}

TEST_F(LookSelectionTest, AReturningPlayerWhoGoesBackBeforeChoosingReturnsToTheRoomWithNothingStored) {
    ASSERT_NE(Open(true), nullptr);
    ASSERT_TRUE(TapIn("Back"));
    ASSERT_TRUE(RunUntilTop(AssetPaths::UI::AvatarScreen));
    // These are the keys a completed look selection writes, as DefaultLookTest checks. Open itself
    // sets only User_Team.
    for (const char* key : {"Avatar_SkinTone", "Avatar_HairColor", "Avatar_Costume", "User_Gender"})
        EXPECT_FALSE(Prefs().HasKey(key)) << key;
}

} // namespace
} // namespace FirstRunTesting
