#include "game/core/field/crowd/GameMusicMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineWait.h"
#include "framework/AudioManager.h"
#include "game/shell/GameController.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {

Tandrel::AudioManager* Audio() {
    const GameController* root = GameController::Instance();
    return root ? root->AudioManager() : nullptr;
}

} // namespace

void GameMusicMixer::OnStart() { BufferAndStartMusic(); }

void GameMusicMixer::OnDestroy() {
    StopLoopPlayers();
    ForgetThemeClips();
}

void GameMusicMixer::Play() {
    if (!_routineRunner) _routineRunner = std::make_unique<Tandrel::RoutineHandler>(*this);
    if (!_routineRunner->IsRunningRoutine()) _routineRunner->SetRoutine(MusicRoutine());
}

void GameMusicMixer::Stop() {
    if (!_routineRunner) return;
    _routineRunner->SetRoutine(nullptr);
    StopLoopPlayers();
}

void GameMusicMixer::StopLoopPlayers() const {
    for (const Engine::AudioPlayHandle& player : _loopPlayers) player.Stop();
}

void GameMusicMixer::BufferAndStartMusic() {
    Stop();
    StopLoopPlayers();
    _loopPlayers.clear();
    if (Tandrel::AudioManager* audio = Audio()) {
        // All four start before any stops: a stopped player is free again, and the next request
        // would take that same player instead of the next one.
        for (int i = 0; i < LOOP_PLAYER_COUNT; ++i) {
            const std::string& clip = _musicClips[static_cast<size_t>(i) % _musicClips.size()];
            Engine::AudioSource* source = audio->Play(clip, MUSIC_CHANNEL, true, 1.0f).Get();
            _loopPlayers.push_back(source ? Engine::AudioPlayHandle(*source, source->PlayId()) : Engine::AudioPlayHandle());
        }
        StopLoopPlayers();
    }
    Play();
}

void GameMusicMixer::ForgetThemeClips() {
    if (Tandrel::AudioManager* audio = Audio())
        for (const std::string& clip : _themeClips) audio->RemoveCachedClip(clip);
    _themeClips.clear();
}

void GameMusicMixer::ResetMusicClips() {
    _musicClips.assign(1, std::string(MUSIC_CLIP));
    ForgetThemeClips();
    Tandrel::AudioManager* audio = Audio();
    if (!audio) return;
    // Only the music's entries: the always-loaded effects cached at start-up stay cached.
    audio->RemoveCachedClip(MUSIC_CLIP);
    audio->CacheAudioClip(MUSIC_CLIP, MUSIC_CLIP, MUSIC_CHANNEL);
}

void GameMusicMixer::LoadMusicClips(const std::vector<std::string>& clips) {
    Stop();
    _loopPlayers.assign(clips.size(), Engine::AudioPlayHandle());
    if (Tandrel::AudioManager* audio = Audio()) {
        // The cache keeps what it holds under a name, so each clip goes in under its own path;
        // the loops then play these in place of the default one.
        std::vector<std::string> found;
        const size_t offered = std::min<size_t>(clips.size(), LOOP_PLAYER_COUNT);
        for (size_t i = 0; i < offered; ++i) {
            const std::string& clip = clips[i];
            if (clip.empty()) continue;
            const bool cachedBefore = audio->IsCached(clip);
            audio->CacheAudioClip(clip, clip, MUSIC_CHANNEL);
            if (!audio->IsCached(clip)) continue;
            if (!cachedBefore) _themeClips.push_back(clip);
            found.push_back(clip);
        }
        if (!found.empty()) _musicClips = std::move(found);
    }
    BufferAndStartMusic();
}

int GameMusicMixer::PlayableSlotCount() const {
    return static_cast<int>(std::count_if(_loopPlayers.begin(), _loopPlayers.end(),
                                          [](const Engine::AudioPlayHandle& h) { return h.IsCurrent(); }));
}

Engine::Routine GameMusicMixer::MusicRoutine() {
    _activeLoopIndex = 0;
    Engine::Random& random = GetScene().GetRandom().Stream("Music");
    while (true) {
        // A slot whose player is gone (never got one, or another sound has taken it) is passed over.
        while (PlayableSlotCount() == 0) co_await Engine::NextFrame();
        const int count = static_cast<int>(_loopPlayers.size());
        if (_activeLoopIndex >= count || !_loopPlayers[static_cast<size_t>(_activeLoopIndex)].IsCurrent()) {
            for (int i = 0; i < count; ++i)
                if (_loopPlayers[static_cast<size_t>(i)].IsCurrent()) {
                    _activeLoopIndex = i;
                    break;
                }
        }
        Engine::AudioPlayHandle& slot = _loopPlayers[static_cast<size_t>(_activeLoopIndex)];
        Engine::AudioSource* source = slot.Source();
        slot = source->Play();
        const auto& clip = source->Clip();
        const double seconds = clip ? LOOPS_PER_CLIP * clip->Length() : 0.0;
        co_await Engine::WaitRealSeconds(seconds);
        _loopPlayers[static_cast<size_t>(_activeLoopIndex)].Stop();
        // With a single playable slot the same one plays on; otherwise another one takes over.
        if (PlayableSlotCount() > 1) {
            const int played = _activeLoopIndex;
            do {
                _activeLoopIndex = random.Range(0, count);
            } while (_activeLoopIndex == played || !_loopPlayers[static_cast<size_t>(_activeLoopIndex)].IsCurrent());
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Zorvex::Project
