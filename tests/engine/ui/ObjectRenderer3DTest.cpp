#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

constexpr double FRAME = 1.0 / 60;
const Color BACKDROP(0.2f, 0.3f, 0.9f, 1.0f);

class ObjectRenderer3DTest : public ::testing::Test {
protected:
    ObjectRenderer3DTest() {
        figure = std::make_shared<Template>(Template{"3D/Figures/Figure", [this](Scene& s) -> SceneObject& {
                                                          ++built;
                                                          auto& root = s.CreateObject("Figure");
                                                          auto& body = s.CreateObject("Body");
                                                          body.GetTransform().SetParent(&root.GetTransform());
                                                          body.AddComponent<MeshRenderer>()->SetSharedMesh(
                                                              MeshPrimitives::Capsule());
                                                          return root;
                                                      }});
    }
    ObjectRenderer3D& Make() {
        auto& o = scene.CreateObject("FigureView");
        o.AddComponent<RawImage>();
        auto* r = o.AddComponent<ObjectRenderer3D>();
        r->SetEnabled(false);
        r->SetRenderSize(128, 256);
        r->SetBackgroundColor(BACKDROP);
        r->SetRenderLayer(9);
        r->TargetInstantiated += [this] { ++made; };
        r->SetTargetTemplate(figure);
        r->SetEnabled(true);
        return *r;
    }

    LogCapture log;
    Scene scene;
    TemplatePtr figure;
    int built = 0;
    int made = 0;
};

} // namespace

// Enabled: the target is made on its own layer, the made-event raised, and the drawing is there at
// once, at the render size, in the background colour, shown by the RawImage beside it.
TEST_F(ObjectRenderer3DTest, BuildsTheTargetAndDrawsAtTheRenderSize) {
    ObjectRenderer3D& r = Make();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(r.Target());
    EXPECT_EQ(r.Target()->Layer(), 9);
    EXPECT_EQ(r.Target()->GetTransform().GetChild(0)->GetSceneObject().Layer(), 9);
    ASSERT_TRUE(r.LastRender());
    EXPECT_EQ(r.LastRender()->Width(), 128);
    EXPECT_EQ(r.LastRender()->Height(), 256);
    EXPECT_EQ(r.LastRender()->GetPixel32(64, 128), Color32::From(BACKDROP));
    ASSERT_TRUE(r.LastRenderSprite());
    EXPECT_EQ(r.LastRenderSprite()->Texture(), r.LastRender());
    EXPECT_EQ(r.GetSceneObject().GetComponent<RawImage>()->GetTexture(), r.LastRender());
    // The stage camera sees the render layer alone and is not one of the scene's cameras.
    EXPECT_EQ(r.StageCamera()->CullingMask(), 1u << 9);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

// Without a size of its own it draws at the size its rectangle has on the screen, following it,
// so a view made before it was laid out (or stretched later) is neither squeezed nor blurred.
TEST_F(ObjectRenderer3DTest, WithoutASizeItFollowsItsRectangleOnTheScreen) {
    auto& canvasObject = scene.CreateObject<RectTransform>("Canvas");
    auto* canvas = canvasObject.AddComponent<Canvas>();
    canvas->SetScaleFactor(0.5f);
    auto& o = scene.CreateObject<RectTransform>("RoomView", &canvasObject.GetTransform());
    auto& rect = static_cast<RectTransform&>(o.GetTransform());
    rect.SetSizeDelta({0, 0});  // not laid out yet
    o.AddComponent<RawImage>();
    auto* r = o.AddComponent<ObjectRenderer3D>();
    r->SetTargetTemplate(figure);
    EXPECT_EQ(r->RenderSize(), glm::ivec2(512, 512));
    rect.SetSizeDelta({1600, 800});
    scene.Step();
    EXPECT_EQ(r->RenderSize(), glm::ivec2(800, 400)) << "its pixels on a screen at half scale";
    EXPECT_EQ(r->LastRender()->Width(), 800);
    EXPECT_EQ(r->LastRender()->Height(), 400);
    rect.SetSizeDelta({8000, 2000});
    scene.Step();
    EXPECT_EQ(r->RenderSize(), glm::ivec2(ObjectRenderer3D::MAX_AUTO_SIDE, ObjectRenderer3D::MAX_AUTO_SIDE / 4))
        << "at most the largest side, in its shape";
    r->SetRenderSize(64, 64);
    scene.Step();
    EXPECT_EQ(r->RenderSize(), glm::ivec2(64, 64)) << "a size set is kept";
}

TEST_F(ObjectRenderer3DTest, DrawsOnceUnlessConstantOrAsked) {
    ObjectRenderer3D& r = Make();
    const int first = r.RenderCount();
    scene.Step(FRAME);
    scene.Step(FRAME);
    EXPECT_EQ(r.RenderCount(), first);
    r.Redraw();
    scene.Step(FRAME);
    EXPECT_EQ(r.RenderCount(), first + 1);
    r.ForceRedraw();
    EXPECT_EQ(r.RenderCount(), first + 2);
    r.SetRenderConstantly(true);
    for (int i = 0; i < 3; ++i) scene.Step(FRAME);
    EXPECT_EQ(r.RenderCount(), first + 5);
    // Moving the target asks for a drawing too.
    r.SetRenderConstantly(false);
    r.SetTargetRotation({0, 180, 0});
    r.SetTargetOffset({0.5f, -1});
    scene.Step(FRAME);
    EXPECT_EQ(r.RenderCount(), first + 6);
    EXPECT_EQ(r.Target()->GetTransform().LocalPosition(), glm::vec3(0.5f, -1, 0));
    EXPECT_NEAR(r.Target()->GetTransform().LocalEulerAngles().y, 180, 1e-3f);
}

// Off and on again: a fresh target (made again, event again); destroyed: the stage and target go.
TEST_F(ObjectRenderer3DTest, SwitchingOffAndOnRebuildsAndDestroyCleansUp) {
    ObjectRenderer3D& r = Make();
    const Ref<SceneObject> firstTarget = r.Target();
    r.SetEnabled(false);
    EXPECT_FALSE(firstTarget->IsActiveInHierarchy());
    const int count = r.RenderCount();
    r.ForceRedraw();
    EXPECT_EQ(r.RenderCount(), count);  // nothing is drawn while off
    r.SetEnabled(true);
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(firstTarget);
    ASSERT_TRUE(r.Target());
    const Ref<SceneObject> target = r.Target();
    r.GetScene().Destroy(r.GetSceneObject());
    scene.Step(FRAME);
    EXPECT_FALSE(target);
}

// Released: the target and the drawing go and nothing is drawn, even when asked; switched off and
// on it builds and draws again.
TEST_F(ObjectRenderer3DTest, ReleaseLetsGoOfTheTargetAndTheDrawing) {
    ObjectRenderer3D& r = Make();
    const Ref<SceneObject> target = r.Target();
    ASSERT_TRUE(r.LastRender());
    r.Release();
    scene.Step(FRAME);
    EXPECT_FALSE(target);
    EXPECT_EQ(r.Target(), nullptr);
    EXPECT_EQ(r.LastRender(), nullptr);
    EXPECT_EQ(r.LastRenderSprite(), nullptr);
    EXPECT_EQ(r.GetComponent<RawImage>()->GetTexture(), nullptr);
    const int count = r.RenderCount();
    r.SetRenderConstantly(true);
    r.ForceRedraw();
    scene.Step(FRAME);
    EXPECT_EQ(r.RenderCount(), count);
    r.SetEnabled(false);
    r.SetEnabled(true);
    ASSERT_NE(r.Target(), nullptr);
    EXPECT_NE(r.LastRender(), nullptr);
    EXPECT_GT(r.RenderCount(), count);
}

// Screens are templates: a renderer made inside one builds its stage once the screen is wired.
TEST_F(ObjectRenderer3DTest, WorksInsideAnInstantiatedScreen) {
    const auto screen = std::make_shared<Template>(Template{"UI/Screens/Showcase", [this](Scene& s) -> SceneObject& {
                                                                auto& root = s.CreateObject("Showcase");
                                                                auto* r = root.AddComponent<ObjectRenderer3D>();
                                                                r->SetRenderSize(64, 32);
                                                                r->SetBackgroundColor(BACKDROP);
                                                                r->SetTargetTemplate(figure);
                                                                return root;
                                                            }});
    SceneObject* root = scene.Instantiate(screen);
    ASSERT_TRUE(root);
    auto* r = root->GetComponent<ObjectRenderer3D>();
    EXPECT_EQ(built, 1);
    ASSERT_TRUE(r->Target());
    ASSERT_TRUE(r->LastRender());
    EXPECT_EQ(r->LastRender()->Width(), 64);
    EXPECT_EQ(r->LastRender()->GetPixel32(10, 10), Color32::From(BACKDROP));
    scene.Step(FRAME);
    EXPECT_EQ(built, 1);
}
