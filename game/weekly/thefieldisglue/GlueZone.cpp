/*
 * Catches figures through a trigger volume and keeps a list of those it caught. Entering makes a
 * figure stick and lists him; leaving, FreePlayer or GlueZoneEnded frees him and takes him off.
 * SetSticky only switches the collider, so the volume can be off while the patch is still visible.
 */
#include "game/weekly/thefieldisglue/GlueZone.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/weekly/frame/BodyLookup.h"
#include "game/weekly/thefieldisglue/GluePlayer.h"

#include <algorithm>

namespace Zorvex::Project {

GlueZone::GlueZone() { _players.reserve(MaxCaught); }

void GlueZone::OnCreate() {
    _zoneCollider = GetSceneObject().GetComponent<Engine::Collider>();
    SetSticky(false);
}

Engine::Collider* GlueZone::ZoneCollider() const { return _zoneCollider.Get(); }

void GlueZone::SetSticky(bool sticky) {
    if (Engine::Collider* collider = _zoneCollider.Get()) collider->SetEnabled(sticky);
}

bool GlueZone::IsSticky() const {
    const Engine::Collider* collider = _zoneCollider.Get();
    return collider && collider->IsEnabled();
}

std::shared_ptr<Engine::Material> GlueZone::ZoneMaterial() const {
    Engine::Renderer* renderer = GetSceneObject().GetComponentInChildren<Engine::Renderer>(true);
    return renderer ? renderer->GetSharedMaterial() : nullptr;
}

void GlueZone::OnTriggerEnter(Engine::Collider& other) {
    GluePlayer* player = BodyLookup::OnBodyOrParents<GluePlayer>(other);
    // Someone already stuck is passed over, so a second collider of his touching the volume
    // neither restarts his clock nor lists him twice.
    if (!player || player->IsStuck()) return;
    player->StuckInGlue();
    _players.emplace_back(player);
}

void GlueZone::OnTriggerExit(Engine::Collider& other) {
    if (GluePlayer* player = BodyLookup::OnBodyOrParents<GluePlayer>(other); player && player->IsStuck()) FreePlayer(*player);
}

void GlueZone::FreePlayer(GluePlayer& player) {
    if (player.IsStuck()) player.FreeFromGlue();
    std::erase_if(_players, [&player](const Engine::Ref<GluePlayer>& ref) { return ref.Get() == &player; });
}

void GlueZone::GlueZoneEnded() {
    // FreePlayer isn't used here because it erases from _players, which would invalidate this
    // loop's iterators.
    for (const Engine::Ref<GluePlayer>& ref : _players)
        if (GluePlayer* player = ref.Get(); player && player->IsStuck()) player->FreeFromGlue();
    _players.clear();
}

} // namespace Zorvex::Project
