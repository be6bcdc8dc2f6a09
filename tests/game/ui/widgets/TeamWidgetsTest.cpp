/*
 * Checks the team widgets by wiring them by hand in a scene and reading back their texts, colours,
 * scales and pictures. On the shell fixture a change of team runs from the data manager through
 * the root's event observer to the subscribed widgets, and the fixture counts the same event. Some
 * objects are built inactive, wired and then switched on, so that their widgets wake with their
 * fields set. The logo picture test does without the shell and loads small files from a temporary
 * folder.
 */
#include "engine/core/Scene.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/ScriptedLocaleDates.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/KorvoTeamGameData.h"
#include "game/ui/widgets/ScheduleGameControl.h"
#include "game/ui/widgets/SelectTeamButton.h"
#include "game/ui/widgets/TeamLogoControl.h"
#include "game/ui/widgets/TeamToggleControl.h"
#include "game/ui/widgets/TeamWidgetSupport.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace ShellTesting;
using Zorvex::Vimble::KorvoTeamData;
using Zorvex::Vimble::KorvoTeamGameData;

namespace {

class TeamWidgetsTest : public ShellFixture {
protected:
    void SetUp() override {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        data = root->DataManager();
        // A failed assertion in SetUp makes gtest skip the test body, which lets Team()
        // dereference without a check for these three abbreviations. Another team used in a test
        // belongs in this list first.
        for (const char* team : {"KES", "LRK", "MRW"}) ASSERT_NE(data->GetTeamData(team), nullptr) << "the league table has " << team;
        data->SetSelectedTeam("KES");
        // Subscribed after KES is selected, so that selection is not counted and teamChanges
        // starts each test at 0.
        root->EventObserver().Subscribe(std::string(EventConstants::TeamChangedEvent), {this, &TeamWidgetsTest::OnTeamChanged});
    }
    void TearDown() override {
        // The object and method must be the pair given in SetUp, or the observer would keep a
        // listener that points at a destroyed fixture.
        root->EventObserver().Unsubscribe(std::string(EventConstants::TeamChangedEvent), {this, &TeamWidgetsTest::OnTeamChanged});
    }
    void OnTeamChanged(const void*, const Zorvex::Tandrel::EventArgs*) { ++teamChanges; }

    const KorvoTeamData& Team(std::string_view abbreviation) {
        return *data->GetTeamData(abbreviation);  // checked in SetUp
    }
    Engine::Text* NewText(const std::string& name, Engine::Transform& parent) {
        return Scene().CreateObject<Engine::RectTransform>(name, &parent).AddComponent<Engine::Text>();
    }

    DataManager* data = nullptr;
    int teamChanges = 0;
};

struct ScheduleTile {
    ScheduleGameControl* tile = nullptr;
    Engine::Text *date = nullptr, *time = nullptr, *score = nullptr, *week = nullptr, *homeCity = nullptr, *awayNick = nullptr;
};

TEST_F(TeamWidgetsTest, AScheduleTileShowsTheResultDateTimeAndWeek) {
    // A scripted zone name keeps the expected "1:00 PM EST" independent of the machine that runs
    // the test.
    auto dates = std::make_unique<Engine::ScriptedLocaleDates>();
    dates->SetTimeZoneName("EST");
    Scene().SetService<Engine::ILocaleDates>(std::move(dates));
    Engine::SceneObject& o = Scene().CreateObject<Engine::RectTransform>("Schedule");
    // Inactive until the six texts are wired, so the control has them when it wakes and can hide
    // the score.
    o.SetActive(false);
    ScheduleTile t;
    t.tile = o.AddComponent<ScheduleGameControl>();
    t.tile->dateText = t.date = NewText("Date", o.GetTransform());
    t.tile->timeText = t.time = NewText("Time", o.GetTransform());
    t.tile->scoreText = t.score = NewText("Score", o.GetTransform());
    t.tile->weekText = t.week = NewText("Week", o.GetTransform());
    t.tile->homeTeamFirstNameText = t.homeCity = NewText("HomeCity", o.GetTransform());
    t.tile->awayTeamLastNameText = t.awayNick = NewText("AwayNick", o.GetTransform());
    o.SetActive(true);
    EXPECT_FALSE(t.score->GetSceneObject().IsActiveSelf()) << "hidden when created";

    const KorvoTeamData& kes = Team("KES");
    const KorvoTeamData& lrk = Team("LRK");
    // The scores are given home first, but the result is told from the side of the selected team,
    // KES. With LRK at home and 24-17, KES is the visitor and lost, so the tile reads LOST above
    // 24-17; 17-24 in the same pairing is a WIN.
    struct Case {
        const KorvoTeamData* home;
        const KorvoTeamData* visitors;
        int homeScore, visitorScore;
        std::string phase;
        const char* score;  // empty: hidden
    };
    // FINAL, Final and final all count as finished. The INPROGRESS game comes last, after games
    // with a result, so it also shows that a visible score is hidden again.
    const Case cases[] = {
        {&kes, &lrk, 24, 17, "FINAL", "WIN \n 24-17"},
        {&lrk, &kes, 24, 17, "FINAL", "LOST \n 24-17"},
        {&lrk, &kes, 17, 24, "Final", "WIN \n 17-24"},
        {&kes, &lrk, 21, 21, "final", "TIE \n 21-21"},
        {&kes, &lrk, 24, 17, "INPROGRESS", ""},
    };
    for (const Case& c : cases) {
        KorvoTeamGameData game;
        game.HomeTeamId = c.home->Id;
        game.VisitorsTeamId = c.visitors->Id;
        game.HomeTeamScore = c.homeScore;
        game.VisitorTeamScore = c.visitorScore;
        game.Phase = c.phase;
        game.SeasonType = "reg";
        game.Week = 5;
        game.GameTime = std::chrono::local_days{std::chrono::year{2018} / 12 / 25} + std::chrono::hours{13};
        t.tile->SetGame(game, *c.home);
        const bool shown = *c.score != '\0';
        EXPECT_EQ(t.score->GetSceneObject().IsActiveSelf(), shown) << c.phase;
        if (shown) {
            EXPECT_EQ(t.score->GetText(), c.score);
            EXPECT_EQ(t.score->GetColor(), ScheduleGameControl::Yellow);
        }
        EXPECT_EQ(t.homeCity->GetText(), Zorvex::Project::UI::TeamWidgets::Upper(c.home->City));
        // The visitors reach the tile only as an id in the game, so this also checks that the id
        // is looked up in the league.
        EXPECT_EQ(t.awayNick->GetText(), Zorvex::Project::UI::TeamWidgets::Upper(c.visitors->NickName));
        EXPECT_EQ(t.week->GetText(), "WEEK 5");
        EXPECT_EQ(t.time->GetText(), "1:00 PM EST");
        EXPECT_EQ(t.date->GetText(), "TUE DEC 25");
    }

    KorvoTeamGameData post;
    post.VisitorsTeamId = lrk.Id;
    post.SeasonType = "Post";
    post.Week = 2;
    EXPECT_EQ(ScheduleGameControl::WeekLabel(post), "Post 2");

    t.tile->SetAsCurrentWeek();
    EXPECT_EQ(t.week->GetColor(), ScheduleGameControl::Yellow);

    // A visiting team the league does not know leaves the tile as it was.
    post.VisitorsTeamId = {};
    // Had the game been taken, the label would read "Post 2", so "WEEK 5" shows that the unknown
    // id stops the update before the week is written.
    t.tile->SetGame(post, kes);
    EXPECT_EQ(t.week->GetText(), "WEEK 5");
}

struct Tile {
    TeamToggleControl* control = nullptr;
    Engine::Toggle* toggle = nullptr;
};

TEST_F(TeamWidgetsTest, SwitchingATeamTileOnSelectsItsTeamAndHoldsTheTileOn) {
    Engine::SceneObject& picker = Scene().CreateObject<Engine::RectTransform>("Picker");
    std::vector<Tile> tiles;
    for (const char* abbreviation : {"KES", "LRK", "MRW"}) {
        Engine::SceneObject& o = Scene().CreateObject<Engine::RectTransform>("Tile", &picker.GetTransform());
        Tile tile;
        tile.toggle = o.AddComponent<Engine::Toggle>();
        tile.control = o.AddComponent<TeamToggleControl>();
        tile.control->toggle = tile.toggle;
        tile.control->lockObj = &Scene().CreateObject<Engine::RectTransform>("Lock", &o.GetTransform());
        tile.control->lockObj->SetActive(false);
        tile.control->weekText = NewText("Week", o.GetTransform());
        // The second argument is false for a team tile and true for a schedule tile; the third
        // locks the tile, here MRW's alone. A team tile has no game to report, so it gets an empty
        // id.
        tile.control->Initialize(Team(abbreviation), false, std::string(abbreviation) == "MRW", false, {});
        tiles.push_back(tile);
    }
    EXPECT_EQ(tiles[1].control->GetSceneObject().Name(), "TileLRK");
    EXPECT_EQ(tiles[1].control->Team(), "LRK");
    // What the picker screen does when the team changes: every other tile is let go.
    root->EventObserver().Subscribe(std::string(EventConstants::TeamChangedEvent),
                                    Zorvex::Tandrel::MultiEventObserver<std::string>::Listener::Owned(&picker, [&](const void*, const Zorvex::Tandrel::EventArgs*) {
                                        for (Tile& t : tiles)
                                            if (t.control->Team() != data->GetSelectedTeam()->Abbreviation) {
                                                // The chosen tile's toggle is disabled, so releasing
                                                // it takes both calls; switching it off alone would
                                                // leave it closed to the next tap.
                                                t.toggle->SetEnabled(true);
                                                t.toggle->SetIsOn(false);
                                            }
                                    }));
    // The tile grows through its toggle and not through the event: KES is already selected, so
    // nothing is sent, yet the scale still goes to 1.3.
    tiles[0].toggle->SetIsOn(true);
    EXPECT_EQ(teamChanges, 0) << "KES was selected already";
    EXPECT_EQ(tiles[0].toggle->GetTransform().LocalScale(), glm::vec3(1.3f));

    tiles[1].toggle->SetIsOn(true);
    // One change, not two: switching the KES tile off in the listener selects nothing.
    EXPECT_EQ(teamChanges, 1);
    EXPECT_EQ(data->GetSelectedTeam()->Abbreviation, "LRK");
    EXPECT_EQ(tiles[1].toggle->GetTransform().LocalScale(), glm::vec3(1.3f));
    EXPECT_FALSE(tiles[1].toggle->IsEnabled()) << "the chosen tile cannot be switched off by a tap";
    EXPECT_EQ(tiles[0].toggle->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(tiles[0].toggle->IsEnabled());

    // The listener has enabled this toggle too, so the lock rests on Interactable() and not on the
    // enabled flag. The lock object was switched off before Initialize, so Initialize must have
    // switched it on.
    const Tile& locked = tiles[2];
    EXPECT_FALSE(locked.toggle->Interactable());
    EXPECT_FALSE(locked.toggle->IsOn());
    EXPECT_TRUE(locked.control->lockObj->IsActiveSelf());
    EXPECT_EQ(locked.control->weekText->GetColor(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(TeamWidgetsTest, AScheduleTileRisesItsWeekLabelAndReportsItsGame) {
    Engine::SceneObject& o = Scene().CreateObject<Engine::RectTransform>("Schedule");
    auto* toggle = o.AddComponent<Engine::Toggle>();
    auto* tile = o.AddComponent<TeamToggleControl>();
    tile->toggle = toggle;
    tile->weekText = NewText("Week", o.GetTransform());
    // The x of 4 tells the two moves apart: raising the label puts x at 0, going back restores 4.
    tile->weekText->GetTransform().SetLocalPosition({4, -40, 0});
    const Zorvex::Project::Guid game = Team("LRK").Id;
    tile->Initialize(Team("LRK"), true, false, false, game);
    // Records the place that SetScale(false) returns to, so it has to follow SetLocalPosition.
    tile->SetDefaultTextPosition();
    std::vector<Zorvex::Project::Guid> chosen;
    tile->OnScheduleTileSelected = [&](TeamToggleControl* t, const Zorvex::Project::Guid& id) {
        EXPECT_EQ(t, tile);
        chosen.push_back(id);
    };
    toggle->SetIsOn(true);
    EXPECT_EQ(chosen, (std::vector<Zorvex::Project::Guid>{game}));
    EXPECT_EQ(teamChanges, 0) << "a schedule tile selects no team";
    // This is the second raise: switching the toggle on has already moved the label from -40 to
    // -30, and this call takes it to -20. A single SetScale(false) undoes both, since it goes back
    // to the recorded place.
    tile->SetScale(true);
    EXPECT_EQ(tile->weekText->GetTransform().LocalPosition(), glm::vec3(0, -20, 0)) << "10 per call";
    EXPECT_EQ(toggle->GetTransform().LocalScale(), glm::vec3(1.1f));
    tile->SetScale(false);
    EXPECT_EQ(tile->weekText->GetTransform().LocalPosition(), glm::vec3(4, -40, 0));
    EXPECT_EQ(toggle->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(TeamWidgetsTest, NameLabelAndLogoFollowTheSelectedTeam) {
    Engine::SceneObject& o = Scene().CreateObject<Engine::RectTransform>("TeamButton");
    o.SetActive(false);
    auto* label = o.AddComponent<Zorvex::Project::UI::SelectTeamButton>();
    label->teamCityText = NewText("City", o.GetTransform());
    label->teamNicknameText = NewText("Nick", o.GetTransform());
    auto* logo = o.AddComponent<Zorvex::Project::UI::TeamLogoControl>();
    logo->logoImage = Scene().CreateObject<Engine::RectTransform>("Logo", &o.GetTransform()).AddComponent<Engine::Image>();
    o.SetActive(true);
    // KES was selected before these widgets existed, so they must read the current team on waking
    // rather than wait for an event.
    const KorvoTeamData& kes = Team("KES");
    EXPECT_EQ(label->teamCityText->GetText(), Zorvex::Project::UI::TeamWidgets::Upper(kes.City));
    EXPECT_EQ(logo->TeamShown(), "KES");
    EXPECT_TRUE(logo->logoImage->IsEnabled());

    data->SetSelectedTeam("LRK");
    EXPECT_EQ(label->teamNicknameText->GetText(), Zorvex::Project::UI::TeamWidgets::Upper(Team("LRK").NickName));
    EXPECT_EQ(logo->TeamShown(), "LRK");
    // Given to the logo directly and not through the data manager, so the next real change of team
    // replaces it.
    logo->SetTempTeam(Team("MRW"));
    EXPECT_EQ(logo->TeamShown(), "MRW");
    data->SetSelectedTeam("KES");
    EXPECT_EQ(logo->TeamShown(), "KES") << "a temporary team lasts until the next change";

    // An abbreviation that names no team counts as none: the label keeps its texts, the logo hides.
    data->SetSelectedTeam("NOPE");
    EXPECT_EQ(label->teamCityText->GetText(), Zorvex::Project::UI::TeamWidgets::Upper(kes.City));
    EXPECT_FALSE(logo->logoImage->IsEnabled());

    // Both widgets go with the object. The team change after it would reach a destroyed widget if
    // one had stayed subscribed.
    Scene().DestroyImmediate(&o);
    data->SetSelectedTeam("LRK");  // nobody is left listening
}

// The logo's own picture, with a real logo file in a resource folder of the test's.
TEST(TeamLogoPictureTest, ATeamChangeReplacesThePictureAndDestructionReleasesIt) {
    TestSupport::TestScene test;
    TestSupport::TempDir folder;
    std::filesystem::create_directories(folder / "Teams/LargeLogos");
    for (const char* team : {"KES", "LRK"}) {
        const std::vector<uint8_t> png = Engine::Texture2D(4, 4).EncodeToPNG();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the logo loads it.
        std::ofstream(folder / "Teams/LargeLogos" / (std::string(team) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    test->Service<Engine::ResourceStore>().SetRoot(folder.Path());
    Engine::SceneObject& o = test->CreateObject<Engine::RectTransform>("Logo");
    o.SetActive(false);
    auto* logo = o.AddComponent<Zorvex::Project::UI::TeamLogoControl>();
    auto* image = o.AddComponent<Engine::Image>();
    logo->logoImage = image;
    o.SetActive(true);
    EXPECT_FALSE(image->IsEnabled()) << "no team without a game";

    // Only the abbreviation is set, since that alone names the file: KES leads to
    // Teams/LargeLogos/KES.png under the root set above.
    KorvoTeamData team;
    team.Abbreviation = "KES";
    logo->SetTempTeam(team);
    ASSERT_NE(logo->LogoSprite(), nullptr);
    EXPECT_EQ(image->GetSprite(), logo->LogoSprite());
    // Weak, so that the test does not keep the sprite alive itself and can see when the last owner
    // lets go.
    std::weak_ptr<Engine::Sprite> first = logo->LogoSprite();
    team.Abbreviation = "LRK";
    logo->SetTempTeam(team);
    // Once the first sprite is released, lock() gives null, and the comparison then shows that the
    // image has a sprite at all.
    EXPECT_NE(image->GetSprite(), first.lock());
    EXPECT_TRUE(first.expired()) << "the picture made before is released";
    std::weak_ptr<Engine::Sprite> second = logo->LogoSprite();
    // Destroys the control only. The image on the same object stays, so the sprite can expire only
    // if the image is not left holding it.
    test->DestroyImmediate(logo);
    EXPECT_TRUE(second.expired());
}

} // namespace
