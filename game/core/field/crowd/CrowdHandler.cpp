/*
 * Moves the crowd segments up and down in offset sine waves, plays a base loop with one-off
 * reactions over it, and colours two shared materials. The parents and materials must be set
 * before OnStart, which builds the segments from them, starts the loop and makes the routine
 * runners. An animation state sets the wave height that OnUpdate picks up and the loop's volume. A
 * sound state starts ReactionRoutine, which lowers the loop, shifts the play handles and hands the
 * overlap to CrossFadeRoutine. The loop's level is the product of a volume, owned by the animation
 * state, and a multiplier, owned by the reaction.
 */
#include "game/core/field/crowd/CrowdHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/RoutineWait.h"
#include "framework/AudioManager.h"
#include "framework/ModeManager.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zorvex::Project {

namespace {

Tandrel::AudioManager* Audio() {
    const GameController* root = GameController::Instance();
    return root ? root->AudioManager() : nullptr;
}

// The play the manager just started, as a handle that answers only for that play.
Engine::AudioPlayHandle PlayOnce(std::string_view clip, bool loop, float volume) {
    Tandrel::AudioManager* audio = Audio();
    if (!audio) return {};
    Engine::AudioSource* source = audio->Play(clip, "SFX", loop, volume).Get();
    // A play that did not start gives an empty handle, which ReactionRoutine tests so that it does
    // not wait for a sound that is not there.
    if (!source || !source->IsPlaying()) return {};
    return Engine::AudioPlayHandle(*source, source->PlayId());
}

void SetVolume(const Engine::AudioPlayHandle& play, float volume) {
    if (Engine::AudioSource* source = play.Source()) source->SetVolume(volume);
}

// Spreads the segments over half a wave: with 4 segments the phases are a quarter, a half, three
// quarters and the whole of pi. The count must not be zero, which holds because callers ask only
// from inside a loop over the segments.
float SegmentWave(int index, int count, float frequency) {
    const float t = Engine::Time::RealtimeSinceStartup();
    return std::sin(t * frequency + static_cast<float>(index + 1) / static_cast<float>(count) * glm::pi<float>());
}

} // namespace

// OnStart alone turns these into moving segments. A later call changes where AddCrowdMember puts
// members, but OnUpdate goes on moving the old segments.
void CrowdHandler::SetCrowdParents(std::vector<Engine::SceneObject*> parents) {
    _crowdParents.clear();
    _crowdParents.reserve(parents.size());
    for (Engine::SceneObject* parent : parents) _crowdParents.emplace_back(parent);
}

void CrowdHandler::SetMaterials(std::shared_ptr<Engine::Material> primary, std::shared_ptr<Engine::Material> secondary) {
    _primaryMaterial = std::move(primary);
    _secondaryMaterial = std::move(secondary);
}

void CrowdHandler::OnStart() {
    const int count = static_cast<int>(_crowdParents.size());
    _crowdSegments.clear();
    _crowdSegments.reserve(_crowdParents.size());
    for (int i = 0; i < count; ++i)
        _crowdSegments.push_back({_crowdParents[static_cast<size_t>(i)], _motionVerticalMultiplier,
                                  SegmentWave(i, count, _motionFrequencyMultiplier) > 0.0f});
    // The renderer tints by the main colour alone, so it carries the team colour (white where the
    // material has none yet).
    for (const auto& material : {_primaryMaterial, _secondaryMaterial})
        if (material)
            material->SetColor(Engine::Material::MAIN_COLOR, material->HasProperty(TEAM_COLOR) ? material->GetColor(TEAM_COLOR)
                                                                                                : Engine::Color::White());

    // The touchdown-dance tile shows a stadium in the menus, where the crowd stays silent.
    const GameController* root = GameController::Instance();
    const Tandrel::ModeManager* modes = root ? root->ModeManager() : nullptr;
    // With no mode manager or no current mode this is false, and the loop plays.
    const bool inMenus = modes && dynamic_cast<const MenuMode*>(modes->CurrentMode());
    if (!inMenus) _baseCrowdLoop = PlayOnce(BASE_LOOP, true, _baseCrowdSFXVolume * _baseCrowdSFXMultiplier);

    // Both runners are made together because SetCrowdSoundState checks just the first, while
    // ReactionRoutine uses the second unchecked.
    _reactionRoutineRunner = std::make_unique<Tandrel::RoutineHandler>(*this);
    _crossFadeRoutineRunner = std::make_unique<Tandrel::RoutineHandler>(*this);
}

void CrowdHandler::OnUpdate() {
    const int count = static_cast<int>(_crowdSegments.size());
    for (int i = 0; i < count; ++i) {
        CrowdSegment& segment = _crowdSegments[static_cast<size_t>(i)];
        Engine::SceneObject* parent = segment.crowdParent.Get();
        if (!parent) continue;
        const float m = SegmentWave(i, count, CROWD_MOTION_FREQUENCY_MODIFIER);
        // A new amplitude reaches a segment only at its zero crossing, so the waves stay smooth.
        if ((m >= 0.0f && !segment.motionPositive) || (m <= 0.0f && segment.motionPositive)) {
            // At a frequency of 8 the sine crosses zero about every 0.39 seconds (pi / 8), so that
            // is roughly the longest a segment keeps its old height.
            segment.motionPositive = !segment.motionPositive;
            segment.amplitude = _motionVerticalMultiplier;
        }
        // The absolute value turns the wave into hops that never go below zero: a wave of -0.5 at
        // amplitude 0.4 gives a height of 0.2. The x and z are written as 0 each time, so an
        // offset on those axes cannot be kept on the parent itself.
        parent->GetTransform().SetPosition({0.0f, std::abs(m * segment.amplitude), 0.0f});
    }
}

// The players belong to the audio manager and the base loop does not end by itself, so it would
// play on without this.
void CrowdHandler::OnDestroy() {
    _baseCrowdLoop.Stop();
    _reactionPlayer.Stop();
    _previousReactionPlayer.Stop();
}

void CrowdHandler::SetCrowdAnimationAndSoundState(CrowdAnimation animationState, CrowdSound soundState) {
    SetCrowdAnimationState(animationState);
    SetCrowdSoundState(soundState);
}

// Setting the state already held leaves both the wave height and the loop volume alone, including
// a volume set directly in between.
void CrowdHandler::SetCrowdAnimationState(CrowdAnimation state) {
    if (state != _currentAnimationState) {
        switch (state) {
        case CrowdAnimation::Celebrate:
            _motionVerticalMultiplier = 1.5f;
            setBaseCrowdSFXVolume(1.0f);
            break;
        case CrowdAnimation::Anticipating:
            _motionVerticalMultiplier = 0.1f;
            setBaseCrowdSFXVolume(0.75f);
            break;
        case CrowdAnimation::Idle:
            _motionVerticalMultiplier = 0.4f;
            setBaseCrowdSFXVolume(1.0f);
            break;
        }
    }
    _currentAnimationState = state;
}

std::optional<std::string_view> CrowdHandler::ReactionClip(CrowdSound sound) {
    switch (sound) {
    case CrowdSound::Excited: return "Audio/SFX/AMB_Crowd_Excited_LOOP";
    case CrowdSound::Fail: return "Audio/SFX/AMB_Crowd_FAIL";
    case CrowdSound::Miss: return "Audio/SFX/AMB_Crowd_MISS";
    case CrowdSound::Success: return "Audio/SFX/AMB_Crowd_SUCCESS";
    case CrowdSound::Score: return "Audio/SFX/AMB_Crowd_SCORE";
    case CrowdSound::Idle: break;
    }
    return std::nullopt;
}

// Only a change of state starts a reaction: Score twice in a row plays once, while Score, Idle,
// Score plays it again. Idle has no clip, so going to it lets a running reaction play out.
void CrowdHandler::SetCrowdSoundState(CrowdSound state) {
    if (state != _currentSoundState) {
        if (const auto clip = ReactionClip(state); clip && _reactionRoutineRunner)
            _reactionRoutineRunner->SetRoutine(ReactionRoutine(*clip));
    }
    _currentSoundState = state;
}

// The routine holds just a view of the clip name, so the characters must outlive it; the literals
// from ReactionClip do.
Engine::Routine CrowdHandler::ReactionRoutine(std::string_view clip) {
    setBaseCrowdSFXMultiplier(0.5f);
    // There are two reaction slots. The older play is stopped before its handle is overwritten, as
    // nothing here could stop it afterwards.
    if (_previousReactionPlayer.IsPlaying()) {
        SetVolume(_previousReactionPlayer, 0.0f);
        _previousReactionPlayer.Stop();
    }
    _previousReactionPlayer = _reactionPlayer;
    _reactionPlayer = PlayOnce(clip, false, 1.0f);
    // Must follow the handle shift, since the fade reads both members. It runs even when the new
    // clip failed to start, so the earlier reaction still fades out.
    _crossFadeRoutineRunner->SetRoutine(CrossFadeRoutine());
    if (!_reactionPlayer) {
        setBaseCrowdSFXMultiplier(1.0f);
        co_return;
    }
    while (_reactionPlayer.IsPlaying()) co_await Engine::EndOfFrame();
    setBaseCrowdSFXMultiplier(1.0f);
}

Engine::Routine CrowdHandler::CrossFadeRoutine() {
    // With all audio muted the volumes are left as they are, so the fade does not turn a reaction
    // up.
    if (GameController::MuteAllAudio()) {
        co_await Engine::NextFrame();
        co_return;
    }
    SetVolume(_previousReactionPlayer, 1.0f);
    SetVolume(_reactionPlayer, 0.0f);
    float timer = 0.0f;
    while (true) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        // The factor 2 is one over the 0.5 second fade time and has to change with it, or the
        // volume would jump at the end. At 0.2 seconds f is 0.4, so the old reaction is at 0.6 and
        // the new one at 0.4; the last pass sets exactly 0 and 1.
        const float f = timer >= SUPPLEMENTAL_SFX_CROSSFADE_TIMING ? 1.0f : std::clamp(timer * 2.0f, 0.0f, 1.0f);
        SetVolume(_previousReactionPlayer, 1.0f - f);
        SetVolume(_reactionPlayer, f);
        if (timer >= SUPPLEMENTAL_SFX_CROSSFADE_TIMING) break;
    }
}

void CrowdHandler::setBaseCrowdSFXVolume(float volume) {
    _baseCrowdSFXVolume = volume;
    ApplyBaseVolume();
}

void CrowdHandler::setBaseCrowdSFXMultiplier(float multiplier) {
    _baseCrowdSFXMultiplier = multiplier;
    ApplyBaseVolume();
}

// For example, Anticipating (0.75) during a reaction (0.5) plays the loop at 0.375, and either
// factor can change without losing the other.
void CrowdHandler::ApplyBaseVolume() const { SetVolume(_baseCrowdLoop, _baseCrowdSFXVolume * _baseCrowdSFXMultiplier); }

void CrowdHandler::SetTeamColor(std::string_view teamAbbreviation) {
    const GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* team = data ? data->GetTeamData(teamAbbreviation) : nullptr;
    if (!team) return;
    SetTeamColor(team->BackgroundColor.ToColor(), team->AccentColor.ToColor());
}

// Both properties are written to keep them equal, because OnStart copies TEAM_COLOR over the main
// colour. The materials are shared, so one call recolours every member that uses them.
void CrowdHandler::SetTeamColor(const Engine::Color& primary, const Engine::Color& secondary) {
    for (const auto& [material, color] : {std::pair{_primaryMaterial, primary}, std::pair{_secondaryMaterial, secondary}}) {
        if (!material) continue;
        material->SetColor(TEAM_COLOR, color);
        material->SetColor(Engine::Material::MAIN_COLOR, color);
    }
}

void CrowdHandler::AddCrowdMember(Engine::SceneObject& member) {
    if (_crowdParents.empty()) {
        Engine::Log::Warning("[CrowdHandler] no crowd segments; the member stays where it is");
        return;
    }
    Engine::Random& random = GetScene().GetRandom().Stream("Crowd");
    // The result is used directly as an index, so the upper bound has to be exclusive: 4 parents
    // give 0 to 3. The draw is over the parents, not the segments, so members can be added before
    // OnStart.
    Engine::SceneObject* segment = _crowdParents[static_cast<size_t>(random.Range(0, static_cast<int>(_crowdParents.size())))].Get();
    if (!segment) return;
    member.GetTransform().SetParent(&segment->GetTransform(), true);
    if (auto* renderer = member.GetComponent<Engine::MeshRenderer>())
        renderer->SetSharedMaterial(random.Range(0, 2) == 0 ? _secondaryMaterial : _primaryMaterial);
}

// Steps through Idle, Anticipating and Celebrate every 2.5 seconds and has no end of its own. The
// 3 and the cast rely on the enum values running from 0 to 2, and the sound stays Idle so no
// reaction starts.
Engine::Routine CrowdHandler::TestCrowd() {
    SetCrowdAnimationAndSoundState(CrowdAnimation::Idle, CrowdSound::Idle);
    int next = 0;
    while (true) {
        co_await Engine::WaitSeconds(2.5);
        next = (next + 1) % 3;
        SetCrowdAnimationAndSoundState(static_cast<CrowdAnimation>(next), CrowdSound::Idle);
    }
}

} // namespace Zorvex::Project
