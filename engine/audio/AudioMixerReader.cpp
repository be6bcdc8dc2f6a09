/*
 * Turns the bytes of a mixer asset into an AudioMixer::Definition, replacing names with indices
 * into its lists. Parse reads groups, then parameters, then snapshots, because the later readers
 * look names up in what the earlier ones stored. The helpers throw FormatError at the first
 * problem, and Parse converts that into the error text and an empty result, so a half-filled
 * definition is not handed out.
 */
#include "engine/audio/AudioMixerReader.h"

#include "engine/resources/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Thrown inside the reader only; Parse turns it into `error`.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Also establishes that the value is an object, which the readers rely on before looking members
// up. A misspelt optional member such as "volum" is reported here instead of silently falling back
// to its default.
void OnlyMembers(const Json& object, std::string_view where, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) throw FormatError(fmt::format("{} must be an object", where));
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw FormatError(fmt::format("{}: unknown member \"{}\"", where, key));
}

const Json& Array(const Json& parent, const char* key, size_t limit, bool required) {
    // Static because the function returns a reference: the empty list has to outlive the call.
    // Otherwise the result points into `parent`, which must stay alive while it is used.
    static const Json empty = Json::array();
    if (!parent.contains(key)) {
        if (required) throw FormatError(fmt::format("\"{}\" is missing", key));
        return empty;
    }
    const Json& value = parent.at(key);
    if (!value.is_array()) throw FormatError(fmt::format("\"{}\" must be an array", key));
    if (value.size() > limit) throw FormatError(fmt::format("\"{}\" has {} entries (at most {})", key, value.size(), limit));
    return value;
}

std::string Name(const Json& object, const char* key, std::string_view where) {
    if (!object.contains(key) || !object.at(key).is_string())
        throw FormatError(fmt::format("{}: \"{}\" must be a string", where, key));
    std::string name = object.at(key).get<std::string>();
    // size() counts bytes, so a name with multi-byte UTF-8 characters reaches the limit sooner. An
    // empty name passes.
    if (name.size() > AudioMixerReader::MAX_NAME_LENGTH)
        throw FormatError(fmt::format("{}: \"{}\" is longer than {} characters", where, key,
                                      AudioMixerReader::MAX_NAME_LENGTH));
    return name;
}

float Number(const Json& value, std::string_view where) {
    // Far outside any range the mixer accepts, and still safe to narrow to float.
    constexpr double LIMIT = 1e6;
    // The 0 only stands in for a non-number, which the next test rejects with a message naming the
    // place. Testing for "not inside the range" also turns away NaN, which fails both comparisons.
    const double number = value.is_number() ? value.get<double>() : 0.0;
    if (!value.is_number() || !(number >= -LIMIT && number <= LIMIT))
        throw FormatError(fmt::format("{} must be a number in range", where));
    return static_cast<float>(number);
}

template <class List>
int IndexByName(const List& list, const std::string& name, std::string_view what, std::string_view where) {
    // The first match wins, so with duplicate names a reference resolves to the earliest entry.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    throw FormatError(fmt::format("{}: no {} named \"{}\"", where, what, name));
}

void ReadGroups(const Json& root, AudioMixer::Definition& d) {
    const Json& groups = Array(root, "groups", AudioMixerReader::MAX_GROUPS, true);
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string where = fmt::format("groups[{}]", i);
        const Json& g = groups[i];
        OnlyMembers(g, where, {"name", "parent", "volume"});
        AudioMixer::GroupDefinition group{Name(g, "name", where)};
        // Parents resolve against the groups read so far, which keeps the tree acyclic.
        if (g.contains("parent")) group.parent = IndexByName(d.groups, Name(g, "parent", where), "earlier group", where);
        if (g.contains("volume")) group.volumeDb = Number(g.at("volume"), where + ".volume");
        // Appended only after its parent was looked up, so a group cannot name itself as parent.
        d.groups.push_back(std::move(group));
    }
}

void ReadParameters(const Json& root, AudioMixer::Definition& d) {
    const Json& parameters = Array(root, "parameters", AudioMixerReader::MAX_PARAMETERS, false);
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string where = fmt::format("parameters[{}]", i);
        const Json& p = parameters[i];
        OnlyMembers(p, where, {"name", "group", "property", "default"});
        AudioMixer::ParameterDefinition parameter{Name(p, "name", where)};
        parameter.group = IndexByName(d.groups, Name(p, "group", where), "group", where);
        const std::string property = Name(p, "property", where);
        if (property != "volume") throw FormatError(fmt::format("{}: unknown property \"{}\"", where, property));
        parameter.property = AudioMixer::Property::Volume;
        // Without a default the parameter takes its group's volume: for a group at -3 dB it
        // defaults to -3, not 0.
        parameter.defaultValue = p.contains("default") ? Number(p.at("default"), where + ".default")
                                                       : d.groups[static_cast<size_t>(parameter.group)].volumeDb;
        d.parameters.push_back(std::move(parameter));
    }
}

void ReadSnapshots(const Json& root, AudioMixer::Definition& d) {
    const Json& snapshots = Array(root, "snapshots", AudioMixerReader::MAX_SNAPSHOTS, false);
    for (size_t i = 0; i < snapshots.size(); ++i) {
        const std::string where = fmt::format("snapshots[{}]", i);
        const Json& s = snapshots[i];
        OnlyMembers(s, where, {"name", "values"});
        AudioMixer::SnapshotDefinition snapshot{Name(s, "name", where), {}};
        // Starting from the defaults gives one value per parameter, in parameter order, whatever
        // the asset lists. With defaults 0 and -6 and only the second listed as -12, the result is
        // 0, -12.
        for (const auto& p : d.parameters) snapshot.values.push_back(p.defaultValue);
        if (s.contains("values")) {
            const Json& values = s.at("values");
            if (!values.is_object()) throw FormatError(where + ".values must be an object");
            for (const auto& [key, value] : values.items()) {
                const int index = IndexByName(d.parameters, key, "parameter", where + ".values");
                snapshot.values[static_cast<size_t>(index)] = Number(value, fmt::format("{}.values.{}", where, key));
            }
        }
        d.snapshots.push_back(std::move(snapshot));
    }
    // Index 0 is the first snapshot and -1 means there is none. Naming a start snapshot when the
    // list is empty fails in the lookup below.
    d.startSnapshot = d.snapshots.empty() ? -1 : 0;
    if (root.contains("startSnapshot"))
        d.startSnapshot = IndexByName(d.snapshots, Name(root, "startSnapshot", "the asset"), "snapshot", "startSnapshot");
}

} // namespace

// `error` is written only on failure. Exceptions other than the two caught here, such as running
// out of memory, pass through to the caller.
std::optional<AudioMixer::Definition> AudioMixerReader::Parse(std::span<const uint8_t> bytes, std::string& error) {
    try {
        JsonText::Failure failure;
        const std::optional<Json> parsed = JsonText::TryParse<Json>(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), failure);
        if (!parsed) {
            error = "not JSON (" + failure.Describe() + ")";
            return std::nullopt;
        }
        const Json& root = *parsed;
        OnlyMembers(root, "the asset", {"groups", "parameters", "snapshots", "startSnapshot"});
        AudioMixer::Definition d;
        ReadGroups(root, d);
        ReadParameters(root, d);
        ReadSnapshots(root, d);
        return d;
    } catch (const Json::exception& e) {
        error = e.what();
    } catch (const FormatError& e) {
        error = e.what();
    }
    return std::nullopt;
}

} // namespace Engine
