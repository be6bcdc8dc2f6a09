/*
 * Builds the template for a score text that floats in the world: a root panel that carries the
 * canvas, the animator and the DiegeticScoreText component, with one label filling it. The label
 * and the animator are made first because SetElements takes pointers to both.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Canvas.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/hud/templates/HudBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

// A small world-space canvas, 3 by 1 units, holding one large centred text; hang it about two
// units above a player's feet.
Engine::SceneObject& HudBuilders::DiegeticScoreText(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& root = Panel(scene, "DiegeticScoreText", nullptr, Placement::Centred({0, 0}, {300, 100}));
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    // The panel is laid out at 300 by 100 so that the 72 point text has room; 300 * 0.01 and 100 *
    // 0.01 give the 3 by 1 units.
    root.GetTransform().SetLocalScale(glm::vec3(0.01f));
    Engine::Text& text = Label(scene, "Text", &root.GetTransform(), Placement::Fill(), "", 72);
    // A score wider than the panel runs past its sides instead of wrapping.
    text.SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Overflow);
    auto* animator = root.AddComponent<Engine::Animator>(
        scene.Service<Engine::ResourceStore>().Load<Engine::AnimatorController>(Project::DiegeticScoreText::ControllerPath));
    root.AddComponent<Project::DiegeticScoreText>()->SetElements(&text, animator);
    return root;
}

} // namespace Zorvex::Project
