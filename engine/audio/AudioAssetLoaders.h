#pragma once

#include <string>
#include <vector>

namespace Engine {

class ResourceStore;

// How the store reads audio assets: AudioClip from .wav (WavCodec), AudioMixer from .json
// (AudioMixerReader). Failures log the file and the reason.
class AudioAssetLoaders {
public:
    static const std::vector<std::string>& ClipExtensions();
    static const std::vector<std::string>& MixerExtensions();

    // Registers both with the store, leaving a loader it already has in place; false (logged) when
    // one could not be registered.
    [[nodiscard]] static bool Register(ResourceStore& store);
};

} // namespace Engine
