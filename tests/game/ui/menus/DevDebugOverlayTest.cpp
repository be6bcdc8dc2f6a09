/*
 * Opens the developer overlay over the booted home screen, works its controls as a developer
 * would, and checks the effect on the game clock, the weekly challenge, the coins and the stored
 * outfits. Boot has to come first, since it sets the kind of build and registers the templates;
 * OpenDebug then pushes the overlay and waits until it is on top. Controls are found by name below
 * "Panel/" in the top overlay.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/data/catalogue/WeeklyChallenge.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/DateText.h"
#include "game/ui/menus/DevDebugOverlay.h"
#include "tests/game/ui/menus/MenusFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace MenusTesting {
namespace {

using Zorvex::Project::UI::DevDebugOverlay;

class DevDebugOverlayTest : public MenusFixture {
protected:
    // A fatal assert in here leaves only this helper, so the calling test carries on after a
    // failure.
    void OpenDebug() {
        ASSERT_NE(Open(UIConstants::Overlays, AssetPaths::UI::DevDebugOverlay), nullptr);
        ASSERT_TRUE(RunUntilTop(UIConstants::Overlays, AssetPaths::UI::DevDebugOverlay));
    }
    bool Tap(const std::string& button) { return TapIn(UIConstants::Overlays, "Panel/" + button); }
    // Gives null when the element is absent or inactive, so callers assert before using it.
    template <class T>
    T* Part(const std::string& name) const {
        Engine::SceneObject* element = Element(UIConstants::Overlays, "Panel/" + name);
        return element ? element->GetComponent<T>() : nullptr;
    }

    // Types into the date field and ends the edit with Return, as a developer does.
    void SpoofDate(const std::string& text) {
        // The tap comes first so the field is being edited when the text arrives. The old text is
        // then cleared, and ending the edit submits the new one: no button is tapped for it.
        ASSERT_TRUE(Tap("DateField"));
        Engine::InputField* field = Part<Engine::InputField>("DateField");
        ASSERT_NE(field, nullptr);
        field->SetText("");
        field->ProcessText(text);
        field->DeactivateInputField();
    }
};

// The game clock reads only "yyyy-MM-dd" with an optional time: a date in any other form would be
// stored and then ignored by the clock, so it is refused here instead.
TEST_F(DevDebugOverlayTest, TheClockTakesASpoofedDateOnlyInTheFormItReads) {
    Boot(true);
    OpenDebug();
    // A date without a time reads as midnight. The right form is not enough: 2026-02-30 and 25:00
    // fit the pattern but name no real day or hour.
    const struct {
        const char* text;
        const char* clock;  // what the game clock then reads; none: refused
    } cases[] = {
        {"2026-03-04", "2026-03-04T00:00:00"},
        {"2026-03-04 10:30", "2026-03-04T10:30:00"},
        {"03/04/2026", nullptr},
        {"March 4, 2026", nullptr},
        {"2026-02-30", nullptr},
        {"2026-03-04 25:00", nullptr},
        {"", nullptr},
    };
    // Holds the last accepted text. From the third case on it stays "2026-03-04 10:30", because a
    // refused entry must leave the stored time alone.
    std::string expected = root->testTime;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SpoofDate(c.text);
        if (c.clock) {
            expected = c.text;
            EXPECT_EQ(DateText::FormatDateTime(root->CurrentTime()), c.clock);
        }
        EXPECT_EQ(root->testTime, expected);
    }
    EXPECT_EQ(DateText::FormatDateTime(root->CurrentTime()), "2026-03-04T10:30:00");
}

TEST_F(DevDebugOverlayTest, MovesTheWeekPicksAChallengeAndAdjustsCoinsAndOutfits) {
    Boot(true);
    WeeklyChallengeManager* weekly = root->WeeklyChallengeManager();
    ASSERT_NE(weekly, nullptr);
    OpenDebug();

    // Weeks are compared with the starting value, so the test does not depend on it: two steps
    // forward and one back give one more.
    const int weeks = weekly->WeekModifier();
    ASSERT_TRUE(Tap("NextWeek"));
    ASSERT_TRUE(Tap("NextWeek"));
    EXPECT_EQ(weekly->WeekModifier(), weeks + 2);
    ASSERT_TRUE(Tap("PreviousWeek"));
    EXPECT_EQ(weekly->WeekModifier(), weeks + 1);

    Engine::Dropdown* dropdown = Part<Engine::Dropdown>("ChallengeDropdown");
    ASSERT_NE(dropdown, nullptr);
    // The list's order matters, because the chosen entry's index must equal the ID of the
    // challenge that becomes active.
    ASSERT_EQ(dropdown->Options().size(), 12u);
    EXPECT_EQ(dropdown->Options().front().text, "FrozenTeammateFireball");
    EXPECT_EQ(dropdown->Options().back().text, "RunningBackBodyguard");
    // Tries both ends of the list. Zero comes last, when another challenge is already active, so
    // it must count as a real choice.
    for (const int entry : {11, 0}) {
        SCOPED_TRACE(entry);
        dropdown->SetValue(entry);
        ASSERT_TRUE(Tap("SelectChallenge"));
        ASSERT_NE(weekly->ActiveWeeklyChallenge(), nullptr);
        EXPECT_EQ(static_cast<int>(weekly->ActiveWeeklyChallenge()->ID), entry);
    }

    // Each tap moves the balance by 100 and does not stop at zero: 50 drops to -50, then two
    // additions give 150.
    root->DataManager()->SetCurrencyAmount(50);
    ASSERT_TRUE(Tap("RemoveCoins"));
    EXPECT_EQ(root->DataManager()->GetCurrencyAmount(), -50);
    ASSERT_TRUE(Tap("AddCoins"));
    ASSERT_TRUE(Tap("AddCoins"));
    EXPECT_EQ(root->DataManager()->GetCurrencyAmount(), 150);

    // Only the owned outfits are wiped; the list of new ones must survive the reset.
    Prefs().SetString("OwnedAvatarOutfits", "1:2");
    Prefs().SetString("NewAvatarOutfits", "2");
    ASSERT_TRUE(Tap("ResetOutfits"));
    EXPECT_FALSE(Prefs().HasKey("OwnedAvatarOutfits"));
    EXPECT_EQ(Prefs().GetString("NewAvatarOutfits", ""), "2");

    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Panel/Close"));
    EXPECT_TRUE(OverlaysEmpty());
}

TEST_F(DevDebugOverlayTest, APlayersBuildClosesTheOverlayAtOnce) {
    Boot(false);
    // OpenDebug would not do here, as it waits for the overlay to be on top. The push itself
    // succeeds, and the overlay closes afterwards.
    ASSERT_NE(Open(UIConstants::Overlays, AssetPaths::UI::DevDebugOverlay), nullptr);
    EXPECT_TRUE(OverlaysEmpty());
    EXPECT_TRUE(testScene->Log().Contains("development builds only"));
}

} // namespace
} // namespace MenusTesting
