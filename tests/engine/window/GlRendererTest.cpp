/*
 * Renders one small scene through the OpenGL renderer in a hidden window and judges the result by
 * colour. The fixture's setup builds the scene, and each test steps it so that components update
 * before anything is drawn. Three tests then read pixels back, from a screen capture or from a
 * render texture, at places found by projecting known world points through the same camera. The
 * remaining test draws frames directly on the renderer and watches the allocation counter instead.
 * Positions, sizes and colours in the setup are therefore tied to the numbers in the checks, and
 * moving an object means moving its probe point too.
 */
#include "bench/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LightningBeam.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/WindowService.h"
#include "tests/engine/window/WindowTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

using namespace Engine;
using WindowTesting::Distance;
using WindowTesting::PixelsUnlike;

namespace {

// The 4:3 shape is repeated by the 160 by 120 render texture further down, so the view has the
// same proportions in both.
constexpr int Width = 640, Height = 480;
// Every component stays well apart from the scene's reds, yellows and whites, because tests use
// this colour to tell background from drawn pixels. As bytes it is about (51, 77, 153), and the
// checks allow a distance of 2.
const Color Sky(0.2f, 0.3f, 0.6f, 1.0f);

// A lit box on a checkered plane, a burst of particles, a line and a world-space label, seen by
// one camera, in a hidden window.
class SceneInWindow : public ::testing::Test {
protected:
    // The order matters at the start: the window must exist before the service that takes it over,
    // and the skip comes before any object is made, so the pointers below stay null in a skipped
    // test. A skip or a failed assertion here also keeps the test body from running.
    void SetUp() override {
        auto window = WindowTesting::OpenHiddenWindow(Width, Height);
        if (!window) GTEST_SKIP() << "no display and no offscreen GL context: nothing to draw on";
        Scene& s = scene.GetScene();
        service = &s.SetService(std::make_unique<WindowService>(s, std::move(window)));
        // Proves that the scene's screen size now comes from the window. The projected probe
        // points would miss their pixels if the two disagreed.
        ASSERT_EQ(s.Service<Screen>().Width(), Width);

        SceneObject& eye = s.CreateObject("Camera");
        eye.SetTag("MainCamera");
        camera = eye.AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Sky);
        eye.GetTransform().SetPosition({0, 4, -8});
        // Aims at the middle of the box, so the box lands in the centre of the view. The render
        // texture test relies on this when it reads the centre pixel.
        eye.GetTransform().LookAt(glm::vec3(0, 0.5f, 0));

        auto checker = std::make_shared<Texture2D>(2, 2, "Checker");
        checker->SetPixel32(0, 0, Color32(240, 240, 240));
        checker->SetPixel32(1, 1, Color32(240, 240, 240));
        checker->SetPixel32(1, 0, Color32(20, 120, 20));
        checker->SetPixel32(0, 1, Color32(20, 120, 20));
        checker->Apply();
        auto ground = std::make_shared<Material>("Ground");
        ground->SetColor(Material::MAIN_COLOR, Color::White());
        ground->SetMainTexture(checker);
        // Four repeats over a plane 20 units wide make one repeat 5 units and one of its two cells
        // 2.5 units. The plane check steps by exactly that distance to land on the other colour.
        ground->SetTextureScale(Material::MAIN_TEXTURE, {4, 4});
        SceneObject& plane = s.CreateObject("Plane");
        auto* planeRenderer = plane.AddComponent<MeshRenderer>();
        planeRenderer->SetSharedMesh(MeshPrimitives::Plane(20, 20));
        planeRenderer->SetSharedMaterial(ground);

        box = s.CreateObject("Box").AddComponent<MeshRenderer>();
        box->SetSharedMesh(MeshPrimitives::Box());
        box->SetSharedMaterial(std::make_shared<Material>("Red"));
        box->GetMaterial()->SetColor(Material::MAIN_COLOR, Color(0.9f, 0.1f, 0.1f, 1.0f));
        // Raising the unit box by half its height rests it on the plane: its top is at y = 1 and
        // the face towards the camera at z = -0.5, which are the two points the lighting check
        // reads.
        box->GetTransform().SetPosition({0, 0.5f, 0});

        SceneObject& burst = s.CreateObject("Burst");
        burst.GetTransform().SetPosition({-3.5f, 2.5f, 0});
        particles = burst.AddComponent<ParticleSystem>();
        particles->startColor = Color(1.0f, 0.9f, 0.1f, 1.0f);
        particles->startSize = 0.5f;
        particles->startSpeed = 1.0f;
        particles->shapeRadius = 0.2f;
        // Three seconds outlast the short runs of these tests, so early particles are still alive
        // when the picture is taken.
        particles->startLifetime = 3.0f;
        particles->rateOverTime = ParticleCurve(200.0f);

        line = s.CreateObject("Line").AddComponent<LineRenderer>();
        line->SetPositionCount(2);
        // The ends average to (3, 1.525, -2), the point where the cyan check looks.
        line->SetPosition(0, {2.0f, 0.05f, -2.0f});
        line->SetPosition(1, {4.0f, 3.0f, -2.0f});
        line->SetWidth(0.25f);
        line->SetColor(Color(0.1f, 0.9f, 0.9f, 1.0f));

        auto* beam = s.CreateObject("Beam").AddComponent<LightningBeam>();
        // Halfway between the ends is (-2.5, 4.2, 2). That height keeps the middle of the beam in
        // front of sky rather than ground.
        beam->startPoint = {-4.0f, 4.2f, 2.0f};
        beam->endPoint = {-1.0f, 4.2f, 2.0f};
        beam->amplitude = 0.0f;  // straight, so its middle is known
        beam->width = 0.3f;
        beam->color = Color(1.0f, 0.5f, 0.0f, 1.0f);

        auto magenta = std::make_shared<Texture2D>(50, 50, "Magenta");
        // Filling every texel with one colour means the sprite check needs no exact texel, only a
        // point inside the sprite.
        for (Color32& p : magenta->RawPixels()) p = Color32(230, 20, 230);
        magenta->Apply();
        auto* sign = s.CreateObject("Sign").AddComponent<SpriteRenderer>();
        sign->SetSprite(Sprite::CreateWhole(magenta));
        sign->GetTransform().SetPosition({-1.5f, 1.2f, -2.5f});

        SceneObject& board = s.CreateObject<RectTransform>("Board");
        board.AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        auto& boardRect = static_cast<RectTransform&>(board.GetTransform());
        // At a scale of 0.01 the 400 by 100 board becomes 4 by 1 world units. Around its centre
        // (0, 2.6, 0) it covers x from -2 to 2 and y from 2.1 to 3.1, the rectangle searched for
        // glyph pixels.
        boardRect.SetSizeDelta({400, 100});
        boardRect.SetLocalScale(glm::vec3(0.01f));
        boardRect.SetPosition({0, 2.6f, 0});
        SceneObject& label = s.CreateObject<RectTransform>("Label", &board.GetTransform());
        auto& labelRect = static_cast<RectTransform&>(label.GetTransform());
        // Anchors on opposite corners with a zero size delta make the label exactly as large as
        // its board, so centred text sits in the middle of it.
        labelRect.SetAnchors({0, 0}, {1, 1});
        labelRect.SetSizeDelta({0, 0});
        text = label.AddComponent<Text>();
        text->SetText("GOAL");
        text->SetFontSize(80);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color::White());
    }

    // Projects a world point and reads the pixel it falls in, dropping the fraction. There is no
    // bounds check, so the point has to lie inside the camera's view.
    Color32 At(const Texture2D& frame, const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return frame.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    TestSupport::TestScene scene;
    // The pointers from here on are borrowed from objects that live in the scene above, so they
    // must not be deleted here or used after it is gone.
    WindowService* service = nullptr;
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
    ParticleSystem* particles = nullptr;
    LineRenderer* line = nullptr;
    Text* text = nullptr;
};

TEST_F(SceneInWindow, DrawsTheLitBoxTheTexturedPlaneTheParticlesTheLineTheBeamTheSpriteAndWorldText) {
    Scene& s = scene.GetScene();
    for (int i = 0; i < 30; ++i) s.Step();
    // At 200 particles a second, more than 50 takes over a quarter of a second of emission, so
    // this also shows that the steps advanced time.
    ASSERT_GT(particles->ParticleCount(), 50);
    const auto frame = s.Service<ScreenCapture>().CaptureNow();
    ASSERT_EQ(frame->Width(), Width);
    WindowTesting::KeepForLooking(*frame, "scene-3d");

    // The sky where nothing is.
    EXPECT_LE(Distance(frame->GetPixel32(5, Height - 5), Color32::From(Sky)), 2);
    // The box: red, lit (the top brighter than the side facing away from the light's ambient-only side).
    const Color32 front = At(*frame, {0, 0.5f, -0.5f});
    // Lighting changes the brightness of the red, so the limits are loose: clearly red, with
    // little green, rather than an exact colour.
    EXPECT_GT(front.r, 90);
    EXPECT_LT(front.g, 60);
    const Color32 top = At(*frame, {0, 1.0f, 0.1f});
    EXPECT_GT(top.r, front.r) << "the light comes from above";
    // The plane's checker, scaled four times: neighbouring cells differ, each is one of the two colours.
    const Color32 a = At(*frame, {-4.25f, 0, -4.25f}), b = At(*frame, {-4.25f + 2.5f, 0, -4.25f});
    EXPECT_GT(Distance(a, b), 60) << "the plane shows its texture";
    // The particles: yellow around the burst.
    const glm::vec3 burst = camera->WorldToScreenPoint({-3.5f, 2.5f, 0});
    int yellow = 0;
    for (int y = -30; y <= 30; ++y)
        for (int x = -30; x <= 30; ++x) {
            // The search covers 61 by 61 pixels around the emitter, since single particles move at
            // random and no one pixel can be relied on.
            const Color32 c = frame->GetPixel32(static_cast<int>(burst.x) + x, static_cast<int>(burst.y) + y);
            if (c.r > 150 && c.g > 130 && c.b < 120) ++yellow;
        }
    EXPECT_GT(yellow, 100);
    // The line's middle, cyan.
    const Color32 mid = At(*frame, {3.0f, 1.525f, -2.0f});
    EXPECT_GT(mid.g, 150);
    EXPECT_GT(mid.b, 150);
    EXPECT_LT(mid.r, 90);
    // The lightning beam's middle, in its colour over the sky.
    EXPECT_LE(Distance(At(*frame, {-2.5f, 4.2f, 2.0f}), Color32(255, 128, 0)), 30);
    // The sprite, in its own colour, unlit.
    EXPECT_LE(Distance(At(*frame, {-1.5f, 1.2f, -2.5f}), Color32(230, 20, 230)), 6);
    // The label: white glyph pixels over the sky in its rectangle.
    const glm::vec3 lo = camera->WorldToScreenPoint({-2.0f, 2.1f, 0}), hi = camera->WorldToScreenPoint({2.0f, 3.1f, 0});
    // A pixel counts when it differs from the sky by the given margin of 100. That drops faint
    // glyph edges and leaves the solid parts of the letters.
    const int white = PixelsUnlike(*frame, static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x),
                                   static_cast<int>(hi.y), Color32::From(Sky), 100);
    EXPECT_GT(white, 200) << "the world-space text is drawn";
    EXPECT_GT(service->Renderer().LastFrame().drawCalls, 3);
}

TEST_F(SceneInWindow, ASteadyFrameDrawsWithoutAllocating) {
    if (!AllocationCounter::Counted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    Scene& s = scene.GetScene();
    // Screen-space UI too: a panel, a masked image and a coloured label.
    SceneObject& canvas = s.CreateObject<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    SceneObject& panel = s.CreateObject<RectTransform>("Panel", &canvas.GetTransform());
    static_cast<RectTransform&>(panel.GetTransform()).SetSizeDelta({300, 120});
    panel.AddComponent<Image>()->SetColor(Color(0.1f, 0.1f, 0.1f, 0.8f));
    SceneObject& caption = s.CreateObject<RectTransform>("Caption", &panel.GetTransform());
    static_cast<RectTransform&>(caption.GetTransform()).SetSizeDelta({300, 120});
    caption.AddComponent<Text>()->SetText("Score <color=yellow>42</color>");
    for (int i = 0; i < 10; ++i) s.Step();
    GlRenderer& renderer = service->Renderer();
    // One frame is drawn before counting starts, so that buffers which grow on first use have
    // reached their size and only repeated work is measured.
    renderer.DrawFrame(Width, Height);
    const uint64_t before = AllocationCounter::Count();
    for (int i = 0; i < 5; ++i) renderer.DrawFrame(Width, Height);
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    // Without these two checks, a renderer that drew no interface and no particles would also pass
    // for allocating nothing.
    EXPECT_GT(renderer.LastFrame().uiItems, 1);
    EXPECT_GT(renderer.LastFrame().particles, 0);
}

TEST_F(SceneInWindow, ACullingMaskAndAViewportLimitWhatACameraDraws) {
    Scene& s = scene.GetScene();
    box->GetSceneObject().SetLayer(5);
    // Clears only bit 5, the layer just given to the box, so everything on other layers is still
    // drawn.
    camera->SetCullingMask(~(1u << 5));
    // Starts halfway across and is half as wide: of 640 columns, the camera covers 320 to 639.
    // Column 10 is outside it and must stay black.
    camera->SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    s.Step();
    const auto frame = s.Service<ScreenCapture>().CaptureNow();
    // Left half: no camera draws there.
    EXPECT_EQ(frame->GetPixel32(10, Height / 2), Color32(0, 0, 0, 255));
    // The box is culled: its place shows the ground behind it, not red.
    const Color32 where = At(*frame, {0, 0.5f, -0.5f});
    EXPECT_FALSE(where.r > 150 && where.g < 60) << "culled box still drawn";
}

TEST_F(SceneInWindow, ACameraDrawsIntoItsRenderTextureAndTransparencyBlendsBackToFront) {
    Scene& s = scene.GetScene();
    // A half-transparent blue box in front of the red one.
    auto* glass = s.CreateObject("Glass").AddComponent<MeshRenderer>();
    glass->SetSharedMesh(MeshPrimitives::Box({1.5f, 1.5f, 0.1f}));
    glass->SetSharedMaterial(std::make_shared<Material>("Glass"));
    glass->GetMaterial()->SetColor(Material::MAIN_COLOR, Color(0.1f, 0.1f, 1.0f, 0.5f));
    // The pane stands between the camera at z = -8 and the box's front face at z = -0.5, so it has
    // to be blended after the box.
    glass->GetTransform().SetPosition({0, 0.5f, -1.5f});
    auto target = std::make_shared<RenderTexture>(160, 120, 24, "View");
    camera->SetTargetTexture(target);
    s.Step();
    // Before lighting, half of the pane over the box gives red 0.5 * 0.1 + 0.5 * 0.9 = 0.5 and
    // blue 0.5 * 1.0 + 0.5 * 0.1 = 0.55. If the pane were drawn first and hid the box by depth,
    // the red would be missing.
    const Color32 centre = target->Pixels().GetPixel32(80, 60);
    camera->SetTargetTexture(nullptr);
    // Red behind blue at half: both show.
    EXPECT_GT(centre.r, 40);
    EXPECT_GT(centre.b, 80);
    EXPECT_LE(Distance(target->Pixels().GetPixel32(2, 117), Color32::From(Sky)), 2);
}

} // namespace
