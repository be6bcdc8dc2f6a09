/*
 * Directs one flaming-football unit through its phases: football and marker, then blast, then
 * burning ground. Initialize starts the football and the marker, and from there events drive it:
 * the football's OnExplode starts the blast and the ground, and the ground's OnFinished ends the
 * unit. Landing comes three seconds after Initialize, two of waiting and one of falling. The unit
 * is reusable, so parts are looked up and wired once while each phase switches its own part on
 * again.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootballController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/AudioManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/shell/GameController.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootball.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballExplosion.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballGround.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballIndicator.h"

namespace Zorvex::Project {

namespace {
using Sounds = AssetPaths::Audio::WeeklyChallenges::FlamingFootballMayhem;
constexpr float IMPACT_VOLUME = 0.3f;

// Without a game controller or an audio manager the sound is skipped and the phase goes on.
void PlaySound(std::string_view path, float volume = 1.0f) {
    GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, volume);
}
} // namespace

// Parts must be given before FindParts first runs, because listeners are added only then; a part
// set later would get none.
void FlamingFootballController::SetParts(FlamingFootball* football, FlamingFootballExplosion* explode,
                                         FlamingFootballGround* ground, FlamingFootballIndicator* indicator) {
    _football = football;
    _explode = explode;
    _burningGround = ground;
    _indicator = indicator;
}

FlamingFootball* FlamingFootballController::Football() const { return _football.Get(); }
FlamingFootballExplosion* FlamingFootballController::Explosion() const { return _explode.Get(); }
FlamingFootballGround* FlamingFootballController::Ground() const { return _burningGround.Get(); }
FlamingFootballIndicator* FlamingFootballController::Indicator() const { return _indicator.Get(); }

void FlamingFootballController::OnCreate() { FindParts(); }

void FlamingFootballController::FindParts() {
    const Engine::SceneObject& self = GetSceneObject();
    // A part already given through SetParts is kept, and just the empty ones are searched for
    // among the children.
    if (!_football) _football = self.GetComponentInChildren<FlamingFootball>(true);
    if (!_explode) _explode = self.GetComponentInChildren<FlamingFootballExplosion>(true);
    if (!_burningGround) _burningGround = self.GetComponentInChildren<FlamingFootballGround>(true);
    if (!_indicator) _indicator = self.GetComponentInChildren<FlamingFootballIndicator>(true);
    // FindParts runs at creation and again at every Initialize. Without this guard a reused unit
    // would add its listeners again, and one landing would start the blast and its sounds several
    // times.
    if (_wired) return;
    _wired = true;
    // In this order at every landing: the marker goes, the blast swells, the ground burns.
    if (FlamingFootball* football = _football.Get()) {
        football->OnExplode.Add({this, &FlamingFootballController::HideIndicator});
        football->OnExplode.Add({this, &FlamingFootballController::InitializeExplode});
        football->OnExplode.Add({this, &FlamingFootballController::InitializeGround});
    }
    // The burning ground is the last phase, so its end finishes the whole unit.
    if (FlamingFootballGround* ground = _burningGround.Get()) ground->OnFinished.Add({this, &FlamingFootballController::Reset});
}

void FlamingFootballController::Initialize(const glm::vec3& landingPoint) {
    FindParts();
    _landingPoint = landingPoint;
    // The football goes first, so that the marker is handed one that already has its new radius
    // and height.
    InitializeFootball(landingPoint);
    InitializeIndicator(_football.Get());
}

void FlamingFootballController::InitializeFootball(const glm::vec3& point) {
    PlaySound(Sounds::FireBallEntry);
    FlamingFootball* football = _football.Get();
    if (!football) return;
    // The point must be set before Initialize, which keeps x and z and replaces the height: a
    // landing point of (12, 0, 30) puts the football at (12, 20, 30), in the unit's local space.
    football->GetTransform().SetLocalPosition(point);
    // The football's own Reset left it inactive after its last drop.
    football->GetSceneObject().SetActive(true);
    football->Initialize();
}

void FlamingFootballController::InitializeIndicator(FlamingFootball* football) {
    FlamingFootballIndicator* indicator = _indicator.Get();
    if (!indicator || !football) return;
    indicator->GetSceneObject().SetActive(true);
    indicator->Initialize(*football);
}

// The parameter is there to match the OnExplode signature; hiding the marker needs nothing from
// the football.
void FlamingFootballController::HideIndicator(FlamingFootball* /*football*/) {
    if (FlamingFootballIndicator* indicator = _indicator.Get()) indicator->Reset();
}

void FlamingFootballController::InitializeExplode(FlamingFootball* football) {
    // Both sounds play before the parts are checked, so a landing is heard even when there is no
    // explosion to show.
    PlaySound(Sounds::Impact1, IMPACT_VOLUME);
    PlaySound(Sounds::Impact2, IMPACT_VOLUME);
    FlamingFootballExplosion* explosion = _explode.Get();
    if (!explosion || !football) return;
    explosion->GetSceneObject().SetActive(true);
    explosion->Initialize(*football);
}

// Called while OnExplode is being raised, before the football resets, so the ground can still read
// the landing point from it.
void FlamingFootballController::InitializeGround(FlamingFootball* football) {
    FlamingFootballGround* ground = _burningGround.Get();
    if (!ground || !football) return;
    ground->GetSceneObject().SetActive(true);
    ground->Initialize(*football);
}

void FlamingFootballController::Reset() {
    // Listeners are told while the unit is still active; it is switched off after they return.
    OnFinished.Raise(this);
    GetSceneObject().SetActive(false);
}

} // namespace Zorvex::Project
