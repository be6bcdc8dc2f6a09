/*
 * Builds the charging defender from the shared player figure, makes him a visitor and hangs over
 * him a hidden marker that he gets a pointer to, so that he can show it himself later.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "game/core/players/templates/Player.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardOpponent.h"
#include "game/weekly/runningbackbodyguard/templates/RunningbackBodyguardTemplates.h"

namespace Zorvex::Project {

Engine::SceneObject& RunningbackBodyguardTemplates::BuildOpponent(Engine::Scene& scene) {
    auto& opponent = Templates::BuildPlayerFigure<RunningbackBodyguardOpponent>(scene, "RunningbackBodyguardOpponent");
    opponent.teamAffiliation = Character::PlayerTeam::Visitor;
    // A red "!" over his helmet, turned to the camera while he is in reach.
    Engine::SceneObject& marker = scene.CreateObject("InReachMarker", &opponent.GetTransform());
    // Relative to the defender, so it stays 3 above his origin wherever he runs.
    marker.GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    auto* sprite = marker.AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(scene.Service<Engine::ResourceStore>().Load<Engine::Sprite>(AssetPaths::Game::RunningbackBodyguard::InReachMarker));
    // The marker starts off, so a new defender doesn't show the sign before anything has found him
    // in reach.
    marker.SetActive(false);
    opponent.SetIndicator(&marker);
    return opponent.GetSceneObject();
}

} // namespace Zorvex::Project
