/*
 * Supplies the resource store with loaders that turn WAV bytes into clips and JSON bytes into
 * mixers. Each loader logs the reason when decoding fails and hands back a null pointer. Asking
 * for either asset type goes through Register, which installs both loaders.
 */
#include "engine/audio/AudioAssetLoaders.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"

#include <fmt/format.h>

namespace Engine {

namespace {

std::shared_ptr<AudioClip> LoadClip(const LoadContext& context) {
    std::string error;
    auto clip = AudioClip::FromWav(context.bytes, std::string(context.Name()), error);
    if (!clip) Log::Error(fmt::format("Audio clip {}: {}", context.file.string(), error));
    return clip;
}

std::shared_ptr<AudioMixer> LoadMixer(const LoadContext& context) {
    std::string error;
    // The file path goes in as the source, and FromJson puts it in front of its reasons, so the
    // log line below does not add it again.
    auto mixer = AudioMixer::FromJson(context.bytes, std::string(context.Name()), context.file.string(), error);
    if (!mixer) Log::Error(fmt::format("Audio mixer: {}", error));
    return mixer;
}

} // namespace

const std::vector<std::string>& AudioAssetLoaders::ClipExtensions() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> extensions{".wav"};
    return extensions;
}

const std::vector<std::string>& AudioAssetLoaders::MixerExtensions() {
    static const std::vector<std::string> extensions{".json"};
    return extensions;
}

bool AudioAssetLoaders::Register(ResourceStore& store) {
    // A loader that is already there counts as success and skips the registration, so calling this
    // again, once per asset type for instance, changes nothing.
    const bool clips = store.HasLoader<AudioClip>() || store.RegisterLoader<AudioClip>(ClipExtensions(), LoadClip, "AudioClip");
    const bool mixers =
        store.HasLoader<AudioMixer>() || store.RegisterLoader<AudioMixer>(MixerExtensions(), LoadMixer, "AudioMixer");
    return clips && mixers;
}

// A refusal is logged by the store; the load that asked then finds no loader and says so.
void RegisterResourceLoaders(ResourceStore& store, const AudioClip*) { (void)AudioAssetLoaders::Register(store); }
void RegisterResourceLoaders(ResourceStore& store, const AudioMixer*) { (void)AudioAssetLoaders::Register(store); }

} // namespace Engine
