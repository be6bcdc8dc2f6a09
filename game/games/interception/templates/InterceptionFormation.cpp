/*
 * Builds the interception scene from a layout: it starts a formation around the logic, lists a
 * role for each figure, and has the figures placed from that list. Each role carries a callback
 * that stores its figure in the logic, its formation handler or both. Facing, position markers,
 * the camera's snap point and the ball follow, and the last steps rely on the references filled in
 * before them.
 */
#include "game/games/interception/templates/InterceptionFormation.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/core/players/templates/Formation.h"
#include "game/games/interception/InterceptionLogic.h"

#include <string>
#include <vector>

namespace Zorvex::Project::Templates {

namespace {

// Indexed together with the layout's markers and the handler's markers, so all three must keep the
// same order: index 5 is CornerbackLeft, at (-15, 0, 12) by default.
constexpr const char* MarkerNames[InterceptionFormationHandler::DefensivePositionCount] = {
    "LinebackerFarLeft", "LinebackerLeft",   "LinebackerCentre", "LinebackerRight", "LinebackerFarRight", "CornerbackLeft",
    "CornerbackRight",   "ScrimmageFarLeft", "ScrimmageLeft",    "ScrimmageCentre", "ScrimmageRight",     "ScrimmageFarRight"};

} // namespace

Engine::SceneObject& BuildInterceptionFormation(Engine::Scene& scene) {
    return BuildInterceptionFormation(scene, InterceptionFormationLayout{});
}

Engine::SceneObject& BuildInterceptionFormation(Engine::Scene& scene, const InterceptionFormationLayout& layout) {
    using Role = FormationRole<InterceptionLogic>;
    // The player defends: his team is the defence (Home), the opponent's the offence.
    constexpr auto Defence = Character::PlayerTeam::Home;
    constexpr auto Offence = Character::PlayerTeam::Visitor;
    InterceptionLogic& logic = StartFormation<InterceptionLogic>(scene, "InterceptionFormation");

    std::vector<Role> roles;
    using Lineman = Engine::Ref<Player> InterceptionFormationHandler::*;
    // Pointers to the handler's fields, in the order of the names below and of the layout's
    // linemen. Index 1 puts "OffenseLeft" at x = -3 and stores him in _offenseLeft. The callback
    // captures the pointer by value, so it doesn't depend on the loop index later.
    constexpr Lineman linemen[] = {&InterceptionFormationHandler::_offenseFarLeft, &InterceptionFormationHandler::_offenseLeft,
                                   &InterceptionFormationHandler::_offenseRight, &InterceptionFormationHandler::_offenseFarRight};
    constexpr const char* linemanNames[] = {"OffenseFarLeft", "OffenseLeft", "OffenseRight", "OffenseFarRight"};
    for (size_t i = 0; i < layout.linemen.size(); ++i)
        roles.push_back(Role::Of<Blocker>(linemanNames[i], layout.linemen[i], Offence,
                                          [slot = linemen[i]](InterceptionLogic& l, Blocker& b) { l._formationHandler.*slot = &b; }));
    roles.push_back(Role::Of<Quarterback>("Quarterback", layout.quarterback, Offence, [](InterceptionLogic& l, Quarterback& qb) {
        l._quarterBack = &qb;
        l._formationHandler._quarterback = &qb;
    }));
    roles.push_back(Role::Of<Receiver>("LeftReceiver", layout.leftReceiver, Offence,
                                       [](InterceptionLogic& l, Receiver& r) { l._formationHandler._offenseLeftReceiver = &r; }));
    // Only the right receiver is also stored in the logic, as the target of its pass; the left one
    // is known to the handler alone.
    roles.push_back(Role::Of<Receiver>("RightReceiver", layout.rightReceiver, Offence, [](InterceptionLogic& l, Receiver& r) {
        l._receiver = &r;
        l._formationHandler._offenseRightReceiver = &r;
    }));
    // Names count from 1, so the default layout gives Defender1 to Defender6. Each callback
    // appends to the handler's list rather than filling a fixed slot, so the number of defenders
    // follows the layout.
    for (size_t i = 0; i < layout.defenders.size(); ++i)
        roles.push_back(Role::Of<Player>("Defender" + std::to_string(i + 1), layout.defenders[i], Defence,
                                         [](InterceptionLogic& l, Player& d) { l._formationHandler._defense.emplace_back(&d); }));
    roles.push_back(Role::Of<Cornerback>("Cornerback", layout.cornerback, Defence, [](InterceptionLogic& l, Cornerback& c) {
        l._cornerBack = &c;
        l._formationHandler._cornerBack = &c;
    }));
    PlaceFigures<InterceptionLogic>(scene, logic, roles);
    // Here the offence (the visitors) attacks +z and the player's defence faces it.
    for (const Engine::Ref<Player>& ref : logic.Players())
        if (Player* player = ref.Get())
            player->GetTransform().SetLocalRotation(
                Engine::Math::Euler({0.0f, player->teamAffiliation == Offence ? 0.0f : 180.0f, 0.0f}));

    // The markers hang under the logic's transform, which makes their layout positions relative to
    // the line of scrimmage.
    Engine::SceneObject& markers = scene.CreateObject("PositionMarkers", &logic.GetTransform());
    for (size_t i = 0; i < layout.markers.size(); ++i) {
        Engine::SceneObject& marker = scene.CreateObject(MarkerNames[i], &markers.GetTransform());
        marker.GetTransform().SetLocalPosition(layout.markers[i]);
        logic._formationHandler.markers[i] = &marker;
    }
    // The pass comes down far from the line: from beside the line the ball would be a speck.
    Engine::SceneObject& snap = scene.CreateObject("CameraSnapPoint", &logic._cornerBack->GetTransform());
    // Local to the cornerback, so the point travels with him, by default 4 units above his origin.
    // His reference is used unchecked here, so his role must have been placed first.
    snap.GetTransform().SetLocalPosition(layout.cameraSnapPoint);
    logic._camSnapPoint = &snap.GetTransform();
    PlaceBall(scene, logic, layout.ball);
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project::Templates
