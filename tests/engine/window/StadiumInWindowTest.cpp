/*
 * Stages the stadium in the running game and checks what the camera sees there. Stage waits for
 * the menu, hides the interface, builds the field with two teams and places the camera; the tests
 * call it first, since the field, camera and team names they use are set there. One test reads
 * single pixels of grass, yard line and end zone, the other starts the outro, moves the camera to
 * the stadium screen and counts the pixels that differ from a background colour.
 */
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "framework/ui/UIRoot.h"
#include "game/core/field/Field.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/GameStartup.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Engine;
using Zorvex::Project::Field;

namespace {

// The stadium drawn from where a running game's camera stands before the snap at the 75-yard line:
// 22.5 units behind the ball, 18 up, pitched down 30 degrees. The menus are hidden.
class StadiumInWindow : public WindowTesting::GameWindowTest {
protected:
    // Gives false when the menu has not come up within 900 frames, leaving the pointers null, so
    // callers must assert the result before going on.
    bool Stage() {
        for (int frame = 0; frame < 900 && Zorvex::Project::GameStartup::Report(*scene).mode != "MenuMode"; ++frame)
            scene->Step();
        if (Zorvex::Project::GameStartup::Report(*scene).mode != "MenuMode") return false;
        Zorvex::Tandrel::UIRoot::Instance()->GetSceneObject().SetActive(false);
        const auto source = Resources::Load<Template>(Zorvex::Project::AssetPaths::Game::General::Field);
        field = scene->Instantiate(source)->GetComponent<Field>();
        // Two different teams, so the end zone's colour can be tied to the opponent. The list
        // needs at least six entries, or at() throws.
        const auto& teams = Zorvex::Project::GameController::Instance()->DataManager()->UlmarTeams();
        player = teams.at(0);
        opponent = teams.at(5);
        field->SetTeams(player, opponent);
        field->SetField();
        camera = Camera::Main(*scene);
        // From 18 units up at a pitch of 30 degrees, the middle of the view meets the ground about
        // 31 units ahead, which is some 9 units past the ball.
        const float ballZ = field->InnerFieldToWorldLongitudePosition(75);
        camera->GetTransform().SetPositionAndRotation({0.0f, 18.0f, ballZ - field->InnerRelativeToWorldLongitudeDistance(0.15f)},
                                                      Math::Euler(30.0f, 0.0f, 0.0f));
        for (int frame = 0; frame < 30; ++frame) scene->Step();
        return true;
    }

    // Valid once Stage has set the camera. The point must project inside the frame, as the pixel
    // is read without a range check.
    Color32 At(const Texture2D& frame, const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return frame.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Color32 TeamColour(const std::string& team) const {
        return Zorvex::Project::GameController::Instance()->DataManager()->GetTeamData(team)->BackgroundColor;
    }

    Field* field = nullptr;
    Camera* camera = nullptr;
    std::string player, opponent;
};

TEST_P(StadiumInWindow, TheFieldIsGreenWithWhiteLinesAndTheEndZoneInTheOpponentsColour) {
    ASSERT_TRUE(Stage());
    const auto frame = scene->Service<ScreenCapture>().CaptureNow();
    WindowTesting::KeepForLooking(*frame, "stadium-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));

    // 62.5 lies midway between the 60 and 65-yard lines, as far from both as it can be.
    const Color32 grass = At(*frame, {-6.0f, 0.0f, field->InnerFieldToWorldLongitudePosition(62.5f)});
    EXPECT_GT(grass.g, grass.r + 40) << "grass between the yard lines";
    EXPECT_GT(grass.g, grass.b + 40);
    // The brightest pixel a few pixels about where the 70-yard line is drawn (it is thin).
    const glm::vec3 onLine = camera->WorldToScreenPoint({-6.0f, 0.0f, field->InnerFieldToWorldLongitudePosition(70.0f)});
    int brightest = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        const Color32 p = frame->GetPixel32(static_cast<int>(onLine.x), static_cast<int>(onLine.y) + dy);
        // The smallest channel is high only where all three are, so bright green grass does not
        // pass for white: (60, 180, 50) counts as 50. Seven rows are tried, since the projected
        // row may miss a thin line by a pixel or two.
        brightest = std::max(brightest, static_cast<int>(std::min({p.r, p.g, p.b})));
    }
    EXPECT_GT(brightest, 170) << "the 70-yard line is white";
    // Four units short of the far line, which puts the point inside the end zone rather than on
    // its edge.
    const Color32 endZone = At(*frame, {-10.0f, 0.0f, field->fullFieldTopEndzoneLinePosition() - 4.0f});
    EXPECT_LE(WindowTesting::Distance(endZone, TeamColour(opponent)), 90) << "the attacked end zone wears the opponent's colour";
}

TEST_P(StadiumInWindow, TheStadiumScreenShowsTheOutroToTheCameraTurnedToIt) {
    ASSERT_TRUE(Stage());
    Zorvex::Project::FieldJumbotron* screen = field->jumbotron();
    ASSERT_NE(screen, nullptr);
    field->StartOutro(true);
    for (int frame = 0; frame < 60; ++frame) scene->Step();
    const glm::vec3 eye = screen->eyeFocalPoint()->GetTransform().Position();
    // The position is set before LookAt, which takes its direction from it. From 60 units off and
    // 4 below, the camera looks up by about 4 degrees and has the focal point in the middle of the
    // frame.
    camera->GetTransform().SetPosition(eye + glm::vec3(0.0f, -4.0f, -60.0f));
    camera->GetTransform().LookAt(eye);
    scene->Step();
    const auto frame = scene->Service<ScreenCapture>().CaptureNow();
    WindowTesting::KeepForLooking(*frame, "stadium-screen-outro");
    const glm::vec3 centre = camera->WorldToScreenPoint(eye);
    const Color32 clear = frame->GetPixel32(2, frame->Height() - 3);
    // The box is 400 by 200 pixels, 80000 in all, so more than a quarter of it must differ from
    // the background pixel.
    EXPECT_GT(WindowTesting::PixelsUnlike(*frame, static_cast<int>(centre.x) - 200, static_cast<int>(centre.y) - 100,
                                          static_cast<int>(centre.x) + 200, static_cast<int>(centre.y) + 100, clear, 30),
              20000)
        << "the screen is drawn where the camera looks";
    // Above the "great job" line the VIP room shows its suite and avatars, not the bare panel.
    const Color32 panel = Color32::From(Color(0.16f, 0.22f, 0.40f, 1.0f));
    // This box is 200 by 70 pixels, or 14000, of which more than 10500 must differ from the
    // panel's colour.
    const int x0 = static_cast<int>(centre.x) - 100, x1 = static_cast<int>(centre.x) + 100;
    const int y0 = static_cast<int>(centre.y) - 10, y1 = static_cast<int>(centre.y) + 60;
    EXPECT_GT(WindowTesting::PixelsUnlike(*frame, x0, y0, x1, y1, panel, 30), (x1 - x0) * (y1 - y0) * 3 / 4)
        << "the room is drawn on the avatar panel";
}

// The boxes above are fixed in pixels: around the middle of 1280x720 they span x 440 to 840 and y
// 260 to 460. Another window size would need its own boxes and counts.
INSTANTIATE_TEST_SUITE_P(Window, StadiumInWindow, ::testing::Values(WindowTesting::WindowSize{1280, 720}), WindowTesting::SizeName);

} // namespace
