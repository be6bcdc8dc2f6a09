#include "game/weekly/giantknockdown/GiantKnockdownPlayer.h"
#include "game/weekly/giantknockdown/GiantKnockdownPlayerController.h"
#include "game/weekly/giantknockdown/templates/GiantKnockdownTemplates.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/players/templates/Player.h"

namespace Zorvex::Project {

Engine::SceneObject& GiantKnockdownTemplates::BuildGiant(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("Giant");
    // Facing the kicker down the field; the controller grows the whole giant from nothing.
    root.GetTransform().SetRotation(Engine::Math::Euler({0.0f, 180.0f, 0.0f}));
    auto& figure = Templates::BuildPlayerFigure<GiantKnockdownPlayer>(scene, "GiantFigure", &root.GetTransform());
    figure.teamAffiliation = Character::PlayerTeam::Visitor;
    // Every kick peaks 20 up over its giant: the body reaches a little above a grown giant's helmet
    // and wider than his shoulders, so a kick aimed at him does not skim over his head.
    if (auto* body = figure.GetSceneObject().GetComponentInChildren<Engine::CapsuleCollider>(true)) {
        body->SetRadius(0.6f);
        body->SetHeight(2.5f);
        body->SetCenter({0.0f, 1.25f, 0.0f});
    }
    root.AddComponent<GiantKnockdownPlayerController>();
    return root;
}

} // namespace Zorvex::Project
