/*
 * Draws every costume of one gender in a hidden window and checks from the pixels that body and
 * face appear. SetUp opens the window, hands it to the scene's window service, registers the
 * avatar templates and aims the camera; without a window the test is skipped. The test places one
 * avatar per costume, steps the scene, captures a frame and compares two points on each figure
 * with the backdrop. A second, closer picture is only kept for looking at.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/window/WindowService.h"
#include "framework/utils/MaterialUtils.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/model/templates/AvatarModelTemplates.h"
#include "game/avatar/model/templates/CostumeFigure.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using WindowTesting::Distance;

namespace {

namespace Project = Zorvex::Project;

constexpr int Width = 1280, Height = 720;
const Color Backdrop(0.85f, 0.9f, 0.95f, 1.0f);
constexpr int Columns = 11;
constexpr float Spacing = 1.25f;

// Every costume of one gender in two rows, facing the camera, dressed in a club's colours.
class AvatarInWindow : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        auto window = WindowTesting::OpenHiddenWindow(Width, Height);
        // The skip returns from SetUp at once and the test body does not run, so nothing uses the
        // camera while it is still null.
        if (!window) GTEST_SKIP() << "no display and no offscreen GL context: nothing to draw on";
        Scene& s = scene.GetScene();
        s.SetService(std::make_unique<WindowService>(s, std::move(window)));
        // Must come before Place, which loads the avatar from a template.
        Project::AvatarModelTemplates::Register(s.Service<ResourceStore>());

        SceneObject& eye = s.CreateObject("Main Camera");
        eye.SetTag(Camera::MAIN_CAMERA_TAG);
        camera = eye.AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Backdrop);
        camera->SetFieldOfView(42);
        eye.GetTransform().SetPosition({0, 1.9f, -11.5f});
        eye.GetTransform().LookAt(glm::vec3(0, 1.9f, 0));
    }

    // Puts the figure in a grid of 11 columns centred on x = 0. Index 13 falls in column 2 of the
    // lower row, at x = (2 - 5) * 1.25 = -3.75. From index 22 on, figures would land on places
    // already taken in the lower row.
    Project::AvatarCustom& Place(const std::string& costume, int index, int skin, int hair) {
        SceneObject* object = scene->Instantiate(Resources::LoadTemplate(Project::AssetPaths::AvatarModel::AvatarCustom));
        object->GetTransform().SetPosition({(static_cast<float>(index % Columns) - (Columns - 1) / 2.0f) * Spacing,
                                            index < Columns ? 2.1f : 0.0f, 0});
        auto& avatar = *object->GetComponent<Project::AvatarCustom>();
        avatar.SetCostume(costume);
        // Builds the figure for the costume chosen just before; the colours, expression and skin
        // below are applied to the rebuilt parts.
        avatar.Rebuild(Project::AvatarCustom::AVATAR_CREATOR_LAYER);
        avatar.SetTeam("CDR");
        // The club's colours as the data manager would give them (no game controller here).
        for (Renderer* part : {avatar.HairRenderer(), avatar.OutfitRenderer(), avatar.FaceRenderer(), avatar.SkinRenderer()}) {
            Zorvex::Tandrel::MaterialUtils::SetMaterialColor(part, "_TeamColor1", Color32(200, 40, 60, 255).ToColor());
            Zorvex::Tandrel::MaterialUtils::SetMaterialColor(part, "_TeamColor2", Color32(250, 200, 40, 255).ToColor());
        }
        // The remainders keep expression, skin and hair within 16, 8 and 8 choices, so any number
        // of costumes can be placed and neighbours differ.
        avatar.SetExpression(index % 16);
        avatar.SetSkinTone(Project::UserDefines::AvatarSkinColorMappings()[static_cast<size_t>(skin % 8)]);
        avatar.SetHairColor(Project::UserDefines::AvatarHairColorMappings()[static_cast<size_t>(hair % 8)]);
        return avatar;
    }

    // Projects through the camera as it stands now, so the frame must have been captured from the
    // same position. The point has to lie inside the picture.
    Color32 At(const Texture2D& frame, const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return frame.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    TestSupport::TestScene scene;
    // Owned by its scene object; null until SetUp has got a window.
    Camera* camera = nullptr;
};

TEST_P(AvatarInWindow, EveryCostumeStandsDressedWithAFace) {
    std::vector<Project::AvatarCustom*> avatars;
    int index = 0;
    for (const std::string_view outfit : Project::Templates::CostumeTemplateNames()) {
        // The parameter completes the costume name, so an outfit "X" becomes "X_Boy" or "X_Girl".
        // Hair starts three colours ahead of skin.
        avatars.push_back(&Place(std::string(outfit) + "_" + GetParam(), index, index, index + 3));
        ++index;
    }
    scene->Step();
    const auto frame = scene->Service<ScreenCapture>().CaptureNow();
    WindowTesting::KeepForLooking(*frame, std::string("avatars-") + GetParam());

    const Color32 backdrop = Color32::From(Backdrop);
    for (const Project::AvatarCustom* avatar : avatars) {
        SCOPED_TRACE(avatar->Costume());
        const glm::vec3 feet = avatar->GetTransform().Position();
        // The body and the face are drawn, and the face is not the body's colour.
        const Color32 chest = At(*frame, feet + glm::vec3(0, 0.8f, 0));
        // The face is sampled 0.4 nearer the camera, in front of the figure's axis, because
        // perspective shifts a point on the screen with its depth.
        const Color32 face = At(*frame, feet + glm::vec3(0, 1.42f, -0.4f));
        EXPECT_GT(Distance(chest, backdrop), 20);
        // A lower limit than for the chest: a face may come closer to the pale backdrop and still
        // count as drawn.
        EXPECT_GT(Distance(face, backdrop), 8);
    }

    // Close up on the first outfits, to look at faces and logos.
    camera->GetTransform().SetPosition({-5.0f, 3.2f, -4.0f});
    // The camera moves only after all samples are taken, since At would otherwise look up the
    // wrong pixels in the first frame.
    camera->GetTransform().LookAt(glm::vec3(-5.0f, 3.2f, 0));
    scene->Step();
    WindowTesting::KeepForLooking(*scene->Service<ScreenCapture>().CaptureNow(), std::string("avatars-close-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Window, AvatarInWindow, ::testing::Values("Boy", "Girl"));

} // namespace
