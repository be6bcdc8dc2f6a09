#include "game/weekly/frozenteammatefireball/FrozenTeammateFireball.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "framework/AudioManager.h"
#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"
#include "game/shell/GameController.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammate.h"

namespace Zorvex::Project {

namespace {
constexpr float FREED_CELEBRATION_TIME = 2.0f;

void PlaySound(std::string_view path) {
    GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}
} // namespace

void FrozenTeammateFireball::OnDied() { OnDeath.Raise(this); }

void FrozenTeammateFireball::OnTriggerEnter(Engine::Collider& other) { Hit(other); }

void FrozenTeammateFireball::OnTriggerStay(Engine::Collider& other) { Hit(other); }

void FrozenTeammateFireball::Hit(Engine::Collider& other) {
    if (!IsFlying()) return;
    // The teammate's own trigger, not his figure's body on a child.
    Engine::SceneObject& body = other.GetSceneObject();
    FrozenTeammate* teammate = body.GetComponent<FrozenTeammate>();
    if (!teammate) return;
    Player* figure = body.GetComponent<Player>();
    using Sounds = AssetPaths::Audio::SuperPowers;
    PlaySound(figure ? Sounds::DiceMisslePlayerImpactSFX : Sounds::DiceMissleBlockImpactSFX);
    teammate->TakeDamage();
    // One already on his way off the field keeps going: freeing him again would restart his run
    // and keep him on the field.
    if (teammate->TeammateFreezeState == FrozenTeammate::FreezeState::Free && figure && !teammate->IsBeingFreed) {
        figure->TeammateFreed(FREED_CELEBRATION_TIME);
        teammate->FreedFromIce();
    }
    Die();
}

} // namespace Zorvex::Project
