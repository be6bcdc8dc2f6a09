#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LightningBeam.h"
#include "game/powers/templates/PowersTemplates.h"

namespace Zorvex::Project {

// The crackling beam between a barrier's two pylons; the barrier sets its ends.
Engine::SceneObject& PowersTemplates::BuildBarrierBeam(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("BarrierBeam");
    auto* beam = root.AddComponent<Engine::LightningBeam>();
    beam->amplitude = 0.6f;
    beam->width = 0.3f;
    beam->color = Engine::Color(0.55f, 0.8f, 1.0f, 1.0f);
    return root;
}

} // namespace Zorvex::Project
