/*
 * Exercises the QA screen, where a tester stores a date or sets the coin balance. Text is typed
 * into a field and takes effect when the matching button is tapped: a good value is stored and the
 * screen closes, a bad one changes nothing and the screen stays. The number reader is also tested
 * alone, without a scene. The last test shows that a player's build sends the screen away again.
 */
#include "engine/platform/DeviceLocalClock.h"
#include "engine/ui/InputField.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/DateText.h"
#include "game/ui/menus/QaScreen.h"
#include "tests/game/ui/menus/MenusFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace MenusTesting {
namespace {

using Zorvex::Project::UI::QaScreen;

class QaScreenTest : public MenusFixture {
protected:
    void OpenQa() {
        ASSERT_NE(Open(UIConstants::Screens, AssetPaths::UI::QaScreen), nullptr);
        ASSERT_TRUE(RunUntilTop(UIConstants::Screens, AssetPaths::UI::QaScreen));
    }

    // Null if the element is absent or inactive, or has no input field; Type asserts on that
    // before typing.
    Engine::InputField* Field(const std::string& name) const {
        Engine::SceneObject* element = Element(UIConstants::Screens, "Page/" + name);
        return element ? element->GetComponent<Engine::InputField>() : nullptr;
    }

    // Taps the field and types the text in place of what it held.
    void Type(const std::string& name, const std::string& text) {
        ASSERT_TRUE(TapIn(UIConstants::Screens, "Page/" + name));
        Engine::InputField* field = Field(name);
        ASSERT_NE(field, nullptr);
        // Emptied first, as the typed text would otherwise join the old. The edit is not ended
        // here, because the buttons read the field when tapped.
        field->SetText("");
        field->ProcessText(text);
    }

    DataManager& Data() const { return *root->DataManager(); }
};

TEST_F(QaScreenTest, StoresADateOnlyInTheFormYearMonthDayAndThenCloses) {
    // Written before Boot, so it is already stored when the screen opens and fills its date field.
    Prefs().SetString("Current_Time", "2025-12-01");
    Boot(true);
    OpenQa();
    ASSERT_NE(Field("DateField"), nullptr);
    EXPECT_EQ(Field("DateField")->GetText(), "2025-12-01");
    EXPECT_EQ(Field("CoinsField")->GetText(), std::to_string(Data().GetCurrencyAmount()));

    // The form is strict: "2026-3-4" lacks the leading zeros and "20260304" the dashes, while
    // "2026-02-30" has the right form but is no real day.
    for (const char* refused : {"04/03/2026", "2026-3-4", "2026-02-30", "20260304", "", "tomorrow"}) {
        SCOPED_TRACE(refused);
        Type("DateField", refused);
        ASSERT_TRUE(TapIn(UIConstants::Screens, "Page/SetDate"));
        // A few frames pass so that a screen closing by mistake would be noticed.
        testScene->Step(5);
        EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::QaScreen);
        EXPECT_EQ(Prefs().GetString("Current_Time", ""), "2025-12-01");
    }

    // Today's date goes into the field only.
    ASSERT_TRUE(TapIn(UIConstants::Screens, "Page/ResetDate"));
    EXPECT_EQ(Field("DateField")->GetText(), DateText::FormatDate(Engine::DeviceLocalClock::Now()));
    EXPECT_EQ(Prefs().GetString("Current_Time", ""), "2025-12-01");

    Type("DateField", "2026-03-04");
    ASSERT_TRUE(TapIn(UIConstants::Screens, "Page/SetDate"));
    EXPECT_EQ(Prefs().GetString("Current_Time", ""), "2026-03-04");
    EXPECT_TRUE(RunUntilTop(UIConstants::Screens, AssetPaths::UI::MainMenuScreen));
}

TEST_F(QaScreenTest, SetsTheBalanceFromAWholeNumberAndLogsAnythingElse) {
    Boot(true);
    const int32_t before = Data().GetCurrencyAmount();
    OpenQa();
    // One text is no number at all; the other is all digits but larger than 2147483647, the most
    // an int32_t holds.
    for (const char* refused : {"abc", "99999999999"}) {
        SCOPED_TRACE(refused);
        // Counted before each attempt, so that exactly one new log line is expected per refusal.
        const int logged = testScene->Log().Count("[QAScreen] ");
        Type("CoinsField", refused);
        ASSERT_TRUE(TapIn(UIConstants::Screens, "Page/SetCoins"));
        EXPECT_EQ(testScene->Log().Count("[QAScreen] "), logged + 1);
        EXPECT_EQ(Data().GetCurrencyAmount(), before);
        EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::QaScreen);
    }
    // The number replaces the balance and is not added to it, and a negative one is allowed.
    Type("CoinsField", "-250");
    ASSERT_TRUE(TapIn(UIConstants::Screens, "Page/SetCoins"));
    EXPECT_EQ(Data().GetCurrencyAmount(), -250);
    EXPECT_TRUE(RunUntilTop(UIConstants::Screens, AssetPaths::UI::MainMenuScreen));
}

TEST(QaScreenNumberTest, ReadsSignedWholeNumbersOnly) {
    // Spaces around the number and a single sign are accepted. 2147483647 is the largest value
    // that fits; 2147483648 is one too many and must be refused, not wrapped to a negative number.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"42", 42},       {" 42 ", 42},       {"+7", 7},          {"-50", -50},        {"2147483647", 2147483647},
        {"abc", {}},      {"4.5", {}},        {"12abc", {}},      {"", {}},            {"  ", {}},
        {"+-1", {}},      {"--1", {}},        {"2147483648", {}}, {"-99999999999", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(QaScreen::ReadWholeNumber(c.text, error), c.value);
        // The error text and the value exclude each other: a refusal has to explain itself, and a
        // success must leave the text empty.
        EXPECT_EQ(error.empty(), c.value.has_value());
    }
}

TEST_F(QaScreenTest, APlayersBuildClosesTheScreenAtOnce) {
    Boot(false);
    ASSERT_NE(Open(UIConstants::Screens, AssetPaths::UI::QaScreen), nullptr);
    // Remembers that the QA screen was on top at least once. The home screen was there before the
    // push, so waiting for it alone could succeed before anything had happened.
    bool shown = false;
    EXPECT_TRUE(testScene->RunUntil(
        [&] {
            shown = shown || TopPath(UIConstants::Screens) == AssetPaths::UI::QaScreen;
            return shown && TopPath(UIConstants::Screens) == AssetPaths::UI::MainMenuScreen;
        },
        120, "the home screen back"));
    EXPECT_TRUE(testScene->Log().Contains("development builds only"));
}

} // namespace
} // namespace MenusTesting
