#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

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

    // The whole number a token holds when it fits T; none for anything else (fractions, numbers
    // written with an exponent, texts, booleans). The library keeps numbers above the signed 64-bit
    // range as unsigned and hands them out wrapped (18446744073709551615 as -1), so both kinds
    // are compared in their own type before converting.
    template <std::integral T, class J>
        requires(!std::same_as<T, bool>)
    static std::optional<T> ToInteger(const J& token) {
        if (token.is_number_unsigned()) {
            const auto value = token.template get<uint64_t>();
            if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
            return static_cast<T>(value);
        }
        if (token.is_number_integer()) {
            const auto value = token.template get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (value < 0 || static_cast<uint64_t>(value) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    return std::nullopt;
            } else {
                if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    value > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    return std::nullopt;
            }
            return static_cast<T>(value);
        }
        return std::nullopt;
    }
};

} // namespace Zorvex::Tandrel
