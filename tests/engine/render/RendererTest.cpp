/*
 * Covers a renderer's materials, its world bounds and its visibility to a camera. Renderers start
 * out sharing the fixture's one jersey material; asking for a renderer's own material replaces the
 * shared one in that renderer with a copy, and later changes stay in the copy. Other tests use
 * materials without a renderer, to check stored properties, defaults and warnings. Results are
 * read straight after the setters, with no scene step in between.
 */
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

class RendererTest : public ::testing::Test {
protected:
    // jersey is created by its member initialiser, which runs before this body, so it can be used
    // here.
    RendererTest() {
        jersey->SetColor("_TeamColor1", Color(1, 0, 0));
        jersey->SetFloat("_UseLogoTexture", 0.0f);
        jersey->SetTexture("_LogoTex", nullptr);
    }
    Renderer& MakeRenderer(const char* name) {
        auto* r = scene.CreateObject(name).AddComponent<Renderer>();
        // All renderers made here get the same material object, not copies, so a change to jersey
        // reaches each of them until it has its own.
        r->SetSharedMaterial(jersey);
        return *r;
    }

    LogCapture capture;
    Scene scene;
    std::shared_ptr<Material> jersey = std::make_shared<Material>("Jersey");
};

} // namespace

TEST_F(RendererTest, MaterialCopiesArePerRenderer) {
    Renderer& a = MakeRenderer("a");
    Renderer& b = MakeRenderer("b");
    const std::shared_ptr<Material> own = a.GetMaterial();
    ASSERT_TRUE(own);
    EXPECT_NE(own, jersey);
    EXPECT_EQ(own->Name(), "Jersey (Instance)");
    EXPECT_EQ(a.GetMaterial(), own);        // made once
    EXPECT_EQ(a.GetSharedMaterial(), own);  // and now this renderer's material
    // Changing the copy must leave the shared material, and through it renderer b, red.
    own->SetColor("_TeamColor1", Color(0, 0, 1));
    EXPECT_EQ(jersey->GetColor("_TeamColor1"), Color(1, 0, 0));
    EXPECT_EQ(b.GetSharedMaterial(), jersey);
    // b makes its own copy from the untouched jersey, so it gets red and not a's blue.
    EXPECT_NE(b.GetMaterial(), own);
    EXPECT_EQ(b.GetMaterial()->GetColor("_TeamColor1"), Color(1, 0, 0));
    // Assigning a shared material gives up the copy, and the next GetMaterial() makes a new one.
    // own is still held here, so the new copy cannot have the same address by chance.
    a.SetSharedMaterial(jersey);
    EXPECT_FALSE(a.OwnsMaterial(0));
    EXPECT_NE(a.GetMaterial(), own);
}

TEST_F(RendererTest, EverySlotGetsItsOwnCopy) {
    auto helmet = std::make_shared<Material>("Helmet");
    auto* r = scene.CreateObject("figure").AddComponent<Renderer>();
    // An empty slot is allowed. It keeps its place in the list, is not copied and does not count
    // as owned.
    r->SetSharedMaterials({jersey, helmet, nullptr});
    const auto& own = r->GetMaterials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], jersey);
    EXPECT_NE(own[1], helmet);
    EXPECT_EQ(own[2], nullptr);
    EXPECT_TRUE(r->OwnsMaterial(0) && r->OwnsMaterial(1));
    EXPECT_FALSE(r->OwnsMaterial(2));
}

TEST_F(RendererTest, RendererWithoutMaterialSaysSo) {
    auto* r = scene.CreateObject("bare").AddComponent<Renderer>();
    EXPECT_EQ(r->GetMaterial(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no material"));
}

TEST_F(RendererTest, MaterialPropertiesKeepTheirValues) {
    auto logo = std::make_shared<Texture2D>(4, 4, "Logo");
    // A copy by value: what is set on m from here on must not show up in jersey.
    Material m = *jersey;
    m.SetTexture("_LogoTex", logo);
    // Setting an offset is enough to make the property exist, although its texture remains null.
    m.SetTextureOffset("_FaceTex", {0.25f, 0.5f});
    m.SetTextureScale("_FaceTex", {0.25f, 0.25f});
    m.SetRenderQueue(3000);
    EXPECT_TRUE(m.HasProperty("_FaceTex"));
    EXPECT_TRUE(m.HasProperty("_TeamColor1"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_EQ(m.GetTexture("_LogoTex"), logo);
    EXPECT_EQ(m.GetTexture("_FaceTex"), nullptr);
    EXPECT_EQ(m.GetTextureOffset("_FaceTex"), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(m.GetTextureScale("_FaceTex"), glm::vec2(0.25f));
    // A scale that was never set reads as 1, so the texture is not stretched.
    EXPECT_EQ(m.GetTextureScale("_LogoTex"), glm::vec2(1.0f));
    EXPECT_EQ(m.RenderQueue(), 3000);
    EXPECT_EQ(jersey->RenderQueue(), Material::RENDER_QUEUE_GEOMETRY);
    EXPECT_EQ(jersey->GetTexture("_LogoTex"), nullptr);  // the copy's texture is its own setting
}

TEST_F(RendererTest, MissingPropertiesAnswerDefaultsAndWarnOnce) {
    EXPECT_FLOAT_EQ(jersey->GetFloat("_Glow"), 0.0f);
    EXPECT_FLOAT_EQ(jersey->GetFloat("_Glow"), 0.0f);
    // The property exists but holds a float. Asking for it as a colour counts as missing: black
    // comes back and a warning is logged.
    EXPECT_EQ(jersey->GetColor("_UseLogoTexture"), Color::Black());  // a float, not a colour
    // Two reads of the same missing name give one warning, so code that reads it each frame does
    // not flood the log.
    EXPECT_EQ(capture.Count("'_Glow'"), 1);
    EXPECT_EQ(capture.Count("'_UseLogoTexture'"), 1);
    jersey->SetRenderQueue(-5);
    // The negative queue is refused and the earlier value stays.
    EXPECT_EQ(jersey->RenderQueue(), Material::RENDER_QUEUE_GEOMETRY);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "render queue -5"));
}

TEST_F(RendererTest, WorldBoundsEncloseTheTransformedLocalBounds) {
    Renderer& r = MakeRenderer("box");
    // The arguments are centre and full size, so the half sizes are 1, 1 and 2.
    r.SetLocalBounds(Bounds({0, 1, 0}, {2, 2, 4}));
    Transform& t = r.GetTransform();
    t.SetPosition({10, 0, 0});
    t.SetLocalScale({2, 1, 1});
    t.SetEulerAngles({0, 90, 0});  // local z becomes world x
    const Bounds world = r.WorldBounds();
    // The local centre (0, 1, 0) lies on the axis of rotation and y is not scaled, so only the
    // move changes it: (10, 1, 0).
    EXPECT_NEAR(world.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.center.y, 1.0f, 1e-4f);
    EXPECT_NEAR(world.extents.x, 2.0f, 1e-4f);  // local z half size 2
    EXPECT_NEAR(world.extents.y, 1.0f, 1e-4f);
    EXPECT_NEAR(world.extents.z, 2.0f, 1e-4f);  // local x half size 1, scaled by 2
}

TEST_F(RendererTest, VisibleToACameraOnlyOnItsLayersAndInItsView) {
    auto& camObject = scene.CreateObject("Camera");
    auto* camera = camObject.AddComponent<Camera>();
    Renderer& r = MakeRenderer("ball");
    r.SetLocalBounds(Bounds({0, 0, 0}, {1, 1, 1}));
    r.GetTransform().SetPosition({0, 0, 10});
    EXPECT_TRUE(r.IsVisibleTo(*camera));
    r.GetSceneObject().SetLayer(13);
    // The mask has one bit per layer. 1u holds layer 0 alone, so a renderer on layer 13 is left
    // out although it is in view.
    camera->SetCullingMask(1u);
    EXPECT_FALSE(r.IsVisibleTo(*camera));
    camera->SetCullingMask(1u << 13);
    // The mask now includes the layer, so the position behind the camera is the only reason left.
    r.GetTransform().SetPosition({0, 0, -10});
    EXPECT_FALSE(r.IsVisibleTo(*camera));
    r.GetTransform().SetPosition({0, 0, 10});
    r.SetEnabled(false);
    EXPECT_FALSE(r.IsVisibleTo(*camera));
}
