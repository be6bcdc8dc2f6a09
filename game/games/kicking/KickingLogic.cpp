/*
 * Carries one kick from set-up to result, partly by per-frame state updates and partly by events.
 * A tap in the ready state stops the arrow and starts the run-up; the in-progress update watches
 * the kicker's distance and starts the kick animation; the kicker's OnKickingMotion then launches
 * the ball, and the flight's apex event records the result. That result is read from the stopped
 * arrow, not from where the ball goes, so the meter must stay untouched between tap and apex. The
 * two trajectories and the spin outlast a play, so SetupPlay and Reset stop them.
 */
#include "game/games/kicking/KickingLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/ResourceStore.h"
#include "framework/AudioManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/players/Kicker.h"
#include "game/core/players/ScrimmageData.h"
#include "game/core/props/Ball.h"
#include "game/core/props/EndzoneIndicator.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/FieldLine.h"
#include "game/games/kicking/KickFlight.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Zorvex::Project {

namespace {

using Sounds = AssetPaths::Audio::Games;

// Stays silent when there is no game controller or audio manager, so callers need no check of
// their own.
void PlaySound(std::string_view path) {
    GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}

} // namespace

// Both are defined here, where RoutineHandler is a complete type; the unique_ptr member could not
// be destroyed with only the header's forward declaration.
KickingLogic::KickingLogic() = default;
KickingLogic::~KickingLogic() = default;

Kicker* KickingLogic::GetKicker() const { return kicker.Get(); }
EndzoneIndicator* KickingLogic::Meter() const { return endzoneIndicator.Get(); }

bool KickingLogic::IsBallSpinning() const { return _ballSpin && _ballSpin->IsRunningRoutine(); }

void KickingLogic::LocalInitialize() {
    if (ScrimmageData* lines = blockerLines.Get()) lines->Initialize();
    // A meter already set in the formation is kept. One made here hangs under the logic's
    // transform and so moves with it, which is why SetupPlay places it again.
    if (!endzoneIndicator) {
        const Engine::TemplatePtr source = GetScene().Service<Engine::ResourceStore>().Load<Engine::Template>(EndZoneIndicatorTemplate);
        if (Engine::SceneObject* meter = source ? GetScene().Instantiate(source, &GetTransform()) : nullptr)
            endzoneIndicator = meter->GetComponent<EndzoneIndicator>();
        if (!endzoneIndicator) Engine::Log::Error("[KickingLogic] No aim meter: kicks are never good");
    }
    if (EndzoneIndicator* meter = endzoneIndicator.Get(); meter && field()) meter->PlaceOverTopEndzone(*field());
    // This event links the kick animation to the ball's flight; nothing else in the logic calls
    // OnBallKicked.
    if (Kicker* k = kicker.Get()) k->OnKickingMotion.Add({this, &KickingLogic::OnBallKicked});
    GameMode::SetBallCarrier(kicker.Get());
    if (!_ballSpin) _ballSpin = std::make_unique<Tandrel::RoutineHandler>(*this);
}

void KickingLogic::ChangeStartingLocation(int yards) { ChallengeLogicBase::ChangeStartingLocation(std::max(yards, MIN_KICK_DISTANCE)); }

void KickingLogic::ShiftStartingLocation(int difference) {
    // From 95 yards a step of +10 stops at 100, and the next step of -10 starts from that 100 and
    // gives 90.
    if (FactoryBridge* factory = factoryBridge())
        factory->SetDefaultStartLocation(std::clamp(factory->defaultStartLocation() + difference, MIN_KICK_DISTANCE, MAX_KICK_DISTANCE));
}

void KickingLogic::StopFlights() {
    if (_snapTrajectory) _snapTrajectory->StopTrajectoryMotion();
    if (_ballTrajectory) {
        // The apex handler comes off before the stop, so an old kick cannot record its result on
        // the play that has since become current.
        _ballTrajectory->OnApexReached.Remove({this, &KickingLogic::OnBallTrajectoryApexReached});
        _ballTrajectory->StopTrajectoryMotion();
    }
    if (_ballSpin) _ballSpin->SetRoutine(nullptr);
}

void KickingLogic::PlaceCamera() {
    if (Kicker* k = kicker.Get())
        SetCameraRelativeToObject(k->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT, DEFAULT_CAMERA_ROTATION);
}

std::shared_ptr<KickingPlay> KickingLogic::SetupPlay() {
    // Read before SetCurrentPlay below, which would make it true for the first play too. On the
    // first set-up the formation has not been played yet and needs no reset.
    const bool hadPlay = currentPlay() != nullptr;
    std::shared_ptr<KickingPlay> play = playFactory() ? playFactory()->GeneratePlay() : nullptr;
    GetSceneObject().SetActive(true);
    // The last kick may still be in the air behind the wipe.
    StopFlights();
    // Without a factory or a play the flights are already stopped, but the formation, camera and
    // current play stay as they were.
    if (!play) return nullptr;

    Field* stadium = field();
    // Without a field the kick line falls back to 0 and the logic is not moved.
    const float kickZ = stadium ? stadium->InnerFieldToWorldLongitudePosition(static_cast<float>(play->startLocation())) : 0.0f;
    if (stadium) {
        const glm::vec3 middle = stadium->fullFieldMiddle();
        GetTransform().SetPosition({middle.x, middle.y, kickZ});
    }
    // The formation back in its places before the camera looks for the kicker.
    if (hadPlay) ResetInitialState();
    SetCurrentPlay(play);

    if (Kicker* k = kicker.Get()) {
        // The camera intro belongs to the arcade game's first set-up, not to the drive. If it
        // cannot start, the camera is placed and the play begun at once, since no intro will lead
        // into it. During the outro the camera is left alone.
        if (state() == GameState::Intro && !drive()) {
            if (!StartCameraIntro(k->GetTransform(), DEFAULT_CAMERA_POSITION_Z_OFFSET, DEFAULT_CAMERA_HEIGHT,
                                  DEFAULT_CAMERA_ROTATION)) {
                PlaceCamera();
                StartPlay();
            }
        } else if (state() != GameState::Outro) {
            PlaceCamera();
        }
    }

    if (stadium) {
        const glm::vec3 left = stadium->fullFieldTopLeft();
        const glm::vec3 right = stadium->fullFieldBottomRight();
        // The line runs from one side of the full field to the other, at the same kickZ as the
        // formation.
        FieldLine::ReplaceLineOfScrimmage(*this, {left.x, left.y, kickZ}, {right.x, right.y, kickZ});
    }
    if (EndzoneIndicator* meter = endzoneIndicator.Get()) {
        // The logic has moved: the meter goes back over the end zone.
        if (stadium) meter->PlaceOverTopEndzone(*stadium);
        // Distance, wind and speed are set before StartArrow, so the arrow never swings with the
        // last play's values.
        meter->SetDistanceToGoalLine(static_cast<float>(play->startLocation()));
        meter->SetCrosswindEffect(play->lateralWindSpeed());
        meter->arrowSpeed = play->arrowMotionSpeed();
        meter->StartArrow();
    }
    if (stadium) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Idle);
    SetIsGameplayInProgress(false);
    return play;
}

void KickingLogic::StartPlay() {
    ChallengeLogicBase::StartPlay();
    // Raised when the play starts, ahead of the tap that sends the ball to the kick point, so
    // listeners should not take it for the moment the ball moves.
    OnBallSnapped.Raise();
    if (Kicker* k = kicker.Get()) k->GiveBall(ball());
}

bool KickingLogic::PressedThisFrame(glm::vec2& at) const {
    const Engine::Input& input = Engine::Input::Current();
    // When a touch comes with the mouse press, the touch's position is used. The output is written
    // only when the result is true.
    if (input.GetMouseButtonDown(0)) {
        at = input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
        return true;
    }
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Began) {
        at = input.GetTouch(0).position;
        return true;
    }
    return false;
}

void KickingLogic::UpdateReadyState() {
    glm::vec2 at(0.0f);
    // A press on a HUD button is dropped here, so pausing, for instance, does not start the kick.
    if (!PressedThisFrame(at) || PointIsOverUIButton(at)) return;

    SetIsGameplayInProgress(true);
    Field* stadium = field();
    if (stadium) stadium->SetCrowdState(CrowdAnimation::Anticipating, CrowdSound::Idle);
    // Leaving the ready state makes a single tap start a single kick; later taps no longer reach
    // this method.
    SetState(GameState::InProgress);
    // Fixes the aim that OnBallKicked and OnBallTrajectoryApexReached read later.
    if (EndzoneIndicator* meter = endzoneIndicator.Get()) meter->StopArrow();

    Engine::SceneObject* ballObject = this->ballObject();
    if (ballObject && ballKickPoint) {
        _snapTrajectory = std::make_shared<ObjectTrajectory>(ballObject, ballObject->GetTransform().Position(),
                                                             ballKickPoint->GetTransform().Position(), SNAP_APEX_HEIGHT, SNAP_TIME);
        _snapTrajectory->StartTrajectoryMotion();
    }
    PlaySound(Sounds::Ball::BallKickSnap);

    if (ScrimmageData* lines = blockerLines.Get()) {
        const auto& offence = lines->offensiveBlocker;
        const auto& defence = lines->defensiveBlocker;
        const int offensiveCount = static_cast<int>(offence.size());
        Engine::Random& random = Engine::Random::Stream(RandomStream);
        // Indices off either list and empty references are ignored, so the fixed pairs further
        // down do no harm with shorter lines.
        const auto block = [&](size_t rusher, int blocker) {
            Player* d = rusher < defence.size() ? defence[rusher].Get() : nullptr;
            Player* o = blocker >= 0 && blocker < offensiveCount ? offence[static_cast<size_t>(blocker)].Get() : nullptr;
            if (d && o) d->SetImpedeTarget(o);
        };
        for (size_t i = 0; i < defence.size(); ++i) {
            if (Player* d = defence[i].Get()) d->SetCharacterType(Player::PlayerType::Bad);
            // One draw is made for each defence slot, even an empty one, so the stream advances by
            // the size of the line alone. The pick starts at the rusher's own index and is held to
            // the last blocker: with 5 blockers, rusher 6 gets blocker 4.
            const int pick = random.Range(static_cast<int>(i), static_cast<int>(i) + 2);
            if (offensiveCount > 0) block(i, std::min(pick, offensiveCount - 1));
        }
        // The two outside rushers take the ends of the line.
        block(5, 0);
        block(6, 4);
    }

    if (Kicker* k = kicker.Get(); k && kickerKickPoint) {
        k->SetAnimationState(Character::AnimState::Run);
        k->SetFixedDestination(kickerKickPoint->GetTransform().Position());
    }
    if (ScrimmageData* lines = blockerLines.Get()) lines->SetAllAnimationState(Character::AnimState::Scrum);
}

void KickingLogic::UpdateInProgressState() {
    Kicker* k = kicker.Get();
    if (!k || !kickerKickPoint) return;
    const glm::vec3 to = kickerKickPoint->GetTransform().Position() - k->GetTransform().Position();
    // Height is left out, so a kick point above or below the kicker can still be reached. Offsets
    // of 0.6 in x and z give about 0.85, which is under 1 and counts as there.
    if (glm::length(glm::vec3(to.x, 0.0f, to.z)) >= KICK_POINT_REACHED_DISTANCE) return;
    // Leaving the in-progress state keeps the kick animation and its sound from starting again on
    // the next frame. The ball itself waits for the animation's strike.
    SetState(GameState::Idle);
    if (ScrimmageData* lines = blockerLines.Get()) {
        lines->StopAllNavigation();
        lines->SetAllAnimationState(Character::AnimState::Idle);
    }
    k->StopNavigation();
    k->SetAnimationState(Character::AnimState::Kick);
    PlaySound(Sounds::Ball::BallKicked);
}

void KickingLogic::OnBallKicked() {
    Engine::SceneObject* ballObject = this->ballObject();
    const EndzoneIndicator* meter = endzoneIndicator.Get();
    Field* stadium = field();
    if (!ballObject || !meter || !stadium) return;
    // The snap may still be running, and two trajectories must not move the ball at once. The
    // flight starts from wherever the ball is now.
    if (_snapTrajectory) _snapTrajectory->StopTrajectoryMotion();
    const KickFlight flight = KickFlight::Toward(*stadium, *meter, ballObject->GetTransform().Position());
    _ballTrajectory = flight.Trajectory(ballObject);
    // Added before the motion starts, so the apex cannot be missed.
    _ballTrajectory->OnApexReached.Add({this, &KickingLogic::OnBallTrajectoryApexReached});
    _ballTrajectory->StartTrajectoryMotion();
    if (_ballSpin) _ballSpin->SetRoutine(KickFlight::Spin(ballObject));
}

// Decides the kick halfway through the flight, while the ball is still in the air; the trajectory
// and spin are left running until StopFlights.
void KickingLogic::OnBallTrajectoryApexReached() {
    PlaySound(Sounds::General::WhistleEndOfPlay);
    for (const Engine::Ref<Player>& p : Players())
        if (Player* player = p.Get()) player->ResetSpecialEffects();
    // Holding a shared pointer keeps the play alive while its result is recorded, even if a
    // listener replaces the current play.
    const std::shared_ptr<KickingPlay> play = currentPlay();
    Field* stadium = field();
    const EndzoneIndicator* meter = endzoneIndicator.Get();
    SetIsGameplayInProgress(false);
    // A missing meter counts as a miss. A make is registered with 0 yards, a miss with the
    // distance it was kicked from.
    if (meter && meter->isArrowInSuccessRange()) {
        if (stadium) stadium->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Score);
        if (Kicker* k = kicker.Get()) k->SetAnimationState(Character::AnimState::Celebrate);
        if (play) play->RegisterPlayResult(0, true);
    } else {
        if (stadium) stadium->SetCrowdState(CrowdAnimation::Idle, CrowdSound::Miss);
        if (play) play->RegisterPlayResult(play->startLocation(), false);
    }
}

void KickingLogic::Reset() {
    ChallengeLogicBase::Reset();
    StopFlights();
}

void KickingLogic::ToggleDiegeticScoreText(int score) {
    if (Kicker* k = kicker.Get()) k->TriggerDiageticScoreText(score);
}

// Takes down the line that SetupPlay put on the field.
void KickingLogic::OnDisable() { FieldLine::DestroyLineOfScrimmage(*this); }

} // namespace Zorvex::Project
