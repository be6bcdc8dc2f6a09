/*
 * Turns a screen's animation asset from JSON into a ScreenAnimationData and looks up its events.
 * Load fetches the JSON and calls ReadJson, which goes through the members and leaves names,
 * flags, lists and events to the small readers. These throw RecordJsonError without a place; each
 * level on the way out adds its key or index, and Load logs the finished message and answers null.
 * Unknown members are no error: they are gathered and reported once the whole asset has been read.
 */
#include "game/avatar/animation/ScreenAnimationData.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/records/RecordJsonError.h"
#include "game/data/records/UnknownMembers.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Zorvex::Project {

namespace {

using Json = nlohmann::ordered_json;

// The type is checked first because the JSON library's own conversion error is not a
// RecordJsonError, and Load would not catch it. The same holds for the other readers.
template <class E>
E ReadName(const Json& value) {
    if (!value.is_string()) throw RecordJsonError("", "expected a name");
    const std::string text = value.get<std::string>();
    E parsed{};
    if (!Tandrel::EnumUtils::TryParse(text, false, parsed)) throw RecordJsonError("", "unknown name '" + text + "'");
    return parsed;
}

// Strict on purpose of the format: 0, 1 or "true" in quotes are refused, not converted.
bool ReadFlag(const Json& value) {
    if (!value.is_boolean()) throw RecordJsonError("", "expected true or false");
    return value.get<bool>();
}

std::vector<UserDefines::AvatarAnimation> ReadAnimations(const Json& value) {
    if (!value.is_array()) throw RecordJsonError("", "expected an array");
    std::vector<UserDefines::AvatarAnimation> animations;
    animations.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        try {
            animations.push_back(ReadName<UserDefines::AvatarAnimation>(value[i]));
        } catch (const RecordJsonError& error) {
            // Adds the entry's place, so that a bad third name is reported under "[2]". One bad
            // entry rejects the whole list; none is skipped.
            throw error.Within("[" + std::to_string(i) + "]");
        }
    }
    return animations;
}

// A member left out leaves its field empty: an event without "animations" is valid, while one
// without "eventName" is found only by an empty name.
EventAnmation ReadEvent(const Json& json, UnknownMembers* unknown) {
    if (!json.is_object()) throw RecordJsonError("", "expected an object");
    EventAnmation event;
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        try {
            if (key == "eventName") {
                if (!item.value().is_string()) throw RecordJsonError("", "expected a text");
                event.eventName = item.value().get<std::string>();
            } else if (key == "animations") {
                event.animations = ReadAnimations(item.value());
            } else {
                UnknownMembers::Note(unknown, key);
            }
        } catch (const RecordJsonError& error) {
            throw error.Within(key);
        }
    }
    return event;
}

} // namespace

// With two events of the same name the later one is not reached. The pointer leads into
// eventAnimations, so it is good only while this data lives and the list is unchanged.
const EventAnmation* ScreenAnimationData::FindEvent(std::string_view eventName) const {
    for (const EventAnmation& event : eventAnimations)
        if (event.eventName == eventName) return &event;
    return nullptr;
}

ScreenAnimationData ScreenAnimationData::ReadJson(const Json& json, UnknownMembers* unknown) {
    if (!json.is_object()) throw RecordJsonError("", "expected an object");
    ScreenAnimationData data;
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        const UnknownMembers::Scope within(unknown, key);
        try {
            if (key == "playType") {
                data.playType = ReadName<PlayType>(item.value());
            } else if (key == "loop") {
                data.loop = ReadFlag(item.value());
            } else if (key == "playIdleBetween") {
                data.playIdleBetween = ReadFlag(item.value());
            } else if (key == "animations") {
                data.animations = ReadAnimations(item.value());
            } else if (key == "eventAnimations") {
                if (!item.value().is_array()) throw RecordJsonError("", "expected an array");
                for (size_t i = 0; i < item.value().size(); ++i) {
                    const std::string index = "[" + std::to_string(i) + "]";
                    // A local of the loop body, so the scope closes at the end of each entry, also
                    // when an error leaves the loop.
                    const UnknownMembers::Scope withinEntry(unknown, index);
                    try {
                        data.eventAnimations.push_back(ReadEvent(item.value()[i], unknown));
                    } catch (const RecordJsonError& error) {
                        // Errors gather their place from the inside out. For a bad first animation
                        // in the second event, ReadAnimations adds "[0]", ReadEvent adds
                        // "animations", this line adds "[1]" and the outer catch adds
                        // "eventAnimations".
                        throw error.Within(index);
                    }
                }
            } else {
                UnknownMembers::Note(unknown, key);
            }
        } catch (const RecordJsonError& error) {
            throw error.Within(key);
        }
    }
    return data;
}

std::shared_ptr<const ScreenAnimationData> ScreenAnimationData::Load(std::string_view path) {
    const auto json = Engine::Resources::LoadJson(path);
    if (!json) {
        Engine::Log::Error("[ScreenAnimationData]Load- No screen animation asset at " +
                           Engine::ResourcePath::Printable(path));
        return nullptr;
    }
    UnknownMembers unknown;
    try {
        // The data is const from here on, so several holders can share one copy without changing
        // it for each other.
        auto data = std::make_shared<const ScreenAnimationData>(ReadJson(*json, &unknown));
        // Reached only when reading succeeded; an invalid asset logs its error alone.
        unknown.Report("[ScreenAnimationData]Load- " + Engine::ResourcePath::Printable(path));
        return data;
    } catch (const RecordJsonError& error) {
        Engine::Log::Error("[ScreenAnimationData]Load- " + Engine::ResourcePath::Printable(path) + ": " + error.what());
        return nullptr;
    }
}

} // namespace Zorvex::Project
