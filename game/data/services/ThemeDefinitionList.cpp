/*
 * Reads the theme list and its default entry from one JSON object, loading each named asset on the
 * way. Load fetches the JSON and passes it to ReadJson, which hands every entry to ReadDefinition
 * with one asset cache for both members. A malformed entry throws and loses the whole list,
 * whereas an asset that fails to load only leaves its entry without a theme.
 */
#include "game/data/services/ThemeDefinitionList.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "game/data/records/RecordJsonError.h"
#include "game/data/records/UnknownMembers.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace Zorvex::Project {

namespace {

using Json = nlohmann::ordered_json;

// An absent member reads as an empty text, which is accepted for name and description but refused
// for asset. A member that is present with another kind of value, null included, throws.
std::string ReadText(const Json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end()) return {};
    if (!found->is_string()) throw RecordJsonError(member, "expected a text");
    return found->get<std::string>();
}

// Entries naming the same asset share one theme, so the default and its list entry are one object.
using AssetCache = std::map<std::string, std::shared_ptr<const Theme>, std::less<>>;

ThemeDefinition ReadDefinition(const Json& json, AssetCache& cache, UnknownMembers* unknown) {
    if (!json.is_object()) throw RecordJsonError("", "expected an object");
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        if (key != "name" && key != "description" && key != "asset") UnknownMembers::Note(unknown, key);
    }
    ThemeDefinition definition;
    definition.name = ReadText(json, "name");
    definition.description = ReadText(json, "description");
    const std::string asset = ReadText(json, "asset");
    // Catches both a missing asset member and an empty text, since ReadText returns the same for
    // the two.
    if (asset.empty()) throw RecordJsonError("asset", "every theme entry names its asset");
    if (const std::string_view problem = Engine::ResourcePath::Problem(asset); !problem.empty())
        throw RecordJsonError("asset", Engine::ResourcePath::Printable(asset) + " is not a resource path: " +
                                           std::string(problem));
    auto cached = cache.find(asset);
    // A failed load is stored as well, so an asset named by several entries is tried once per
    // reading of the list. If a list entry and the default both name "FieldThemes/Normal", the
    // second finds the first one's pointer, whichever comes first in the file.
    if (cached == cache.end()) cached = cache.emplace(asset, Theme::Load(asset)).first;
    definition.asset = cached->second;
    return definition;
}

} // namespace

ThemeDefinitionList ThemeDefinitionList::ReadJson(const Json& json, UnknownMembers* unknown) {
    if (!json.is_object()) throw RecordJsonError("", "expected an object");
    ThemeDefinitionList list;
    AssetCache cache;
    bool hasDefault = false;
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        if (key != "themes" && key != "defaultTheme") {
            UnknownMembers::Note(unknown, key);
            continue;
        }
        // The scopes carry the key and index while reading descends, as Within does for errors on
        // their way up.
        const UnknownMembers::Scope within(unknown, key);
        try {
            if (key == "themes") {
                if (!item.value().is_array()) throw RecordJsonError("", "expected an array");
                for (size_t i = 0; i < item.value().size(); ++i) {
                    const std::string index = "[" + std::to_string(i) + "]";
                    const UnknownMembers::Scope withinEntry(unknown, index);
                    try {
                        list.themes.push_back(ReadDefinition(item.value()[i], cache, unknown));
                    } catch (const RecordJsonError& error) {
                        // For a third entry without an asset, the error starts at "asset", gets
                        // "[2]" here and "themes" in the outer handler.
                        throw error.Within(index);
                    }
                }
            } else {
                list.defaultTheme = ReadDefinition(item.value(), cache, unknown);
                hasDefault = true;
            }
        } catch (const RecordJsonError& error) {
            throw error.Within(key);
        }
    }
    // A flag is needed because a default entry whose asset did not load also has a null asset, and
    // that case is accepted. A missing "themes" member is accepted too and leaves the list empty.
    if (!hasDefault) throw RecordJsonError("defaultTheme", "the default theme is required");
    return list;
}

std::optional<ThemeDefinitionList> ThemeDefinitionList::Load(std::string_view path) {
    const auto json = Engine::Resources::LoadJson(path);
    if (!json) {
        Engine::Log::Error("[ThemeDefinitionList]Load- No theme list at " + Engine::ResourcePath::Printable(path));
        return std::nullopt;
    }
    UnknownMembers unknown;
    try {
        auto list = ReadJson(*json, &unknown);
        // Comes after ReadJson has succeeded, so a rejected list logs just its error.
        unknown.Report("[ThemeDefinitionList]Load- " + Engine::ResourcePath::Printable(path));
        return list;
    } catch (const RecordJsonError& error) {
        Engine::Log::Error("[ThemeDefinitionList]Load- " + Engine::ResourcePath::Printable(path) + ": " + error.what());
        return std::nullopt;
    }
}

} // namespace Zorvex::Project
