/*
 * Checks that changing a material property through one renderer affects that renderer's materials
 * and nothing else. Two renderers share the Body material, so a change written to the shared
 * object would show up on the other one. A null renderer must be accepted and ignored.
 */
#include "framework/utils/MaterialUtils.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Zorvex::Tandrel;
using Engine::Color;

namespace {

// Gives mine two materials and other just the first of them. The overlap on body is what lets the
// tests see a change leaking out.
class MaterialUtilsTest : public ::testing::Test {
protected:
    MaterialUtilsTest() {
        body->SetColor("_Color", Color::White());
        body->SetFloat("_Glow", 0.0f);
        trim->SetColor("_Color", Color::White());
        mine->SetSharedMaterials({body, trim});
        other->SetSharedMaterials({body});
    }

    // Members are initialised in the order they are declared, and the renderers are created from
    // the scene, so the scene has to stay above them.
    Engine::Scene scene;
    std::shared_ptr<Engine::Material> body = std::make_shared<Engine::Material>("Body");
    std::shared_ptr<Engine::Material> trim = std::make_shared<Engine::Material>("Trim");
    Engine::Renderer* mine = scene.CreateObject("Avatar").AddComponent<Engine::Renderer>();
    Engine::Renderer* other = scene.CreateObject("Other").AddComponent<Engine::Renderer>();
};

} // namespace

TEST_F(MaterialUtilsTest, ChangesEveryMaterialOfThisRendererOnly) {
    const Color red(1.0f, 0.0f, 0.0f);
    MaterialUtils::SetMaterialColor(mine, "_Color", red);
    MaterialUtils::SetMaterialFloat(mine, "_Glow", 0.75f);
    MaterialUtils::SetMaterialRenderQueue(mine, Engine::Material::RENDER_QUEUE_TRANSPARENT);

    for (const auto& m : mine->GetSharedMaterials()) {
        EXPECT_EQ(m->GetColor("_Color"), red) << m->Name();
        EXPECT_EQ(m->RenderQueue(), Engine::Material::RENDER_QUEUE_TRANSPARENT) << m->Name();
    }
    // Only the first material is checked, as _Glow was set up on body and not on trim.
    EXPECT_FLOAT_EQ(mine->GetSharedMaterials()[0]->GetFloat("_Glow"), 0.75f);

    // The original body keeps its starting values, so the changes above must have landed on
    // separate materials that mine now holds.
    EXPECT_EQ(body->GetColor("_Color"), Color::White());
    EXPECT_FLOAT_EQ(body->GetFloat("_Glow"), 0.0f);
    EXPECT_EQ(body->RenderQueue(), Engine::Material::RENDER_QUEUE_GEOMETRY);
    EXPECT_EQ(other->GetSharedMaterial(), body);
}

TEST_F(MaterialUtilsTest, MissingRendererDoesNothing) {
    MaterialUtils::SetMaterialColor(nullptr, "_Color", Color::Black());
    MaterialUtils::SetMaterialFloat(nullptr, "_Glow", 1.0f);
    MaterialUtils::SetMaterialRenderQueue(nullptr, 1);
    EXPECT_EQ(body->GetColor("_Color"), Color::White());
}
