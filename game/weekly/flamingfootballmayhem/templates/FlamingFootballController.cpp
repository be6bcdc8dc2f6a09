/*
 * Builds one complete flaming football unit: the falling ball, the marker on the ground, the blast
 * and the burning ground, all under one root. Each part has its own builder, which wires the
 * part's component to its meshes, particles and triggers and returns it, and the last function
 * hands the four components to the controller. The marker, blast and ground leave their builders
 * switched off, while the ball stays on. Blast and ground get their hurting volume from the same
 * helper, so both knock the runner down by the same path.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootball.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballController.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballExplosion.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballGround.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballIndicator.h"
#include "game/weekly/flamingfootballmayhem/FlamingGroundDangerZone.h"
#include "game/weekly/flamingfootballmayhem/templates/FlamingFootballMayhemTemplates.h"

#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/powers/effects/templates/EffectsBuild.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvex::Project {

namespace {

using Engine::Color;
using Engine::MeshPrimitives;

// A unit-wide sphere (radius 0.5) that hurts: scaled to twice the explosion radius it covers it.
Engine::SceneObject& DangerSphere(Engine::Scene& scene, const std::string& name, Engine::Transform& parent) {
    Engine::SceneObject& sphere = scene.CreateObject(name, &parent);
    auto* collider = sphere.AddComponent<Engine::SphereCollider>();
    collider->SetRadius(0.5f);
    collider->SetTrigger(true);
    sphere.AddComponent<FlamingGroundDangerZone>();
    // At scale zero the trigger has no reach until it is scaled up; at scale 10, for example, its
    // radius is 0.5 * 10 = 5. Whatever hangs below the sphere grows along with it.
    sphere.GetTransform().SetLocalScale(glm::vec3(0.0f));
    return sphere;
}

FlamingFootball& BuildFootball(Engine::Scene& scene, Engine::Transform& root) {
    Engine::SceneObject& object = scene.CreateObject("FlamingFootball", &root);
    // A football three times life size, long along z, so a child sees it coming down.
    Engine::SceneObject& model = scene.CreateObject("Model", &object.GetTransform());
    // Only the model is stretched, to 0.9 wide and 1.5 long. The flames and the trail are its
    // siblings, not its children, so they keep their own proportions.
    model.GetTransform().SetLocalScale({0.9f, 0.9f, 1.5f});
    EffectsBuild::AddMesh(model, MeshPrimitives::Sphere(0.5f, 16), EffectsBuild::Glow("FlamingFootball", Color(0.55f, 0.25f, 0.08f)));
    Engine::SceneObject& laces = scene.CreateObject("Laces", &model.GetTransform());
    // In the space of the stretched model: 0.47 up becomes 0.47 * 0.9 = 0.42, just under the
    // ball's top at 0.45.
    laces.GetTransform().SetLocalPosition({0.0f, 0.47f, 0.0f});
    EffectsBuild::AddMesh(laces, MeshPrimitives::Box({0.12f, 0.06f, 0.5f}), EffectsBuild::Glow("Laces", Color(1.0f, 1.0f, 1.0f)));
    Engine::SceneObject& flames = scene.CreateObject("Flames", &object.GetTransform());
    EffectsBuild::AddParticles(flames, Color(1.0f, 0.45f, 0.05f, 0.9f), 0.4f, 2.0f, 1.2f, 40.0f, true, 1.0f).shapeRadius = 0.6f;
    Engine::SceneObject& trailObject = scene.CreateObject("Trail", &object.GetTransform());
    auto* trail = trailObject.AddComponent<Engine::TrailRenderer>();
    trail->time = 0.4f;
    trail->startWidth = 1.4f;
    trail->endWidth = 0.1f;
    trail->startColor = Color(1.0f, 0.6f, 0.1f, 0.9f);
    // No alpha at the end, so the tail fades out while it narrows from 1.4 to 0.1 instead of
    // stopping at a hard edge.
    trail->endColor = Color(0.9f, 0.1f, 0.0f, 0.0f);
    trail->SetSharedMaterial(EffectsBuild::Glow("FlamingFootballTrail", Color(1.0f, 0.5f, 0.1f, 0.8f)));
    auto* football = object.AddComponent<FlamingFootball>();
    football->SetTrailRenderer(trail);
    return *football;
}

FlamingFootballIndicator& BuildIndicator(Engine::Scene& scene, Engine::Transform& root) {
    Engine::SceneObject& object = scene.CreateObject("FlamingFootballIndicator", &root);
    // A ring round a lighter disc, one unit wide; the marker scales it to the blast.
    Engine::SceneObject& image = scene.CreateObject("Marker", &object.GetTransform());
    auto* disc = image.AddComponent<Engine::MeshRenderer>();
    disc->SetSharedMesh(MeshPrimitives::Cylinder(0.5f, 0.02f, 40));
    disc->SetSharedMaterial(EffectsBuild::Glow("FlamingFootballMarker", Color(1.0f, 0.85f, 0.1f, 0.6f)));
    Engine::SceneObject& centre = scene.CreateObject("Centre", &image.GetTransform());
    // Both cylinders are 0.02 thick; without this lift their top faces would share one plane and
    // flicker against each other.
    centre.GetTransform().SetLocalPosition({0.0f, 0.01f, 0.0f});
    EffectsBuild::AddMesh(centre, MeshPrimitives::Cylinder(0.12f, 0.02f, 24), EffectsBuild::Glow("MarkerCentre", Color(1.0f, 1.0f, 1.0f, 0.9f)));
    auto* indicator = object.AddComponent<FlamingFootballIndicator>();
    // The indicator gets only the outer disc's renderer. The white centre is the disc's child, so
    // it follows its scale and position but keeps its own material.
    indicator->SetIndicatorImage(disc);
    indicator->SetColors(Color(1.0f, 0.85f, 0.1f, 0.55f), Color(1.0f, 0.05f, 0.0f, 0.85f));
    // Switched off only once the component has its parts; the marker stays unseen until the object
    // is made active.
    object.SetActive(false);
    return *indicator;
}

FlamingFootballExplosion& BuildExplosion(Engine::Scene& scene, Engine::Transform& root) {
    Engine::SceneObject& object = scene.CreateObject("FlamingFootballExplosion", &root);
    Engine::SceneObject& sphere = DangerSphere(scene, "ExplosionSphere", object.GetTransform());
    // The same 0.5 radius as the trigger, so the visible fireball and the volume that hurts match
    // at every scale.
    EffectsBuild::AddMesh(sphere, MeshPrimitives::Sphere(0.5f, 20), EffectsBuild::Glow("Explosion", Color(1.0f, 0.55f, 0.1f, 0.7f)));
    Engine::SceneObject& burst = scene.CreateObject("Burst", &object.GetTransform());
    Engine::ParticleSystem& particles =
        EffectsBuild::AddParticles(burst, Color(1.0f, 0.5f, 0.05f), 0.8f, 10.0f, 2.0f, 160.0f, false, 0.3f);
    particles.shapeRadius = 2.0f;
    // Making the object active must not set off the burst by itself; the explosion component is
    // handed the particle system for that.
    particles.playOnAwake = false;
    auto* explosion = object.AddComponent<FlamingFootballExplosion>();
    explosion->SetParts(&sphere, &particles);
    object.SetActive(false);
    return *explosion;
}

FlamingFootballGround& BuildGround(Engine::Scene& scene, Engine::Transform& root) {
    Engine::SceneObject& object = scene.CreateObject("FlamingFootballGround", &root);
    // The fire's reach: a trigger only, the flames and the mark show it.
    Engine::SceneObject& sphere = DangerSphere(scene, "GroundSphere", object.GetTransform());
    Engine::SceneObject& glow = scene.CreateObject("Glow", &sphere.GetTransform());
    // This offset is scaled with the sphere, while the scorch mark below hangs on the unscaled
    // object. At sphere scale 10 the glow lies at -0.4, still above the mark at -0.45; beyond
    // about 11 it would sink below it.
    glow.GetTransform().SetLocalPosition({0.0f, -0.04f, 0.0f});
    EffectsBuild::AddMesh(glow, MeshPrimitives::Cylinder(0.45f, 0.01f, 40), EffectsBuild::Glow("GroundGlow", Color(1.0f, 0.35f, 0.0f, 0.55f)));
    Engine::SceneObject& mark = scene.CreateObject("Scorch", &object.GetTransform());
    mark.GetTransform().SetLocalPosition({0.0f, -0.45f, 0.0f});
    auto* scorch = mark.AddComponent<Engine::MeshRenderer>();
    scorch->SetSharedMesh(MeshPrimitives::Cylinder(0.5f, 0.02f, 40));
    scorch->SetSharedMaterial(EffectsBuild::Glow("Scorch", Color(0.12f, 0.06f, 0.03f, 0.85f)));
    Engine::SceneObject& fire = scene.CreateObject("Fire", &object.GetTransform());
    Engine::ParticleSystem& burning = EffectsBuild::AddParticles(fire, Color(1.0f, 0.4f, 0.0f, 0.9f), 0.7f, 3.0f, 1.4f, 40.0f, false, 4.0f);
    // Full fire for three quarters of its time, then it sinks to embers; the hazard goes at 0.3 a second.
    burning.rateOverTime = Engine::ParticleCurve({{0.0f, 40.0f}, {0.75f, 40.0f}, {0.85f, 0.3f}, {1.0f, 0.0f}});
    // As with the blast, switching the ground on does not light the fire; it waits for a call to
    // play.
    burning.playOnAwake = false;
    auto* ground = object.AddComponent<FlamingFootballGround>();
    // The glow is not handed over, because as a child of the sphere it already grows and shrinks
    // with the fire's reach. The scorch mark is outside the sphere, so the ground component needs
    // its renderer.
    ground->SetParts(&sphere, &burning, scorch);
    object.SetActive(false);
    return *ground;
}

} // namespace

Engine::SceneObject& FlamingFootballMayhemTemplates::BuildFlamingFootballUnit(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("FlamingFootballController");
    Engine::Transform& parent = root.GetTransform();
    FlamingFootball& football = BuildFootball(scene, parent);
    FlamingFootballIndicator& indicator = BuildIndicator(scene, parent);
    FlamingFootballExplosion& explosion = BuildExplosion(scene, parent);
    FlamingFootballGround& ground = BuildGround(scene, parent);
    // Added last, since SetParts needs all four parts to exist. They share the root as parent, so
    // moving the root moves the whole unit.
    root.AddComponent<FlamingFootballController>()->SetParts(&football, &explosion, &ground, &indicator);
    return root;
}

} // namespace Zorvex::Project
