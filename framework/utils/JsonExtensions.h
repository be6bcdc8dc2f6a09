#pragma once

#include <nlohmann/json.hpp>

namespace Zorvex::Tandrel {

class JsonExtensions {
public:
    JsonExtensions() = delete;

    // True for no token, JSON null, an empty array, object or string (and the discarded value a
    // failed parse leaves); false for numbers, booleans and anything with content.
    static bool IsNullOrEmpty(const nlohmann::json* token);
    static bool IsNullOrEmpty(const nlohmann::json& token);
    static bool IsNullOrEmpty(const nlohmann::ordered_json* token);
    static bool IsNullOrEmpty(const nlohmann::ordered_json& token);
};

} // namespace Zorvex::Tandrel
