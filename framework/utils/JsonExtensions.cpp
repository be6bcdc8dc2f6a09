/*
 * One template does the emptiness test for both nlohmann JSON types, so the pointer and reference
 * overloads cannot drift apart in what they count as empty.
 */
#include "framework/utils/JsonExtensions.h"

namespace Zorvex::Tandrel {

namespace {

template <class Json>
bool Empty(const Json& token) {
    if (token.is_null() || token.is_discarded()) return true;
    if (token.is_array() || token.is_object()) return token.empty();
    // The library's own empty() reports false for strings, even "", so the text itself is
    // measured, by reference to avoid a copy.
    if (token.is_string()) return token.template get_ref<const typename Json::string_t&>().empty();
    return false;
}

} // namespace

bool JsonExtensions::IsNullOrEmpty(const nlohmann::json* token) { return token == nullptr || Empty(*token); }
bool JsonExtensions::IsNullOrEmpty(const nlohmann::json& token) { return Empty(token); }
bool JsonExtensions::IsNullOrEmpty(const nlohmann::ordered_json* token) { return token == nullptr || Empty(*token); }
bool JsonExtensions::IsNullOrEmpty(const nlohmann::ordered_json& token) { return Empty(token); }

} // namespace Zorvex::Tandrel
