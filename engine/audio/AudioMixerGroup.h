#pragma once

#include <string>

namespace Engine {

class AudioMixer;

// One bus of a mixer: sources that output to it are scaled by its gain, which includes every parent's
// up to "Master". Made and owned by its AudioMixer; a shared_ptr to a group keeps the mixer alive.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, std::string path, const AudioMixerGroup* parent,
                    float volumeDb);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;
    AudioMixerGroup(AudioMixerGroup&&) = default;

    const std::string& Name() const { return _name; }
    // Names from the root down, '/'-separated: "Master/Music".
    const std::string& Path() const { return _path; }
    // Null for the root.
    const AudioMixerGroup* Parent() const { return _parent; }
    AudioMixer& Mixer() const { return *_mixer; }

    // The volume set in the asset, before exposed parameters.
    float BaseVolumeDb() const { return _baseVolumeDb; }
    // The group's own volume now, in decibels (a parameter may drive it).
    float VolumeDb() const { return _volumeDb; }
    // Linear gain of this group times its parents'; 0 at or below the mixer's minimum volume.
    float Gain() const { return _gain; }

private:
    friend class AudioMixer;

    AudioMixer* _mixer;
    std::string _name;
    std::string _path;
    const AudioMixerGroup* _parent;
    float _baseVolumeDb;
    float _volumeDb;
    float _gain = 1.0f;
};

} // namespace Engine
