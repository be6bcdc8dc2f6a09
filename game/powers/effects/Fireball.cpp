#include "game/powers/effects/Fireball.h"

#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/effects/FreezeSource.h"
#include "game/shell/GameController.h"

#include "framework/AudioManager.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {
// Sources one flight can pass through before it ends: a defender lying down keeps it flying.
constexpr size_t STRUCK_CAPACITY = 8;

void PlaySfx(std::string_view clip) {
    if (GameController* controller = GameController::Instance())
        if (Tandrel::AudioManager* audio = controller->AudioManager()) audio->Play(clip, "SFX", false, 1.0f);
}
} // namespace

void Fireball::OnCreate() {
    _struck.reserve(STRUCK_CAPACITY);
}

void Fireball::OnFired() {
    _struck.clear();
}

void Fireball::OnDied() {
    OnDeath.Raise(this);
}

void Fireball::OnTriggerEnter(Engine::Collider& other) {
    Hit(other);
}

void Fireball::OnTriggerStay(Engine::Collider& other) {
    Hit(other);
}

void Fireball::OnTriggerExit(Engine::Collider& other) {
    (void)other;
}

void Fireball::Hit(Engine::Collider& other) {
    if (!IsFlying()) return;
    Engine::SceneObject& target = other.GetSceneObject();
    FreezeSource* source = target.GetComponent<FreezeSource>();
    if (!source) return;
    // One hit per contact: the stay callbacks of the same contact strike nothing again.
    const Engine::Ref<FreezeSource> ref(source);
    if (std::find(_struck.begin(), _struck.end(), ref) != _struck.end()) return;
    if (_struck.size() < _struck.capacity()) _struck.push_back(ref);

    Player* player = target.GetComponent<Player>();
    using Sfx = AssetPaths::Audio::SuperPowers;
    PlaySfx(player ? Sfx::DiceMisslePlayerImpactSFX : Sfx::DiceMissleBlockImpactSFX);
    source->SetRadius(source->Radius() - _damage * source->MaxRadius());
    if (source->Radius() <= 0.0f && _knockdownPlayer && player) {
        // A defender already down lets the fireball fly on.
        if (player->animState() == Character::AnimState::Fall) return;
        player->Knockdown(2.0f);
    }
    Die();
}

} // namespace Zorvex::Project
