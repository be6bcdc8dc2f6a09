#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/AudioGroupSourcePool.h"
#include "framework/BaseManager.h"
#include "framework/CachedAudioClip.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ResourceStore;
class Scene;
}

namespace Zorvex::Tandrel {

class PrefsManager;

// Plays clips on named channels. A channel is a fixed pool of players feeding one mixer group, so
// it plays at most as many sounds at once as it has players; a request beyond that is dropped.
// Clips are addressed by name: a cached name plays its cached clip on the channel it was cached
// for, any other name is loaded as a resource path. Mute flags per channel and the mixer's exposed
// values are written straight into the shared preferences store ("<channel>.muted",
// "<mixer name>.<value name>").
class AudioManager : public BaseManager {
public:
    static constexpr float DEFAULT_VOLUME_DB = 0.0f;
    static constexpr float MIN_VOLUME_DB = -80.0f;
    static constexpr float MAX_VOLUME_DB = 20.0f;

    // Uses the scene active now.
    AudioManager();
    explicit AudioManager(Engine::Scene& scene);

    // Keeps the mixer and the preferences, makes "Music" (4 players), "SFX" (8) and "VO" (8),
    // applies the stored mute flags and caches the always-loaded effects on "SFX" under their
    // paths. Without a mixer no channel is made and every Play answers none. A missing
    // always-loaded clip is skipped (logged); the others are still cached.
    void Initialize(PrefsManager& prefsManager, std::shared_ptr<Engine::AudioMixer> masterAudioMixer,
                    std::span<const std::string> persistentSfxClips = {});

    const std::shared_ptr<Engine::AudioMixer>& Mixer() const { return _masterAudioMixer; }

    // The player now playing the sound, or none when the channel has no free player, the clip is
    // missing or the volume is not a number. `channel` is ignored for a cached name.
    Engine::Ref<Engine::AudioSource> Play(std::string_view name, std::string_view channel = "SFX", bool loop = false,
                                          float volume = 1.0f);
    void MuteChannel(std::string_view channel, bool mute);

    // ArgumentNullError for an empty name, a missing clip, an empty channel (in that order). A
    // name already cached keeps its first entry.
    void CacheAudioClip(std::string_view name, std::shared_ptr<const Engine::AudioClip> clip, std::string_view channel);
    // As above with a clip the cache loads from `path` itself (and unloads on release); a missing
    // clip caches nothing (logged).
    void CacheAudioClip(std::string_view name, std::string_view path, std::string_view channel);
    bool RemoveCachedClip(std::string_view name);
    void ClearCachedClips();

    // While set (a game runs), every clip Play loads by its path stays loaded until this is cleared:
    // the resource store's unload of unused assets (which a view opening runs) then does not send
    // the next play of the same sound back to the disk. Clearing lets go of them.
    void SetKeepPlayedClips(bool keep);
    bool KeepsPlayedClips() const { return _keepPlayedClips; }
    bool IsCached(std::string_view name) const { return _cachedAudioClips.contains(name); }
    const CachedAudioClip* FindCachedClip(std::string_view name) const;

    bool CreateAudioSourcePool(std::string_view channel, int maxPoolSize);
    void DestroyAudioSourcePool(std::string_view channel);
    // The first player of the channel, in pool order, that is not playing.
    Engine::AudioSource* GetFreeChannelPlayer(std::string_view channelName) const;
    // The channel's pool, or none.
    const AudioGroupSourcePool* FindChannel(std::string_view channel) const;

    void SetFloatValue(std::string_view valueName, float value);
    float GetFloatValue(std::string_view valueName) const;
    void MuteValue(std::string_view valueName);
    // Switches to the named snapshot alone, at once; `timeToReach` is not applied.
    void SetSnapshot(std::string_view snapshot, float timeToReach);

    Engine::Event<void(const std::string&, float)> ValueChanged;

protected:
    void OnDispose() override;

private:
    std::shared_ptr<Engine::AudioClip> LoadClip(std::string_view path) const;
    Engine::ResourceStore* Resources() const;
    Engine::AudioSource* AddPlayer(Engine::SceneObject& container, const std::shared_ptr<Engine::AudioMixerGroup>& group,
                                   int index) const;

    Engine::Scene* _scene;  // borrowed: the scene outlives the managers of its app root
    std::shared_ptr<Engine::AudioMixer> _masterAudioMixer;
    std::map<std::string, AudioGroupSourcePool, std::less<>> _groupSourcePools;
    std::map<std::string, CachedAudioClip, std::less<>> _cachedAudioClips;
    std::vector<std::shared_ptr<const Engine::AudioClip>> _keptClips;
    bool _keepPlayedClips = false;
    PrefsManager* _prefsManager = nullptr;  // borrowed from the app root, which owns both managers
};

} // namespace Zorvex::Tandrel
