/*
 * Builds a group with its current volume equal to its asset volume; the gain starts at 1.
 */
#include "engine/audio/AudioMixerGroup.h"

namespace Engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, std::string path, const AudioMixerGroup* parent,
                                 float volumeDb)
    : _mixer(&mixer), _name(std::move(name)), _path(std::move(path)), _parent(parent), _baseVolumeDb(volumeDb),
      _volumeDb(volumeDb) {}

} // namespace Engine
