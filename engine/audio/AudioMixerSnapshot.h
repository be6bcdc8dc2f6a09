#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioMixer;

// A named set of values for every exposed parameter of its mixer. Made and owned by the mixer.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(const AudioMixer& mixer, std::string name, std::vector<float> values);

    const std::string& Name() const { return _name; }
    const AudioMixer& Mixer() const { return *_mixer; }
    // One value per exposed parameter, in the mixer's parameter order.
    std::span<const float> Values() const { return _values; }

private:
    const AudioMixer* _mixer;
    std::string _name;
    std::vector<float> _values;
};

} // namespace Engine
