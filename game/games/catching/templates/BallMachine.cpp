/*
 * Builds a ball machine as a tree of scene objects: a stand, a quarterback on its deck and a
 * launcher carrying the barrel and the muzzle point, with a Jug on the root to run it. Stand and
 * barrel are each merged from primitives into one mesh with its own material. The builder hands
 * the Jug its quarterback, launcher, muzzle and target template, which Jug::Initialize and the
 * later shots depend on, so Initialize belongs after this.
 */
#include "game/games/catching/templates/BallMachine.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/templates/Formation.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/catching/Jug.h"

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace Zorvex::Project::Templates {

namespace {

// Height of the deck's top above the root: the deck box is 0.5 tall and centred 0.25 lower, so it
// spans 0.6 to 1.1, and the hopper and the quarterback are placed from there.
constexpr float DeckHeight = 1.1f;
constexpr float BarrelLength = 1.6f;

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }

std::shared_ptr<Engine::Material> Painted(const char* name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name, "Standard");
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    return material;
}

Engine::MeshRenderer& Part(Engine::Scene& scene, const char* name, Engine::Transform& parent, std::shared_ptr<Engine::Mesh> mesh,
                           std::shared_ptr<Engine::Material> material) {
    Engine::SceneObject& part = scene.CreateObject(name, &parent);
    auto* renderer = part.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return *renderer;
}

// The stand: a deck on four wheels with a ball hopper at the back.
std::shared_ptr<Engine::Mesh> StandMesh() {
    using Engine::MeshPrimitives;
    const auto wheel = MeshPrimitives::Cylinder(0.35f, 0.25f, 16);
    // Lays the upright cylinder on its side, with the axle along x. As the right-hand factor
    // below, the turn applies before the move, so each wheel ends up at its own corner; its centre
    // height equals its 0.35 radius, which rests it on the ground.
    const glm::mat4 sideways = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
    std::vector<MeshPrimitives::Part> parts{{MeshPrimitives::Box({2.6f, 0.5f, 3.0f}), At({0, DeckHeight - 0.25f, 0})},
                                            {MeshPrimitives::Box({1.4f, 0.4f, 1.8f}), At({0, 0.55f, 0})},
                                            {MeshPrimitives::Box({1.2f, 0.9f, 0.9f}), At({0, DeckHeight + 0.45f, -1.0f})}};
    for (const float x : {-1.2f, 1.2f})
        for (const float z : {-1.1f, 1.1f}) parts.push_back({wheel, At({x, 0.35f, z}) * sideways});
    return MeshPrimitives::Merge(parts, "BallMachineStand");
}

// The barrel along the launcher's forward axis, from its pivot to the muzzle.
std::shared_ptr<Engine::Mesh> BarrelMesh() {
    using Engine::MeshPrimitives;
    // Turns the cylinder's length from y to z. Centred at half its length, 0.8, it reaches from
    // the pivot at 0 to 1.6.
    const glm::mat4 along = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
    return MeshPrimitives::Merge({{MeshPrimitives::Sphere(0.42f, 16), glm::mat4(1.0f)},
                                  {MeshPrimitives::Cylinder(0.26f, BarrelLength, 16), At({0, 0, BarrelLength / 2}) * along}},
                                 "BallMachineBarrel");
}

} // namespace

Engine::SceneObject& BuildBallMachine(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("BallMachine");
    Jug& jug = *root.AddComponent<Jug>();
    Engine::Transform& r = root.GetTransform();

    Part(scene, "Stand", r, StandMesh(), Painted("BallMachineStand", Engine::Color(0.22f, 0.24f, 0.3f, 1.0f)));

    // The quarterback stands on the deck behind the launcher, facing where the machine points.
    Quarterback& qb = Figure<Quarterback>(scene, "Quarterback", &r, {0.0f, DeckHeight, -0.2f}, Character::PlayerTeam::Home);
    qb.SetUseExternalMovement(true);
    jug.SetQuarterback(&qb);

    Engine::SceneObject& launcher = scene.CreateObject("Launcher", &r);
    launcher.GetTransform().SetLocalPosition({0.9f, DeckHeight + 0.9f, 0.8f});
    Part(scene, "Barrel", launcher.GetTransform(), BarrelMesh(), Painted("BallMachineBarrel", Engine::Color(0.95f, 0.5f, 0.1f, 1.0f)));
    Engine::SceneObject& muzzle = scene.CreateObject("LaunchPosition", &launcher.GetTransform());
    // The muzzle sits 1.8 from the pivot, 0.2 beyond the barrel's end. As a child of the launcher
    // it swings when the Jug aims, so the launch point changes with each aim.
    muzzle.GetTransform().SetLocalPosition({0.0f, 0.0f, BarrelLength + 0.2f});
    jug.SetLauncher(&launcher.GetTransform());
    jug.SetLaunchPosition(&muzzle.GetTransform());

    // The Jug makes its one target from this template in Initialize; without a target its landings
    // go unreported.
    jug.SetLandingTargetTemplate(Engine::Resources::LoadTemplate(AssetPaths::Game::Props::LandingTarget));
    return root;
}

} // namespace Zorvex::Project::Templates
