/*
 * Stores the values as given, without checking their count against the mixer's parameters.
 */
#include "engine/audio/AudioMixerSnapshot.h"

namespace Engine {

AudioMixerSnapshot::AudioMixerSnapshot(const AudioMixer& mixer, std::string name, std::vector<float> values)
    : _mixer(&mixer), _name(std::move(name)), _values(std::move(values)) {}

} // namespace Engine
