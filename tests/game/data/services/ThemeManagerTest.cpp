/*
 * Checks how a theme becomes the active one, and how themes and the theme list are read from JSON.
 * The manager tests build a manager in a test scene around a hand-made list, ask it for a type and
 * compare shared pointers, so two themes of one type are told apart by identity. One test loads
 * the packaged list and looks at real values. The reader tests pass small JSON texts and look at
 * the path named in the error or at the unknown members collected.
 */
#include "game/data/records/RecordJsonError.h"
#include "game/data/records/UnknownMembers.h"
#include "game/data/services/Theme.h"
#include "game/data/services/ThemeDefinitionList.h"
#include "game/data/services/ThemeManager.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Zorvex::Project;

namespace {

// Sets only these two members; the rest keep Theme's defaults. Each call makes a new object, so a
// pointer comparison tells two themes apart even when their ids are equal.
std::shared_ptr<const Theme> MakeTheme(ThemeType id, const char* topBar) {
    auto theme = std::make_shared<Theme>();
    theme->id = id;
    theme->topBar = topBar;
    return theme;
}

class ThemeManagerTest : public ::testing::Test {
protected:
    // A manager created with `themes` and the default, the way the scene sets it up.
    ThemeManager& Make(std::vector<ThemeDefinition> themes) {
        // The scope stays open until the return, past both assignments: the component is added
        // before it has a default, yet the tests expect that default to be active as soon as Make
        // returns.
        Engine::Scene::BuildScope scope(scene.GetScene());
        ThemeManager* manager = scene->CreateObject("Themes").AddComponent<ThemeManager>();
        manager->themes = std::move(themes);
        manager->defaultTheme = {"Normal", "", normal};
        return *manager;
    }

    TestSupport::TestScene scene;
    std::shared_ptr<const Theme> normal = MakeTheme(ThemeType::Normal, "normal");
    std::shared_ptr<const Theme> winter = MakeTheme(ThemeType::WinterWonderland, "winter");
    // Same type as `winter`, other object: only the pointer shows which of two fitting entries was
    // chosen.
    std::shared_ptr<const Theme> winter2 = MakeTheme(ThemeType::WinterWonderland, "winter2");
};

struct ActiveCase {
    const char* name;
    std::vector<const char*> list;  // "normal", "winter", "winter2", "none" (an entry without an asset)
    const char* startActive;        // the active theme before the call
    ThemeType asked;
    // What SetActiveTheme must return; `active` below names the theme that must be active after
    // it.
    bool answer;
    const char* active;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's bytes.
void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }

class SetActiveThemeTest : public ThemeManagerTest, public ::testing::WithParamInterface<ActiveCase> {
protected:
    // Any name not matched here gives null, so "none" in a case's list becomes an entry without an
    // asset.
    std::shared_ptr<const Theme> ByName(const std::string& name) const {
        if (name == "normal") return normal;
        if (name == "winter") return winter;
        if (name == "winter2") return winter2;
        return nullptr;
    }
};

TEST_P(SetActiveThemeTest, ChoosesByTypeAndKeepsTheThemeWhenNoneFits) {
    const ActiveCase& c = GetParam();
    std::vector<ThemeDefinition> list;
    for (const char* entry : c.list) list.push_back({entry, "", ByName(entry)});
    ThemeManager& manager = Make(std::move(list));
    EXPECT_EQ(manager.ActiveTheme(), normal) << "the default is active once the manager is created";
    // Puts the start theme in directly, without the list, so "winter2" can be active while the
    // list is empty. It comes after the check above because it replaces the default.
    manager.SetActiveThemeAsset(ByName(c.startActive));

    EXPECT_EQ(manager.SetActiveTheme(c.asked), c.answer);
    EXPECT_EQ(manager.ActiveTheme(), ByName(c.active));
}

// The two Normal rows have no normal entry in their lists, yet expect true and `normal`: that type
// is answered from defaultTheme. In FirstOfTwoWins the list is winter2, winter, both of the asked
// type, and list order decides for winter2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetActiveThemeTest,
    ::testing::Values(
        ActiveCase{"WinterListed", {"normal", "winter"}, "normal", ThemeType::WinterWonderland, true, "winter"},
        ActiveCase{"NoWinterEntryKeepsTheTheme", {"normal"}, "normal", ThemeType::WinterWonderland, false, "normal"},
        ActiveCase{"NoWinterEntryKeepsAnotherActiveTheme", {}, "winter2", ThemeType::WinterWonderland, false, "winter2"},
        ActiveCase{"FirstOfTwoWins", {"winter2", "winter"}, "normal", ThemeType::WinterWonderland, true, "winter2"},
        ActiveCase{"EntryWithoutAssetIsPassedOver", {"none", "winter"}, "normal", ThemeType::WinterWonderland, true,
                   "winter"},
        ActiveCase{"NormalWithAnEmptyList", {}, "winter", ThemeType::Normal, true, "normal"},
        ActiveCase{"NormalIsTheDefaultNotTheListEntry", {"winter"}, "winter", ThemeType::Normal, true, "normal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeManagerTest, LoadActiveThemeMakesTheFoundThemeActiveOrNone) {
    ThemeManager& manager = Make({{"Winter", "", winter}});
    EXPECT_EQ(manager.LoadActiveTheme(ThemeType::WinterWonderland), winter);
    EXPECT_EQ(manager.ActiveTheme(), winter);
    // Unlike SetActiveTheme, this call does not fall back on defaultTheme, which Make has set to
    // `normal`, and a type it can't find clears the active theme instead of keeping `winter`.
    EXPECT_EQ(manager.LoadActiveTheme(ThemeType::Normal), nullptr) << "the list holds no normal entry";
    EXPECT_EQ(manager.ActiveTheme(), nullptr);
}

TEST_F(ThemeManagerTest, ThePackagedThemesLoadWithTheirValues) {
    const auto list = ThemeDefinitionList::Load();
    // Fatal, like the two checks after it, because the lines below dereference the list, index two
    // entries and read through the default's asset.
    ASSERT_TRUE(list);
    ASSERT_EQ(list->themes.size(), 2u);
    ASSERT_NE(list->defaultTheme.asset, nullptr);
    EXPECT_EQ(list->defaultTheme.asset, list->themes[0].asset) << "one asset, loaded once";
    EXPECT_EQ(list->defaultTheme.asset->id, ThemeType::Normal);
    const Theme& winterTheme = *list->themes[1].asset;
    EXPECT_EQ(winterTheme.id, ThemeType::WinterWonderland);
    EXPECT_EQ(winterTheme.topBar, "FieldThemes/WinterWonderland/TopBar");
    EXPECT_EQ(winterTheme.refereeSkinTextures, (std::vector<std::string>{"FieldThemes/WinterWonderland/Skins/Referee_Winter_01"}));
    EXPECT_TRUE(winterTheme.themedCheckin);
    EXPECT_EQ(winterTheme.startDate, "12/01/2018");
    // Compared as Color32, in whole bytes, so the check does not hang on the exact value of the
    // Color it is converted from.
    EXPECT_EQ(Engine::Color32::From(winterTheme.mainTextColor), Engine::Color32(0x1F, 0x3A, 0x52));
    // Left out: the defaults.
    EXPECT_EQ(winterTheme.crowdColorPrimary, Engine::Color::Clear());
    // Taken from a Theme that was never read from JSON, so this is the built-in text colour and
    // not a packaged one.
    EXPECT_EQ(Engine::Color32::From(Theme().mainTextColor), Engine::Color32(0x37, 0x37, 0x37));
}

struct BadThemeCase {
    const char* name;
    const char* json;
    // The path the error must carry: a plain member name, or name and index for a list element.
    const char* member;
};

void PrintTo(const BadThemeCase& c, std::ostream* os) { *os << c.name; }

class BadThemeTest : public ::testing::TestWithParam<BadThemeCase> {};

TEST_P(BadThemeTest, IsRefusedNamingTheMember) {
    // Parsed outside the try: the texts are well-formed JSON, so the refusal has to come from
    // ReadJson.
    const auto json = nlohmann::ordered_json::parse(GetParam().json);
    try {
        Theme::ReadJson(json);
        FAIL() << "accepted";
    } catch (const RecordJsonError& error) {
        EXPECT_EQ(error.Path(), GetParam().member);
    }
}

// Each text breaks one rule. "GG0000" has the right length but no hex digits at its start, and in
// musicClips the 3 is the second element, hence the zero-based path musicClips[1].
INSTANTIATE_TEST_SUITE_P(
    Themes, BadThemeTest,
    ::testing::Values(BadThemeCase{"UnknownId", R"({"id": "Summer"})", "id"},
                      BadThemeCase{"ShortColour", R"({"mainColor": "FFF"})", "mainColor"},
                      BadThemeCase{"ColourNotHex", R"({"subTextColor": "GG0000"})", "subTextColor"},
                      BadThemeCase{"PathOutsideTheRoot", R"({"topBar": "../secrets"})", "topBar"},
                      BadThemeCase{"ListEntry", R"({"musicClips": ["Audio/Music/A", 3]})", "musicClips[1]"},
                      BadThemeCase{"FlagAsText", R"({"hideFieldBanners": "no"})", "hideFieldBanners"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThemeDefinitionListTest, UnknownMembersAreIgnoredAndCollectedByPath) {
    const auto json = nlohmann::ordered_json::parse(
        R"({"themes": [{"name": "Normal", "asset": "FieldThemes/Normal", "colour": "x"}], "season": 3,
            "defaultTheme": {"name": "N", "asset": "FieldThemes/Normal"}})");
    TestSupport::TestScene scene;
    UnknownMembers unknown;
    const ThemeDefinitionList list = ThemeDefinitionList::ReadJson(json, &unknown);
    ASSERT_EQ(list.themes.size(), 1u);
    EXPECT_EQ(list.themes[0].name, "Normal");
    // The order counts too: the nested member comes first, as it does in the text.
    EXPECT_EQ(unknown.Named(), (std::vector<std::string>{"themes[0].colour", "season"}));

    UnknownMembers inTheme;
    const Theme theme = Theme::ReadJson(nlohmann::ordered_json::parse(R"({"id": "Normal", "fieldColour": "FFFFFF"})"), &inTheme);
    EXPECT_EQ(theme.id, ThemeType::Normal);
    EXPECT_EQ(inTheme.Named(), std::vector<std::string>{"fieldColour"});
}

} // namespace
