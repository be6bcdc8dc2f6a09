#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A mixer asset: a tree of groups under "Master", exposed float parameters that drive group
// properties, and snapshots that hold a value for every parameter.
//
// A parameter's value is the one set with SetFloat until ClearFloat hands it back to the snapshots;
// otherwise it follows the current snapshot blend. Snapshot transitions move linearly from the
// values at the call to the weighted blend, over the given real seconds. They advance through
// Advance(), which the active scene's AudioService calls every frame once a timed transition has
// started there or a source outputs to one of the mixer's groups.
//
// Main thread only; the audio service hands group gains to the mixing thread itself.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
    struct PrivateKey {
        explicit PrivateKey() = default;
    };

public:
    static constexpr float MIN_VOLUME_DB = -80.0f;  // silence
    static constexpr float MAX_VOLUME_DB = 20.0f;

    enum class Property : uint8_t { Volume };

    // What an asset describes; indices refer to earlier entries of the same lists.
    struct GroupDefinition {
        std::string name;
        int parent = -1;  // -1 for the root only, which comes first
        float volumeDb = 0.0f;
    };
    struct ParameterDefinition {
        std::string name;
        int group = 0;
        Property property = Property::Volume;
        float defaultValue = 0.0f;
    };
    struct SnapshotDefinition {
        std::string name;
        std::vector<float> values;  // one per parameter
    };
    struct Definition {
        std::vector<GroupDefinition> groups;
        std::vector<ParameterDefinition> parameters;
        std::vector<SnapshotDefinition> snapshots;
        int startSnapshot = -1;  // -1: start from the parameters' defaults
    };

    // None, with the reason in `error`, for an inconsistent definition.
    static std::shared_ptr<AudioMixer> Create(std::string name, Definition definition, std::string& error);
    // Parses the JSON asset format (AudioMixerReader.h); `source` names the file in errors.
    static std::shared_ptr<AudioMixer> FromJson(std::span<const uint8_t> bytes, std::string name,
                                                std::string_view source, std::string& error);

    AudioMixer(PrivateKey, std::string name, Definition definition);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return _name; }

    // Groups whose path contains `subPath` as whole segments ("Music" matches "Master/Music" and
    // "Master/Music/Menu"; "" matches all), parents before children. Each keeps the mixer alive.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);
    // The group with exactly this name or path, or none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view nameOrPath);
    const AudioMixerGroup& Master() const { return _groups.front(); }
    std::span<const AudioMixerGroup> Groups() const { return _groups; }

    // False for an unknown name or a value that is not a number; volumes are clamped to
    // MIN_VOLUME_DB..MAX_VOLUME_DB.
    bool SetFloat(std::string_view name, float value);
    // False for an unknown name (`value` is then left as it was).
    bool GetFloat(std::string_view name, float& value) const;
    // Hands the parameter back to the snapshots; false for an unknown name.
    bool ClearFloat(std::string_view name);
    std::span<const std::string> ParameterNames() const { return _parameterNames; }

    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(std::string_view name);
    // False (logged) for a snapshot of another mixer or a time that is not a number. A time of
    // zero or less applies the snapshot at once.
    bool TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);
    // Blends the snapshots by weight (weights >= 0 with a positive sum; normalised). False (logged)
    // for mismatched lengths, no snapshots, a foreign or missing snapshot, or a bad weight.
    bool TransitionToSnapshots(std::span<const std::shared_ptr<AudioMixerSnapshot>> snapshots,
                               std::span<const float> weights, float seconds);
    bool IsTransitioning() const { return _transitioning; }

    // Moves a running transition on by real seconds.
    void Advance(double seconds);

    static float DecibelsToGain(float decibels);

private:
    struct Parameter {
        int group;
        Property property;
        float defaultValue;
        float snapshotValue;  // where the snapshot blend stands now
        float from;
        float to;
        std::optional<float> set;  // SetFloat's value, until cleared
        float Current() const { return set.value_or(snapshotValue); }
    };

    int IndexOfParameter(std::string_view name) const;
    void StartTransition(float seconds);
    void Refresh();
    void TrackInActiveScene();

    std::string _name;
    std::vector<AudioMixerGroup> _groups;
    std::vector<std::string> _parameterNames;
    std::vector<Parameter> _parameters;
    std::vector<AudioMixerSnapshot> _snapshots;
    double _elapsed = 0.0;
    double _duration = 0.0;
    bool _transitioning = false;
};

class ResourceStore;
// Lets the resource store read AudioMixer files (see ResourceStore::EnsureModuleLoaders).
void RegisterResourceLoaders(ResourceStore& store, const AudioMixer*);

} // namespace Engine
