#pragma once

#include "game/data/services/ThemeDefinition.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class UnknownMembers;

// What the scene gives the field-theme manager: the list of themes and the default one, read from
// "FieldThemes/ThemeDefinitions" ({"themes": [definition, ...], "defaultTheme": definition}, a
// definition being {"name", "description", "asset"} with the resource path of a theme).
struct ThemeDefinitionList {
    static constexpr std::string_view DefaultPath = "FieldThemes/ThemeDefinitions";

    std::vector<ThemeDefinition> themes;
    ThemeDefinition defaultTheme;

    // Throws RecordJsonError naming the member for a value of the wrong kind; unknown members are
    // ignored and go to `unknown`. Each asset is loaded by its path; one that does not load is left
    // none (logged by Theme::Load).
    static ThemeDefinitionList ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown = nullptr);
    // None when the file is missing or invalid (logged with the path and the member); unknown
    // members are reported in one warning.
    static std::optional<ThemeDefinitionList> Load(std::string_view path = DefaultPath);
};

} // namespace Zorvex::Project
