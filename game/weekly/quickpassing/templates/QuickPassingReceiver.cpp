/*
 * Builds the receiver figure on the common player figure and adds what quick passing needs: a
 * diamond over the head, larger score text and a separate tap target. The parts hang under the
 * figure's root, so they move with him as he runs.
 */
#include "game/weekly/quickpassing/templates/QuickPassingReceiver.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/hud/DiegeticScoreText.h"
#include "game/core/players/templates/Player.h"
#include "game/weekly/quickpassing/QuickPassingReceiver.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace Zorvex::Project::Templates {

namespace {

// A gold diamond over the helmet: a cube stood on its point.
std::shared_ptr<Engine::Mesh> IndicatorMesh() {
    const glm::mat4 onItsPoint = glm::rotate(glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 0, 1)),
                                             glm::radians(35.26f), glm::vec3(1, 0, 0));
    return Engine::MeshPrimitives::Merge({{Engine::MeshPrimitives::Box(glm::vec3(0.42f)), onItsPoint}}, "PassIndicator");
}

} // namespace

Engine::SceneObject& BuildQuickPassingReceiver(Engine::Scene& scene) {
    QuickPassingReceiver& receiver = BuildPlayerFigure<QuickPassingReceiver>(scene, "QuickPassingReceiver");
    Engine::Transform& root = receiver.GetTransform();

    Engine::SceneObject& indicator = scene.CreateObject("PassIndicator", &root);
    indicator.GetTransform().SetLocalPosition({0.0f, 3.35f, 0.0f});
    auto* diamond = indicator.AddComponent<Engine::MeshRenderer>();
    diamond->SetSharedMesh(IndicatorMesh());
    auto gold = std::make_shared<Engine::Material>("PassIndicator", "Unlit/Color");
    gold->SetColor(Engine::Material::MAIN_COLOR, Engine::Color(1.0f, 0.82f, 0.1f, 1.0f));
    diamond->SetSharedMaterial(gold);
    // Starts hidden; EnableIndicator switches this object on and off through the reference stored
    // next.
    indicator.SetActive(false);
    receiver.SetPassIndicator(&indicator);

    // The receivers wait far down the field: their points must still read from there.
    if (DiegeticScoreText* text = receiver.ScoreText()) {
        // Climbs from the text to the ancestor directly under the root, so the whole branch is
        // scaled and not just the text object. The factor multiplies the scale already there: 0.5
        // would become 1.1.
        Engine::Transform* top = &text->GetTransform();
        while (top->Parent() && top->Parent() != &root) top = top->Parent();
        top->SetLocalScale(top->LocalScale() * 2.2f);
    }

    // Wider than the figure, so a child's tap near him counts.
    Engine::SceneObject& tap = scene.CreateObject("TapTarget", &root);
    // The layer sits on this child and leaves the rest of the figure on its own layers.
    tap.SetLayer(QuickPassingReceiver::Layer);
    auto* capsule = tap.AddComponent<Engine::CapsuleCollider>();
    // A radius of 0.9 makes the target 1.8 units wide.
    capsule->SetRadius(0.9f);
    capsule->SetHeight(2.8f);
    capsule->SetCenter({0.0f, 1.3f, 0.0f});
    // As a trigger it can be detected without physically pushing the ball or other figures.
    capsule->SetTrigger(true);
    return receiver.GetSceneObject();
}

} // namespace Zorvex::Project::Templates
