/*
 * Builds a challenge tile by hand from panels, labels and images, feeds it drive, reward and team
 * data, and reads back what the parts show. The fixture's constructor creates the parts, hands
 * them to the tile and leaves it without drive data, so a test body starts by setting a drive.
 * What is shown is checked on the same objects the tile was given, while completion and reward are
 * also read back from the tile itself. A new scene is made for each test, so nothing carries over
 * between them.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/arcade/ChallengeIcons.h"
#include "game/ui/items/ChallengeGridControlItem.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Zorvex::Project::UI;
using Controls::ChallengeGridControlItem;

namespace {

// The name goes into the texture, so a test can tell which sprite was chosen by reading the
// texture's name back.
std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
    return Engine::Sprite::CreateWhole(std::make_shared<Engine::Texture2D>(2, 2, name));
}

class ChallengeTileTest : public ::testing::Test {
protected:
    ChallengeTileTest() {
        Engine::Scene& scene = test.GetScene();
        root = &Build::Panel(scene, "ChallengeTile", nullptr, Build::Placement::Centred({0, 0}, {500, 600}));
        Engine::Transform* parent = &root->GetTransform();
        checkmark = &Build::Panel(scene, "Check", parent, {});
        title = &Build::Label(scene, "Title", parent, {}, "");
        detail = &Build::Label(scene, "Detail", parent, {}, "");
        value = &Build::Label(scene, "Value", parent, {}, "");
        // The icon set is added to the object that carries this image, so the sprite it picks can
        // be read from icon.
        Engine::Image& iconImage = Build::ImagePanel(scene, "Icon", parent, {}, Build::Palette::Panel);
        icons = iconImage.GetSceneObject().AddComponent<ChallengeIcons>();
        icons->passingSprite = Picture("passing");
        icons->runningSprite = Picture("running");
        icons->fieldGoalSprite = Picture("fieldgoal");
        icons->interceptionSprite = Picture("interception");
        icon = &iconImage;
        normalBG = &Build::Panel(scene, "Normal", parent, {});
        teamIcon = &Build::ImagePanel(scene, "TeamIcon", parent, {}, Build::Palette::Panel);
        teamBG = &Build::ImagePanel(scene, "TeamBG", parent, {}, Build::Palette::Panel);
        // The team parts start hidden, so finding them active later proves that SetForPostSeason
        // switched them on.
        teamIcon->GetSceneObject().SetActive(false);
        teamBG->GetSceneObject().SetActive(false);
        tile = root->AddComponent<ChallengeGridControlItem>();
        // The order of this list decides which part plays which role. The fourth is null, so these
        // tests run a tile without it, and the value label is handed over separately.
        tile->SetParts({checkmark, title, detail, nullptr, icons, normalBG, teamIcon, teamBG});
        tile->SetValueText(value);
    }

    // Owns the scene in which the constructor builds everything; the raw pointers below are valid
    // only as long as it lives.
    TestSupport::TestScene test;
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* checkmark = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* detail = nullptr;
    Engine::Text* value = nullptr;
    ChallengeIcons* icons = nullptr;
    Engine::Image* icon = nullptr;
    Engine::SceneObject* normalBG = nullptr;
    Engine::Image* teamIcon = nullptr;
    Engine::Image* teamBG = nullptr;
    ChallengeGridControlItem* tile = nullptr;
};

TEST_F(ChallengeTileTest, TheDrivesEndingGivesTitleIconAndDetail) {
    struct Case {
        const char* endTransition;
        const char* title;
        const char* icon;
        bool detailShown;
    };
    // Title and icon need the ending in capitals: "touchdown" falls back to the march title and
    // the running icon. Hiding the detail ignores case, so "interception" gets the fallback title
    // and still shows no detail.
    const Case cases[] = {
        {"FIELD_GOAL", "FIELD GOAL", "fieldgoal", true},
        {"TOUCHDOWN", "TOUCHDOWN", "passing", true},
        {"INTERCEPTION", "INTERCEPTION", "interception", false},
        {"touchdown", "MARCH DOWN THE FIELD", "running", true},
        {"interception", "MARCH DOWN THE FIELD", "running", false},
        {"PUNT", "MARCH DOWN THE FIELD", "running", true},
        {"", "MARCH DOWN THE FIELD", "running", true},
    };
    // One tile serves all the cases, so a drive has to undo what the last one set: the detail
    // hidden by INTERCEPTION must be back for "touchdown".
    for (const Case& c : cases) {
        Zorvex::Vimble::KorvoDriveData drive;
        drive.EndTransition = c.endTransition;
        drive.Yards = 45;
        drive.PlayCount = 7;
        // Cleared so that text left by the previous case cannot pass the check below.
        detail->SetText("");
        tile->SetDriveData(drive);
        EXPECT_EQ(title->GetText(), c.title) << c.endTransition;
        // Fatal, because the next line dereferences the sprite.
        ASSERT_NE(icon->GetSprite(), nullptr);
        EXPECT_EQ(icon->GetSprite()->Texture()->Name(), c.icon) << c.endTransition;
        EXPECT_EQ(detail->GetSceneObject().IsActiveSelf(), c.detailShown) << c.endTransition;
        if (c.detailShown) {
            EXPECT_EQ(detail->GetText(), "45 Yards in 7 Plays") << c.endTransition;
        }
    }
}

TEST_F(ChallengeTileTest, CompletionShowsTheCheckmarkAndIsWrittenIntoTheDrive) {
    Zorvex::Vimble::KorvoDriveData drive;
    drive.Completed = true;
    tile->SetDriveData(drive);
    EXPECT_TRUE(checkmark->IsActiveSelf());
    // Unmarking has to reach both places, the checkmark and the drive held by the tile, or the two
    // would disagree.
    tile->MarkCompleted(false);
    EXPECT_FALSE(checkmark->IsActiveSelf());
    EXPECT_FALSE(tile->driveData()->Completed);

    // The reward is kept as a number and also written to the value label as plain digits.
    tile->SetReward(60);
    EXPECT_EQ(value->GetText(), "60");
    EXPECT_EQ(tile->Reward(), 60);
}

TEST_F(ChallengeTileTest, PostSeasonShowsTheTeamColourAndKeepsTheIconWithoutALogo) {
    tile->SetDriveData({});
    // Taken after the drive is set, so the later comparison covers only what SetForPostSeason
    // does.
    const auto before = teamIcon->GetSprite();
    Zorvex::Vimble::KorvoTeamData team;
    team.Abbreviation = "NOPE";
    team.BackgroundColor = {10, 20, 30, 255};
    tile->SetForPostSeason(team);
    EXPECT_FALSE(icon->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(normalBG->IsActiveSelf());
    EXPECT_TRUE(teamIcon->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(teamIcon->GetSprite(), before) << "no logo of that team: the picture stays";
    EXPECT_TRUE(teamBG->GetSceneObject().IsActiveSelf());
    // Compared as Color32, the form the team's colour was given in.
    EXPECT_EQ(Engine::Color32::From(teamBG->GetColor()), (Engine::Color32{10, 20, 30, 255}));
}

} // namespace
