#pragma once

#include "game/data/ThemeDefinition.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// What the scene gives the field-theme manager: the list of themes and the default one, read from
// "FieldThemes/ThemeDefinitions" ({"themes": [definition, ...], "defaultTheme": definition}, a
// definition being {"name", "description", "asset"} with the resource path of a theme).
struct ThemeDefinitionList {
    static constexpr std::string_view DefaultPath = "FieldThemes/ThemeDefinitions";

    std::vector<ThemeDefinition> themes;
    ThemeDefinition defaultTheme;

    // Throws RecordJsonError naming the member for an unknown member or a value of the wrong kind.
    // Each asset is loaded by its path; one that does not load is left none (logged by Theme::Load).
    static ThemeDefinitionList ReadJson(const nlohmann::ordered_json& json);
    // None when the file is missing or invalid (logged with the path and the member).
    static std::optional<ThemeDefinitionList> Load(std::string_view path = DefaultPath);
};

} // namespace Zorvex::Project
