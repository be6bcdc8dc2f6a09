/*
 * Checks that the home background takes its colour and ghosted logo from the selected club and
 * drops the logo for a club that has none. The test boots with the real view, writes a logo for
 * one club into a temporary folder and selects two clubs in turn. The view is read straight after
 * each selection with no step between, so it has to update within SetSelectedTeam.
 */
#include "engine/core/Color.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/ui/home/BackgroundView.h"
#include "game/ui/home/templates/HomeBuilders.h"
#include "tests/game/ui/home/HomeTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace HomeTesting;
using Zorvex::Project::UI::BackgroundView;
namespace HomeBuilders = Zorvex::Project::UI::HomeBuilders;

namespace {

class BackgroundViewTest : public HomeFixture {
protected:
    // Null when the background stack is empty or its top view has no BackgroundView component.
    BackgroundView* View() {
        Zorvex::Tandrel::View* top = Stack(UIConstants::Background)->TopView();
        return top ? top->GetSceneObject().GetComponent<BackgroundView>() : nullptr;
    }
};

TEST_F(BackgroundViewTest, FollowsTheSelectedClubsColourAndGhostedLogo) {
    Boot({{AssetPaths::UI::BackgroundView, &HomeBuilders::BuildBackgroundView}});
    BackgroundView* view = View();
    ASSERT_NE(view, nullptr);
    // No club chosen yet: the template's look, no logo.
    EXPECT_EQ(view->Background()->GetSprite(), nullptr);
    EXPECT_FALSE(view->LogoImage()->GetSceneObject().IsActiveSelf());

    // Of the first two clubs of the table, only the first has a logo file.
    const TeamDictionary* teams = root->DataManager()->GetAllTeams();
    ASSERT_TRUE(teams && teams->Count() >= 2);
    auto club = teams->begin();
    // Takes the first entry and moves on in one expression, so the next line gets the second;
    // hence the check for at least two clubs.
    const DataManager::TeamData* withLogo = &*club++;
    const DataManager::TeamData* withoutLogo = &*club;
    TestSupport::TempDir folder;
    const std::string logoPath = AssetPaths::Team::GetPathForTeamAsset(withLogo->Abbreviation, AssetPaths::Team::Asset::GhostedLogo);
    std::filesystem::create_directories((folder.Path() / logoPath).parent_path());
    // The size serves as a mark: the sprite's width of 4 further down shows that this very file
    // was loaded.
    Engine::Texture2D logo(4, 4);
    const std::vector<uint8_t> png = logo.EncodeToPNG();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(folder.Path() / (logoPath + ".png"), std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                                static_cast<std::streamsize>(png.size()));
    // Has to come before the first selection, which is when the view looks for the club's logo.
    Scene().Service<Engine::ResourceStore>().SetRoot(folder.Path());

    root->DataManager()->SetSelectedTeam(withLogo->Abbreviation);
    EXPECT_EQ(Engine::Color32::From(view->Background()->GetColor()), withLogo->BackgroundColor);
    EXPECT_NE(view->Background()->GetSprite(), nullptr) << "the gradient, tinted";
    EXPECT_TRUE(view->LogoImage()->GetSceneObject().IsActiveSelf());
    ASSERT_NE(view->LogoImage()->GetSprite(), nullptr);
    EXPECT_EQ(view->LogoImage()->GetSprite()->GetRect().width, 4.0f);
    EXPECT_FALSE(view->BurstImage()->GetSceneObject().IsActiveSelf());

    // A club without a logo is tinted and shows no logo (not the last club's).
    root->DataManager()->SetSelectedTeam(withoutLogo->Abbreviation);
    EXPECT_EQ(Engine::Color32::From(view->Background()->GetColor()), withoutLogo->BackgroundColor);
    EXPECT_FALSE(view->LogoImage()->GetSceneObject().IsActiveSelf());
}

} // namespace
