/*
 * Runs the life of a single glue patch: made once, placed in front of a player, pulsed, made
 * sticky, removed and placed again. SetupGlueInFrontOfPlayer starts an endless pulse and two
 * delayed calls, which lead to BecomeSticky and RemovePreviousZone. The pulse and the calls are
 * tied to this component, which lets CancelPending clear them together. SpawnGlueZone has to
 * succeed first, since without a patch placing and removing do nothing.
 */
#include "game/weekly/thefieldisglue/GlueZoneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/Tweens.h"
#include "game/core/players/Player.h"
#include "game/weekly/thefieldisglue/GlueZone.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {
constexpr std::string_view StickyCall = "GlueSticky";
constexpr std::string_view RemoveCall = "GlueRemove";
}

GlueZone* GlueZoneManager::ActiveZone() const { return _activeZone.Get(); }

void GlueZoneManager::SpawnGlueZone() {
    if (!_glueZoneTemplate || _activeZone.Get()) return;
    Engine::SceneObject* made = GetScene().Instantiate(_glueZoneTemplate, &GetTransform());
    GlueZone* zone = made ? made->GetComponent<GlueZone>() : nullptr;
    if (!zone) {
        Engine::Log::Error("[GlueZoneManager] The glue patch template has no GlueZone");
        return;
    }
    made->GetTransform().SetPosition(glm::vec3(0.0f));
    made->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _activeZone = zone;
    if (!_zoneMaterial) _zoneMaterial = zone->ZoneMaterial();
    // Reached once per patch, since the check at the top returns while one exists; a second entry
    // would have GlueZoneEnded called twice.
    OnRemoveGlue.Add({zone, &GlueZone::GlueZoneEnded});
    made->SetActive(false);
}

glm::vec3 GlueZoneManager::PlacementFor(const glm::vec3& position, float across, float ahead) {
    // For a runner at x 30, z 50, draws of 1 and 1 give x 45, z 75, cut to 23.5 and 64. Near the
    // far end the cut wins over the minimum distance: from z 55 the patch lies 9 ahead, not 15 or
    // more.
    glm::vec3 at = position + glm::vec3(-HORIZONTAL_OFFSET_MAX + 2.0f * HORIZONTAL_OFFSET_MAX * across, 0.0f,
                                        MIN_ZONE_DISTANCE + (MAX_ZONE_DISTANCE - MIN_ZONE_DISTANCE) * ahead);
    at.x = std::clamp(at.x, LEFT_FIELD_POSITION + GLUE_ZONE_HALF_WIDTH, RIGHT_FIELD_POSITION - GLUE_ZONE_HALF_WIDTH);
    at.z = std::min(at.z, FIELD_LENGTH_MAX - GLUE_ZONE_HALF_LENGTH);
    return at;
}

void GlueZoneManager::SetupGlueInFrontOfPlayer(const Player& player, const Field* /*field*/) {
    GlueZone* zone = _activeZone.Get();
    if (!zone) return;
    // Without this the removal timer of an earlier placement could take the new patch away too
    // soon.
    CancelPending();
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    // Two statements fix the order of the draws, which C++ leaves open for function arguments.
    const float across = random.Value();
    const float ahead = random.Value();
    glm::vec3 at = PlacementFor(player.GetTransform().Position(), across, ahead);
    at.y = 0.0f;
    Engine::SceneObject& patch = zone->GetSceneObject();
    patch.GetTransform().SetPosition(at);
    patch.SetActive(true);
    zone->SetSticky(false);
    SetMaterialAlpha(0.0f);
    GetScene().Service<Engine::Tweens>()
        .Value(*this, 0.0f, PULSE_ALPHA, PULSE_SECONDS, {this, &GlueZoneManager::SetMaterialAlpha})
        .SetLoops(-1, Engine::LoopType::PingPong);
    Engine::DelayedCalls& calls = GetScene().Service<Engine::DelayedCalls>();
    calls.Invoke(*this, StickyCall, [this] { BecomeSticky(); }, FADE_IN_DURATION);
    calls.Invoke(*this, RemoveCall, [this] { RemovePreviousZone(); }, FADE_IN_DURATION + GLUE_LIFETIME);
}

void GlueZoneManager::BecomeSticky() {
    // The pulse has no end of its own and would overwrite the full alpha set next.
    GetScene().Service<Engine::Tweens>().Cancel(*this);
    SetMaterialAlpha(1.0f);
    if (GlueZone* zone = _activeZone.Get()) zone->SetSticky(true);
}

void GlueZoneManager::CancelPending() {
    GetScene().Service<Engine::Tweens>().Cancel(*this);
    Engine::DelayedCalls& calls = GetScene().Service<Engine::DelayedCalls>();
    calls.Cancel(*this, StickyCall);
    calls.Cancel(*this, RemoveCall);
}

void GlueZoneManager::RemovePreviousZone() {
    GlueZone* zone = _activeZone.Get();
    if (!zone) return;
    CancelPending();
    SetMaterialAlpha(0.0f);
    zone->SetSticky(false);
    zone->GetSceneObject().SetActive(false);
    // Raised last, with the trigger already off, so that a figure freed by it isn't caught again
    // by the same patch.
    OnRemoveGlue.Raise();
}

void GlueZoneManager::SetMaterialAlpha(float alpha) {
    if (!_zoneMaterial) return;
    Engine::Color colour = _zoneMaterial->GetColor(Engine::Material::MAIN_COLOR);
    colour.a = alpha;
    _zoneMaterial->SetColor(Engine::Material::MAIN_COLOR, colour);
}

Engine::Color GlueZoneManager::GetMaterialColor() const {
    if (!_zoneMaterial) {
        Engine::Log::Warning(NullMaterialWarning);
        return Engine::Color::White();
    }
    return _zoneMaterial->GetColor(Engine::Material::MAIN_COLOR);
}

void GlueZoneManager::OnDestroy() { OnRemoveGlue.Clear(); }

} // namespace Zorvex::Project
