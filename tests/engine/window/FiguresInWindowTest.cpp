/*
 * Draws four player figures in a hidden window and reads single pixels of the frame to check their
 * jersey colours and their footing. The fixture builds its own small scene in place of the whole
 * game: window, camera, green plane, figures, then the jersey textures that give the expected
 * colours. The test projects points near each figure through that same camera to learn which pixel
 * to read. It also relies on the order in which the figures were made, two of one club followed by
 * two of the other.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/window/WindowService.h"
#include "game/core/players/Player.h"
#include "game/core/players/templates/Player.h"
#include "game/data/constants/UserDefines.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>

using namespace Engine;
using Zorvex::Project::Player;
using Zorvex::Project::UserDefines;

namespace {

constexpr int Width = 640, Height = 480;
const Color Sky(0.45f, 0.6f, 0.85f, 1.0f);
// Serves both as the plane's colour and as the colour expected in the picture. The plane's
// material is unlit, so lighting does not pull the two apart.
const Color32 Turf(40, 140, 50);

// Two figures of each of two clubs standing on a plain green field, seen from behind and above as
// the game's camera sees a play.
class FiguresInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto window = WindowTesting::OpenHiddenWindow(Width, Height);
        // Skipping here also keeps the test body from running, so the camera pointer is never used
        // while null.
        if (!window) GTEST_SKIP() << "no display and no offscreen GL context: nothing to draw on";
        Scene& s = scene.GetScene();
        s.SetService(std::make_unique<WindowService>(s, std::move(window)));
        SceneObject& eye = s.CreateObject("Camera");
        camera = eye.AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Sky);
        camera->SetFieldOfView(50);
        // The eye is at negative z and looks towards positive z, where the figures stand between z
        // 0 and 3.5.
        eye.GetTransform().SetPosition({0, 5, -9});
        eye.GetTransform().LookAt(glm::vec3(0, 1, 2));

        auto turf = std::make_shared<Material>("Turf", "Unlit/Color");
        turf->SetColor(Material::MAIN_COLOR, Color(Turf.r / 255.0f, Turf.g / 255.0f, Turf.b / 255.0f, 1));
        auto* ground = s.CreateObject("Field").AddComponent<MeshRenderer>();
        ground->SetSharedMesh(MeshPrimitives::Plane(40, 40));
        ground->SetSharedMaterial(turf);

        const std::string home(UserDefines::TeamAbbreviation(UserDefines::Team{4}));
        const std::string away(UserDefines::TeamAbbreviation(UserDefines::Team{20}));
        // The team is held by reference, so the two strings above must outlive this array.
        const struct {
            const std::string& team;
            glm::vec3 at;
            float facing;
        } cast[] = {{home, {-2.5f, 0, 0}, 0}, {home, {-0.8f, 0, 3}, 0}, {away, {1.2f, 0, 3.5f}, 180}, {away, {2.8f, 0, 0.5f}, 180}};
        // The order of the cast becomes the order of the figures list, which the test uses to tell
        // the clubs apart.
        for (const auto& c : cast) {
            Player& p = Zorvex::Project::Templates::BuildPlayerFigure<Player>(s, "Figure");
            p.GetTransform().SetPosition(c.at);
            p.GetTransform().SetRotation(glm::angleAxis(glm::radians(c.facing), glm::vec3(0, 1, 0)));
            p.SetupCharacter(c.team, true, false);
            figures.push_back(&p);
        }
        homeJersey = Resources::Load<Texture2D>("Teams/Players/img_dif_player_" + home);
        awayJersey = Resources::Load<Texture2D>("Teams/Players/img_dif_player_" + away);
    }

    // Fractions are cut off, so a point at 319.8 is read from column 319.
    glm::ivec2 Pixel(const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    // The scene owns the camera and the figures; the raw pointers below are good only as long as
    // it lives.
    TestSupport::TestScene scene;
    Camera* camera = nullptr;
    std::vector<Player*> figures;
    std::shared_ptr<Texture2D> homeJersey, awayJersey;
};

TEST_F(FiguresInWindow, FiguresStandOnTheFieldInTheirClubsColours) {
    scene.Step(2);
    const auto frame = scene->Service<ScreenCapture>().CaptureNow();
    ASSERT_TRUE(frame);
    WindowTesting::KeepForLooking(*frame, "figures-on-field");
    ASSERT_TRUE(homeJersey && awayJersey);
    // The jersey's plain colour is the texture's bottom-left corner of the torso region.
    const Color32 colours[] = {homeJersey->GetPixel32(8, 100), awayJersey->GetPixel32(8, 100)};
    for (size_t i = 0; i < figures.size(); ++i) {
        SCOPED_TRACE(i);
        // The offsets added to this position are along the world's axes and do not turn with the
        // figure, so positive x is the same side on screen for the club turned by 180 degrees.
        const glm::vec3 at = figures[i]->GetTransform().Position();
        // The chest beside the number shows the club's jersey colour (lit, so somewhat darker or
        // lighter).
        const glm::ivec2 chest = Pixel(at + glm::vec3(0.3f, 1.2f, 0));
        const Color32 seen = frame->GetPixel32(chest.x, chest.y);
        // Halving the index picks the club: figures 0 and 1 give colour 0, figures 2 and 3 give
        // colour 1.
        EXPECT_LT(WindowTesting::Distance(seen, colours[i / 2]), 110)
            << int(seen.r) << "," << int(seen.g) << "," << int(seen.b) << " vs " << int(colours[i / 2].r) << ","
            << int(colours[i / 2].g) << "," << int(colours[i / 2].b) << " at " << chest.x << "," << chest.y;
        // Feet on the turf: the figure covers the ground just above its soles, and the turf
        // shows a little in front of its feet.
        const glm::ivec2 ankle = Pixel(at + glm::vec3(0.17f, 0.08f, 0));
        EXPECT_GT(WindowTesting::Distance(frame->GetPixel32(ankle.x, ankle.y), Turf), 30);
        // At 0.9 along x the point is clear of the figure, so turf must show there, whereas the
        // ankle pixel must not look like turf.
        const glm::ivec2 beside = Pixel(at + glm::vec3(0.9f, 0.0f, 0));
        EXPECT_LT(WindowTesting::Distance(frame->GetPixel32(beside.x, beside.y), Turf), 40);
    }
}

} // namespace
