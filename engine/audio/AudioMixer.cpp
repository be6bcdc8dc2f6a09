/*
 * Builds a mixer from a checked definition and works out a linear gain for each group from volumes
 * in decibels. Create refuses a bad definition before construction, because the constructor and
 * later methods index groups and values without checking again. SetFloat, ClearFloat and the
 * snapshot transitions change parameter values, and each change ends in Refresh, which recomputes
 * the groups from the root down. A timed transition is handed to the active scene's audio service
 * and moves on with each call of Advance.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerReader.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine {

namespace {

constexpr std::string_view ROOT_GROUP = "Master";

// Both limits are allowed values; NaN and the infinities are not.
bool IsVolume(float value) {
    return std::isfinite(value) && value >= AudioMixer::MIN_VOLUME_DB && value <= AudioMixer::MAX_VOLUME_DB;
}

// A '/' is refused because it separates the segments of a group path. `seen` belongs to the
// caller, so names must be unique among groups, among parameters or among snapshots, but a group
// and a parameter may share one.
bool CheckName(std::string_view what, const std::string& name, std::set<std::string>& seen, std::string& error) {
    if (name.empty() || name.find('/') != std::string::npos) {
        error = fmt::format("{} name \"{}\" must be non-empty and without '/'", what, name);
        return false;
    }
    if (!seen.insert(name).second) {
        error = fmt::format("{} \"{}\" is defined twice", what, name);
        return false;
    }
    return true;
}

bool CheckGroups(const AudioMixer::Definition& d, std::string& error) {
    if (d.groups.empty() || d.groups.front().parent != -1 || d.groups.front().name != ROOT_GROUP) {
        error = fmt::format("the first group must be the root \"{}\", without a parent", ROOT_GROUP);
        return false;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < d.groups.size(); ++i) {
        const auto& g = d.groups[i];
        if (!CheckName("group", g.name, names, error)) return false;
        // Parents come before their children, so group 2 may name 0 or 1 but not itself or 3. This
        // rules out cycles and lets the constructor and Refresh handle the whole tree in one
        // forward pass. It also leaves the first group as the only root.
        if (i > 0 && (g.parent < 0 || static_cast<size_t>(g.parent) >= i)) {
            error = fmt::format("group \"{}\" needs a parent defined before it", g.name);
            return false;
        }
        if (!IsVolume(g.volumeDb)) {
            error = fmt::format("group \"{}\": volume {} dB is outside {}..{}", g.name, g.volumeDb,
                                AudioMixer::MIN_VOLUME_DB, AudioMixer::MAX_VOLUME_DB);
            return false;
        }
    }
    return true;
}

bool CheckParameters(const AudioMixer::Definition& d, std::string& error) {
    std::set<std::string> names;
    std::set<std::pair<int, AudioMixer::Property>> targets;
    for (const auto& p : d.parameters) {
        if (!CheckName("parameter", p.name, names, error)) return false;
        if (p.group < 0 || static_cast<size_t>(p.group) >= d.groups.size()) {
            error = fmt::format("parameter \"{}\" drives no group", p.name);
            return false;
        }
        // Two parameters on the same property would overwrite each other in Refresh, and the later
        // one would win.
        if (!targets.emplace(p.group, p.property).second) {
            error = fmt::format("parameter \"{}\" drives a property of group \"{}\" another parameter drives", p.name,
                                d.groups[static_cast<size_t>(p.group)].name);
            return false;
        }
        if (!IsVolume(p.defaultValue)) {
            error = fmt::format("parameter \"{}\": default {} dB is outside {}..{}", p.name, p.defaultValue,
                                AudioMixer::MIN_VOLUME_DB, AudioMixer::MAX_VOLUME_DB);
            return false;
        }
    }
    return true;
}

bool CheckSnapshots(const AudioMixer::Definition& d, std::string& error) {
    std::set<std::string> names;
    for (const auto& s : d.snapshots) {
        if (!CheckName("snapshot", s.name, names, error)) return false;
        // Snapshot values carry no names: value i belongs to parameter i, so the counts must be
        // equal.
        if (s.values.size() != d.parameters.size()) {
            error = fmt::format("snapshot \"{}\" has {} values for {} parameters", s.name, s.values.size(),
                                d.parameters.size());
            return false;
        }
        for (size_t i = 0; i < s.values.size(); ++i) {
            if (!IsVolume(s.values[i])) {
                error = fmt::format("snapshot \"{}\": {} = {} dB is outside {}..{}", s.name, d.parameters[i].name,
                                    s.values[i], AudioMixer::MIN_VOLUME_DB, AudioMixer::MAX_VOLUME_DB);
                return false;
            }
        }
    }
    // -1 means no start snapshot; the parameters then begin at their defaults.
    if (d.startSnapshot < -1 || d.startSnapshot >= static_cast<int>(d.snapshots.size())) {
        error = "the start snapshot is not one of the snapshots";
        return false;
    }
    return true;
}

// Whether `path`'s segments contain `sub`'s segments as a contiguous run.
bool ContainsSegments(std::string_view path, std::string_view sub) {
    // An empty search matches each group.
    if (sub.empty()) return true;
    // A hit counts only when it starts and ends on segment borders. "Music" is found at 7 in
    // "Master/Music", after a '/' and up to the end, so it matches; in "Master/MusicLoud" the hit
    // is followed by 'L', so the search goes on one character further.
    for (size_t at = 0;;) {
        at = path.find(sub, at);
        if (at == std::string_view::npos) return false;
        const size_t end = at + sub.size();
        const bool startsSegment = at == 0 || path[at - 1] == '/';
        const bool endsSegment = end == path.size() || path[end] == '/';
        if (startsSegment && endsSegment) return true;
        ++at;
    }
}

} // namespace

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, Definition definition, std::string& error) {
    if (!CheckGroups(definition, error) || !CheckParameters(definition, error) || !CheckSnapshots(definition, error))
        return nullptr;
    // The mixer has to be owned by a shared_ptr, because the lookups and TrackInActiveScene call
    // shared_from_this().
    return std::make_shared<AudioMixer>(PrivateKey{}, std::move(name), std::move(definition));
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::span<const uint8_t> bytes, std::string name,
                                                 std::string_view source, std::string& error) {
    auto definition = AudioMixerReader::Parse(bytes, error);
    if (!definition) {
        error = fmt::format("{}: {}", source, error);
        return nullptr;
    }
    auto mixer = Create(std::move(name), std::move(*definition), error);
    if (!mixer) error = fmt::format("{}: {}", source, error);
    return mixer;
}

AudioMixer::AudioMixer(PrivateKey, std::string name, Definition definition) : _name(std::move(name)) {
    _groups.reserve(definition.groups.size());  // fixed from here on: groups point at their parents
    for (auto& g : definition.groups) {
        const AudioMixerGroup* parent = g.parent < 0 ? nullptr : &_groups[static_cast<size_t>(g.parent)];
        // Built before the next line moves the name away. A group "Music" under the root gets the
        // path "Master/Music".
        std::string path = parent ? parent->Path() + "/" + g.name : g.name;
        _groups.emplace_back(*this, std::move(g.name), std::move(path), parent, g.volumeDb);
    }
    // Points into the definition's own snapshot, so it must be read before the last loop moves the
    // snapshot values out.
    const auto* start = definition.startSnapshot < 0
                            ? nullptr
                            : &definition.snapshots[static_cast<size_t>(definition.startSnapshot)].values;
    for (size_t i = 0; i < definition.parameters.size(); ++i) {
        auto& p = definition.parameters[i];
        const float initial = start ? (*start)[i] : p.defaultValue;
        _parameterNames.push_back(std::move(p.name));
        // The three equal values put the parameter at rest, with no transition to make, and the
        // empty optional means that no value has been set by hand.
        _parameters.push_back({p.group, p.property, p.defaultValue, initial, initial, initial, std::nullopt});
    }
    for (auto& s : definition.snapshots) _snapshots.emplace_back(*this, std::move(s.name), std::move(s.values));
    Refresh();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    // Each pointer refers to a group but shares ownership of the mixer, so holding a group keeps
    // the whole mixer alive. FindGroup and FindSnapshot answer in the same way.
    for (auto& g : _groups)
        if (ContainsSegments(g.Path(), subPath)) out.emplace_back(shared_from_this(), &g);
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view nameOrPath) {
    // At most one group can fit: names are unique and hold no '/', while the path of each group
    // below the root has one.
    for (auto& g : _groups)
        if (g.Name() == nameOrPath || g.Path() == nameOrPath) return {shared_from_this(), &g};
    return nullptr;
}

int AudioMixer::IndexOfParameter(std::string_view name) const {
    const auto it = std::find(_parameterNames.begin(), _parameterNames.end(), name);
    return it == _parameterNames.end() ? -1 : static_cast<int>(it - _parameterNames.begin());
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const int index = IndexOfParameter(name);
    if (index < 0) return false;
    // Checked before the clamp, which would let NaN through and into the gains. Finite values out
    // of range are accepted and clamped.
    if (!std::isfinite(value)) {
        Log::Warning(fmt::format("Audio mixer {}: {} cannot be set to {}", _name, name, value));
        return false;
    }
    // Kept apart from the snapshot value, so a running transition goes on changing its own field
    // and ClearFloat can drop this one without losing that progress.
    _parameters[static_cast<size_t>(index)].set = std::clamp(value, MIN_VOLUME_DB, MAX_VOLUME_DB);
    Refresh();
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const int index = IndexOfParameter(name);
    if (index < 0) return false;
    value = _parameters[static_cast<size_t>(index)].Current();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const int index = IndexOfParameter(name);
    if (index < 0) return false;
    _parameters[static_cast<size_t>(index)].set.reset();
    Refresh();
    return true;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) {
    for (auto& s : _snapshots)
        if (s.Name() == name) return {shared_from_this(), &s};
    return nullptr;
}

bool AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds) {
    // Values are matched by position, so another mixer's snapshot would drive the wrong parameters
    // or have too few values.
    if (&snapshot.Mixer() != this) {
        Log::Warning(fmt::format("Audio mixer {}: snapshot {} belongs to mixer {}", _name, snapshot.Name(),
                                 snapshot.Mixer().Name()));
        return false;
    }
    if (std::isnan(seconds)) {
        Log::Warning(fmt::format("Audio mixer {}: transition time is not a number", _name));
        return false;
    }
    for (size_t i = 0; i < _parameters.size(); ++i) _parameters[i].to = snapshot.Values()[i];
    StartTransition(seconds);
    return true;
}

bool AudioMixer::TransitionToSnapshots(std::span<const std::shared_ptr<AudioMixerSnapshot>> snapshots,
                                       std::span<const float> weights, float seconds) {
    auto refuse = [this](std::string_view why) {
        Log::Warning(fmt::format("Audio mixer {}: snapshot blend refused: {}", _name, why));
        return false;
    };
    if (snapshots.empty() || snapshots.size() != weights.size())
        return refuse(fmt::format("{} snapshots and {} weights", snapshots.size(), weights.size()));
    if (std::isnan(seconds)) return refuse("transition time is not a number");
    double total = 0.0;
    // Everything is checked before any target changes, so a refused blend leaves a running
    // transition as it was.
    for (size_t k = 0; k < snapshots.size(); ++k) {
        if (!snapshots[k] || &snapshots[k]->Mixer() != this) return refuse("a snapshot of no or another mixer");
        if (!std::isfinite(weights[k]) || weights[k] < 0.0f) return refuse(fmt::format("weight {}", weights[k]));
        total += weights[k];
    }
    // The total is the divisor below.
    if (total <= 0.0) return refuse("the weights add up to zero");
    for (size_t i = 0; i < _parameters.size(); ++i) {
        double blended = 0.0;
        // The weights need not add up to 1. Values of -20 and 0 dB with weights 1 and 3 give -20 /
        // 4 = -5 dB; the average is taken in decibels, not in gain.
        for (size_t k = 0; k < snapshots.size(); ++k) blended += weights[k] * snapshots[k]->Values()[i];
        _parameters[i].to = static_cast<float>(blended / total);
    }
    StartTransition(seconds);
    return true;
}

void AudioMixer::StartTransition(float seconds) {
    // Starts from where the snapshot value is now, so interrupting a transition causes no jump:
    // one from 0 to -20 dB stopped halfway continues from -10.
    for (auto& p : _parameters) p.from = p.snapshotValue;
    _elapsed = 0.0;
    _duration = seconds;
    _transitioning = true;
    // Only a transition that takes time needs the service to advance it; a zero or negative time
    // finishes within this call.
    if (seconds > 0.0f) {
        TrackInActiveScene();
        Advance(0.0);
    } else {
        Advance(1.0);  // any step finishes a transition of no length
    }
}

void AudioMixer::Advance(double seconds) {
    if (!_transitioning) return;
    _elapsed += std::max(seconds, 0.0);
    // After 0.5 s of a 2 s transition t is 0.25, so a move from 0 to -20 dB stands at -5. At the
    // end the target is copied as it is, which leaves no rounding error, and the transition stops.
    const double t = _duration > 0.0 ? std::min(_elapsed / _duration, 1.0) : 1.0;
    for (auto& p : _parameters)
        p.snapshotValue = t >= 1.0 ? p.to : static_cast<float>(p.from + (p.to - p.from) * t);
    _transitioning = t < 1.0;
    Refresh();
}

void AudioMixer::TrackInActiveScene() {
    // With no active scene nothing is tracked, and the transition waits until something else calls
    // Advance.
    if (Scene* scene = Scene::TryActive()) scene->Service<AudioService>().TrackMixer(shared_from_this());
}

void AudioMixer::Refresh() {
    // Base volumes go in first, so a group that no parameter drives keeps its own and a driven one
    // has it replaced, not added to.
    for (auto& g : _groups) g._volumeDb = g._baseVolumeDb;
    for (const auto& p : _parameters)
        if (p.property == Property::Volume) _groups[static_cast<size_t>(p.group)]._volumeDb = p.Current();
    // Parents stand earlier in the list, so their gain is already up to date here. A group at -20
    // dB under a parent at -20 dB gets 0.1 * 0.1 = 0.01, and a silent parent silences everything
    // below it.
    for (auto& g : _groups) g._gain = DecibelsToGain(g._volumeDb) * (g._parent ? g._parent->_gain : 1.0f);
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The lowest volume means true silence, where the formula would still leave a small gain.
    // Above it, 0 dB gives 1 and -20 dB gives 0.1.
    if (decibels <= MIN_VOLUME_DB) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

} // namespace Engine
