/*
 * Assembles the playable formation around one GiantKnockdownLogic: the kicker and holder, two
 * marker objects for the kick points, and the ball with its trigger and contact component. Each
 * piece is stored in the logic as it is made, so the ball's parts can be fetched back from it. The
 * logic's own scene object is returned as the template's root.
 */
#include "game/weekly/giantknockdown/GiantKnockdownBall.h"
#include "game/weekly/giantknockdown/GiantKnockdownLogic.h"
#include "game/weekly/giantknockdown/templates/GiantKnockdownTemplates.h"

#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/players/Kicker.h"
#include "game/core/players/templates/Formation.h"
#include "game/core/props/Ball.h"

#include <array>

namespace Zorvex::Project {

namespace {
// The ball on its tee in front of the kicker; the kicker stands at his kick point from the start, so
// his kick at GO is the first.
constexpr glm::vec3 BallSpot{0.0f, 0.25f, -1.5f};
// Beside and behind the ball: 1.2 to the left and 2.1 back, from -1.5 to -3.6 in z.
constexpr glm::vec3 KickerSpot{-1.2f, 0.0f, -3.6f};
constexpr glm::vec3 HolderSpot{0.9f, 0.0f, -1.2f};
// Big enough to follow in the air from the camera high behind the kicker.
constexpr float BallScale = 2.5f;
constexpr float BallReach = 0.6f;
} // namespace

Engine::SceneObject& GiantKnockdownTemplates::BuildFormation(Engine::Scene& scene) {
    using Role = Templates::FormationRole<GiantKnockdownLogic>;
    constexpr auto Home = Character::PlayerTeam::Home;
    auto& logic = Templates::StartFormation<GiantKnockdownLogic>(scene, "GiantKnockdownFormation");
    // Each role pairs a figure with a small function that stores it in the logic's matching field.
    const std::array<Role, 2> roles{
        Role::Of<Kicker>("Kicker", KickerSpot, Home, [](GiantKnockdownLogic& l, Kicker& kicker) { l._kicker = &kicker; }),
        Role::Of<Player>("Holder", HolderSpot, Home, [](GiantKnockdownLogic& l, Player& holder) { l._holder = &holder; })};
    Templates::PlaceFigures<GiantKnockdownLogic>(scene, logic, roles);

    // The third entry is a pointer to a member, so one loop can create both markers and fill a
    // different field of the logic each time.
    for (const auto& [name, at, slot] : {std::tuple{"BallKickPoint", BallSpot, &GiantKnockdownLogic::_ballKickPoint},
                                         std::tuple{"KickerKickPoint", KickerSpot, &GiantKnockdownLogic::_kickerKickPoint}}) {
        Engine::SceneObject& point = scene.CreateObject(name, &logic.GetTransform());
        point.GetTransform().SetLocalPosition(at);
        logic.*slot = &point;
    }

    // Has to come before ballObject() is dereferenced below, as this call puts the ball in place.
    Templates::PlaceBall(scene, logic, BallSpot);
    Engine::SceneObject& ball = *logic.ballObject();
    ball.GetTransform().SetLocalScale(glm::vec3(BallScale));
    auto* reach = ball.AddComponent<Engine::SphereCollider>();
    reach->SetRadius(BallReach);
    reach->SetTrigger(true);
    auto* contact = ball.AddComponent<GiantKnockdownBall>();
    const Ball* football = ball.GetComponent<Ball>();
    // A ball without the Ball component or a gold trail still builds; the contact component then
    // gets null for the parts that are not there.
    Engine::ParticleSystem* gold = football ? football->ParticleTrail(TrailColor::Gold) : nullptr;
    contact->SetParts(gold ? gold->GetSceneObject().GetComponent<Engine::TrailRenderer>() : nullptr,
                      football ? football->BurstEffect() : nullptr);
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project
