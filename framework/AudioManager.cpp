/*
 * Turns a clip name into a playing sound by way of per-channel pools of players. Initialize comes
 * first, since it stores the mixer and preferences that the pool and mute code read, then builds
 * the pools, applies the mute flags and fills the cache. Play looks the name up in the cache or
 * loads it as a path, takes a player that is not playing and starts it. Mute flags and mixer
 * values share one preferences store, which is marked dirty after a write. OnDispose lets go of
 * the clips first, then destroys the players and their containers.
 */
#include "framework/AudioManager.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Errors.h"
#include "framework/PrefsManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Zorvex::Tandrel {

namespace {

// Each name is the pool's key, the text searched for among the mixer's groups and the start of a
// preference key ("Music" gives "Music.muted"), so changing one also loses its stored mute flag.
constexpr std::string_view MUSIC = "Music";
constexpr std::string_view SFX = "SFX";
constexpr std::string_view VO = "VO";

std::string MutedKey(std::string_view channel) { return std::string(channel) + ".muted"; }

} // namespace

AudioManager::AudioManager() : AudioManager(Engine::Scene::Active()) {}

AudioManager::AudioManager(Engine::Scene& scene) : _scene(&scene) {}

void AudioManager::Initialize(PrefsManager& prefsManager, std::shared_ptr<Engine::AudioMixer> masterAudioMixer,
                              std::span<const std::string> persistentSfxClips) {
    // Both members are set before anything else because CreateAudioSourcePool tests the mixer and
    // MuteChannel writes through the preferences.
    _masterAudioMixer = std::move(masterAudioMixer);
    _prefsManager = &prefsManager;
    if (!_masterAudioMixer) Engine::Log::Error("[AudioManager] Initialize: no audio mixer; no sound will play");

    CreateAudioSourcePool(MUSIC, 4);
    CreateAudioSourcePool(SFX, 8);
    CreateAudioSourcePool(VO, 8);

    const Engine::PrefsStore& store = prefsManager.Store();
    // Has to follow the pool creation, as MuteChannel ignores a channel that has no pool. A flag
    // not yet stored counts as 0, unmuted. MuteChannel also writes the value it was given back to
    // the store and marks the preferences dirty.
    for (const std::string_view channel : {MUSIC, SFX, VO})
        MuteChannel(channel, store.GetInt(MutedKey(channel), 0) != 0);

    // One missing effect must not cost the others their cache entry.
    for (const std::string& path : persistentSfxClips) {
        auto clip = LoadClip(path);
        if (!clip) {
            Engine::Log::Warning("[AudioManager] Initialize: always-loaded clip missing, not cached: " + path);
            continue;
        }
        // This overload marks the clip as handed in and keeps no path, so releasing the entry
        // drops the pointer without an unload from the store.
        CacheAudioClip(path, std::move(clip), SFX);
    }
}

Engine::Ref<Engine::AudioSource> AudioManager::Play(std::string_view name, std::string_view channel, bool loop,
                                                    float volume) {
    // Tested before the clamp, because comparisons with NaN are false and std::clamp would pass it
    // through. Other values are pulled into range: 1.5 plays at 1, -0.2 at 0.
    if (std::isnan(volume)) {
        Engine::Log::Warning("[AudioManager] Play: volume is not a number for " + std::string(name));
        return nullptr;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);

    Engine::AudioSource* player = nullptr;
    std::shared_ptr<const Engine::AudioClip> clip;
    if (const auto cached = _cachedAudioClips.find(name); cached != _cachedAudioClips.end()) {
        // The entry's own channel decides: if that one is full or destroyed the sound is dropped,
        // even when the channel passed in has a free player.
        player = GetFreeChannelPlayer(cached->second.channel);
        if (!player) return nullptr;
        clip = cached->second.clip;
    } else {
        // Nothing is loaded for a sound that would be dropped anyway.
        player = GetFreeChannelPlayer(channel);
        if (!player) return nullptr;
        clip = LoadClip(name);
        if (!clip) return nullptr;
        // Compared by pointer, so replaying a sound adds its clip once. Cached clips are not added
        // here, since their cache entry already holds them.
        if (_keepPlayedClips && std::find(_keptClips.begin(), _keptClips.end(), clip) == _keptClips.end())
            _keptClips.push_back(clip);
    }

    // Players are reused, so volume, clip and loop are set on every play; otherwise a one-shot
    // could inherit the loop of the sound before it. Mute is left alone because it belongs to the
    // channel.
    player->SetVolume(volume);
    player->SetClip(std::move(clip));
    player->SetLoop(loop);
    if (!player->Play()) return nullptr;  // logged by the source
    // The reference follows the player, not the sound: once this sound ends, a later Play may hand
    // out the same player for another one.
    return Engine::Ref<Engine::AudioSource>(player);
}

// An unknown channel returns before the write, so no flag is stored for it. Muting "SFX" mutes
// each of its players that still exists and stores 1 under "SFX.muted".
void AudioManager::MuteChannel(std::string_view channel, bool mute) {
    const auto pool = _groupSourcePools.find(channel);
    if (pool == _groupSourcePools.end()) return;
    for (const Engine::Ref<Engine::AudioSource>& player : pool->second.audioSources)
        if (Engine::AudioSource* source = player.Get()) source->SetMute(mute);
    // A channel exists only after Initialize, which set the preferences manager.
    _prefsManager->Store().SetInt(MutedKey(channel), mute ? 1 : 0);
    _prefsManager->MarkDirty();
}

void AudioManager::CacheAudioClip(std::string_view name, std::shared_ptr<const Engine::AudioClip> clip,
                                  std::string_view channel) {
    if (name.empty()) throw ArgumentNullError("name");
    if (!clip) throw ArgumentNullError("clip");
    if (channel.empty()) throw ArgumentNullError("channel");
    if (_cachedAudioClips.contains(name)) return;
    _cachedAudioClips.emplace(std::string(name),
                              CachedAudioClip(std::string(name), std::string(channel), std::move(clip), true));
}

void AudioManager::CacheAudioClip(std::string_view name, std::string_view path, std::string_view channel) {
    if (name.empty()) throw ArgumentNullError("name");
    if (path.empty()) throw ArgumentNullError("path");
    if (channel.empty()) throw ArgumentNullError("channel");
    // Tested before loading, so a name that is already cached costs no load.
    if (_cachedAudioClips.contains(name)) return;
    auto clip = LoadClip(path);
    if (!clip) {
        Engine::Log::Warning("[AudioManager] CacheAudioClip: no clip at " + std::string(path) + "; " +
                             std::string(name) + " not cached");
        return;
    }
    // The false flag together with the path is what makes the entry's Dispose unload the clip from
    // the store.
    _cachedAudioClips.emplace(std::string(name), CachedAudioClip(std::string(name), std::string(channel),
                                                                 std::move(clip), false, std::string(path)));
}

bool AudioManager::RemoveCachedClip(std::string_view name) {
    if (name.empty()) throw ArgumentNullError("name");
    const auto entry = _cachedAudioClips.find(name);
    if (entry == _cachedAudioClips.end()) return false;
    // Dispose has to come before the erase, which by itself would drop the pointer without
    // unloading the path. Afterwards Play treats the name as a resource path again.
    entry->second.Dispose(Resources());
    _cachedAudioClips.erase(entry);
    return true;
}

void AudioManager::SetKeepPlayedClips(bool keep) {
    _keepPlayedClips = keep;
    if (!keep) _keptClips.clear();
}

void AudioManager::ClearCachedClips() {
    // Looked up once for all entries. With no store the entries still let go of their clips, but
    // nothing is unloaded.
    Engine::ResourceStore* resources = Resources();
    for (auto& [name, entry] : _cachedAudioClips) entry.Dispose(resources);
    _cachedAudioClips.clear();
}

// The pointer leads into the map: adding other clips leaves it valid, removing this one or
// clearing the cache does not.
const CachedAudioClip* AudioManager::FindCachedClip(std::string_view name) const {
    const auto entry = _cachedAudioClips.find(name);
    return entry == _cachedAudioClips.end() ? nullptr : &entry->second;
}

// Every refusal comes before the first CreateObject, so a failed call leaves nothing in the scene.
// Size 0 is accepted and gives a channel on which no sound finds a player.
bool AudioManager::CreateAudioSourcePool(std::string_view channel, int maxPoolSize) {
    if (channel.empty()) throw ArgumentNullError("channel");
    if (!_masterAudioMixer || _groupSourcePools.contains(channel)) return false;
    if (maxPoolSize < 0) {
        Engine::Log::Error("[AudioManager] CreateAudioSourcePool: negative size " + std::to_string(maxPoolSize) +
                           " for " + std::string(channel));
        return false;
    }
    const auto groups = _masterAudioMixer->FindMatchingGroups(channel);
    if (groups.empty()) {
        Engine::Log::Warning("[AudioManager] CreateAudioSourcePool: the mixer has no group " + std::string(channel));
        return false;
    }
    // Several groups may match the channel name; the first one is used.
    const std::shared_ptr<Engine::AudioMixerGroup>& group = groups.front();
    Engine::SceneObject& container = _scene->CreateObject(std::string(channel) + "_AudioSourcePool");
    // The channels serve the whole run: a scene load must not take the players away.
    _scene->KeepAcrossLoads(container);
    AudioGroupSourcePool pool(group, container, maxPoolSize);
    // The pool starts with maxPoolSize empty references, and each player goes to the slot of its
    // index, which is also the order GetFreeChannelPlayer searches.
    for (int index = 0; index < maxPoolSize; ++index)
        pool.audioSources[static_cast<size_t>(index)] = AddPlayer(container, group, index);
    _groupSourcePools.emplace(std::string(channel), std::move(pool));
    return true;
}

// Makes one player as a child of the container. The object is named after the mixer group, not the
// channel: group "SFX" with index 0 gives "SFX_AudioElement_0".
Engine::AudioSource* AudioManager::AddPlayer(Engine::SceneObject& container,
                                             const std::shared_ptr<Engine::AudioMixerGroup>& group, int index) const {
    Engine::SceneObject& element =
        _scene->CreateObject(group->Name() + "_AudioElement_" + std::to_string(index), &container.GetTransform());
    auto* source = element.AddComponent<Engine::AudioSource>();
    // A player must stay silent until Play picks it; one that started by itself would count as
    // busy.
    source->SetPlayOnEnable(false);
    source->SetOutputGroup(group);
    return source;
}

void AudioManager::DestroyAudioSourcePool(std::string_view channel) {
    if (channel.empty()) throw ArgumentNullError("channel");
    const auto pool = _groupSourcePools.find(channel);
    if (pool == _groupSourcePools.end()) return;
    pool->second.Dispose();
    // The pool destroys only its players, so the container is destroyed here, unless it is gone
    // already.
    if (Engine::SceneObject* container = pool->second.container.Get()) _scene->Destroy(container);
    _groupSourcePools.erase(pool);
}

// Nothing is reserved: until the returned player starts playing, the next call finds the same one.
Engine::AudioSource* AudioManager::GetFreeChannelPlayer(std::string_view channelName) const {
    const auto pool = _groupSourcePools.find(channelName);
    if (pool == _groupSourcePools.end()) return nullptr;
    for (const Engine::Ref<Engine::AudioSource>& player : pool->second.audioSources) {
        Engine::AudioSource* source = player.Get();
        if (source && !source->IsPlaying()) return source;
    }
    return nullptr;
}

const AudioGroupSourcePool* AudioManager::FindChannel(std::string_view channel) const {
    const auto pool = _groupSourcePools.find(channel);
    return pool == _groupSourcePools.end() ? nullptr : &pool->second;
}

// The value is stored only once the mixer has accepted it, so an unknown name leaves no preference
// behind. The event comes last, when mixer and store already agree.
void AudioManager::SetFloatValue(std::string_view valueName, float value) {
    if (valueName.empty() || !_masterAudioMixer) return;
    if (!_masterAudioMixer->SetFloat(valueName, value)) return;
    _prefsManager->Store().SetFloat(_masterAudioMixer->Name() + "." + std::string(valueName), value);
    _prefsManager->MarkDirty();
    ValueChanged(std::string(valueName), value);
}

// Answers 0 both for a value that is 0 and for one that cannot be read.
float AudioManager::GetFloatValue(std::string_view valueName) const {
    float value = 0.0f;
    if (valueName.empty() || !_masterAudioMixer) return 0.0f;
    if (!_masterAudioMixer->GetFloat(valueName, value)) return 0.0f;
    return value;
}

// Unlike SetFloatValue this writes no preference, so the stored level survives and can be set
// again later.
void AudioManager::MuteValue(std::string_view valueName) {
    if (valueName.empty() || !_masterAudioMixer) return;
    if (!_masterAudioMixer->SetFloat(valueName, MIN_VOLUME_DB)) return;
    ValueChanged(std::string(valueName), MIN_VOLUME_DB);
}

void AudioManager::SetSnapshot(std::string_view snapshot, float /*timeToReach*/) {
    if (!_masterAudioMixer) return;
    const auto found = _masterAudioMixer->FindSnapshot(snapshot);
    if (!found) {
        Engine::Log::Warning("[AudioManager] SetSnapshot: the mixer has no snapshot " + std::string(snapshot));
        return;
    }
    _masterAudioMixer->TransitionToSnapshot(*found, 0.0f);
}

void AudioManager::OnDispose() {
    ClearCachedClips();
    SetKeepPlayedClips(false);
    // Does the work of DestroyAudioSourcePool without its erase, which would invalidate the loop's
    // iterator; the map is emptied afterwards.
    for (auto& [channel, pool] : _groupSourcePools) {
        pool.Dispose();
        if (Engine::SceneObject* container = pool.container.Get()) _scene->Destroy(container);
    }
    _groupSourcePools.clear();
}

// The service call is made for its side effect alone and has to come before the Load.
std::shared_ptr<Engine::AudioClip> AudioManager::LoadClip(std::string_view path) const {
    // The audio service registers the clip loader with the store.
    _scene->Service<Engine::AudioService>();
    return _scene->Service<Engine::ResourceStore>().Load<Engine::AudioClip>(path);
}

// Can be none, which CachedAudioClip::Dispose accepts.
Engine::ResourceStore* AudioManager::Resources() const { return _scene->FindService<Engine::ResourceStore>(); }

} // namespace Zorvex::Tandrel
