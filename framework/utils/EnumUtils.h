#pragma once

#include "framework/utils/EnumTraits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zorvex::Tandrel {

// Values, names and parsing of enumerations described by EnumTraits.
class EnumUtils {
public:
    EnumUtils() = delete;

    // Every member's value, sorted by value (members sharing a value keep declaration order).
    template <DescribedEnum T>
    static std::vector<T> GetValues() {
        std::vector<T> values;
        values.reserve(EnumTraits<T>::Members.size());
        for (const auto& m : SortedMembers<T>()) values.push_back(m.value);
        return values;
    }

    template <DescribedEnum T>
    static constexpr int GetCount() {
        return static_cast<int>(EnumTraits<T>::Members.size());
    }

    // The names, in the order of GetValues.
    template <DescribedEnum T>
    static std::vector<std::string> GetValuesAsStrings() {
        std::vector<std::string> names;
        names.reserve(EnumTraits<T>::Members.size());
        for (const auto& m : SortedMembers<T>()) names.emplace_back(m.name);
        return names;
    }

    // The name of a member with this value; none when no member has it.
    template <DescribedEnum T>
    static std::optional<std::string_view> GetName(T value) {
        for (const auto& m : EnumTraits<T>::Members)
            if (m.value == value) return m.name;
        return std::nullopt;
    }

    // Never throws. With `ignoreCase`: a name, names joined by commas (OR-ed together) or an
    // integer, letter case and surrounding blanks ignored; an integer need not name a member.
    // Without: exactly a member's name. On failure `value` is 0 and the answer false; a type
    // that is not an enumeration always fails.
    template <class TEnum>
    static bool TryParse(std::string_view source, bool ignoreCase, TEnum& value) {
        value = TEnum{};
        if constexpr (!std::is_enum_v<TEnum>) {
            return false;
        } else {
            static_assert(DescribedEnum<TEnum>, "TryParse needs an EnumTraits specialisation for the enumeration");
            const auto parsed = ignoreCase ? ParseLoose<TEnum>(source) : ParseExact<TEnum>(source);
            if (!parsed) return false;
            value = *parsed;
            return true;
        }
    }

private:
    template <class T>
    static std::vector<EnumMember<T>> SortedMembers() {
        std::vector<EnumMember<T>> members(EnumTraits<T>::Members.begin(), EnumTraits<T>::Members.end());
        std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
            return static_cast<std::underlying_type_t<T>>(a.value) < static_cast<std::underlying_type_t<T>>(b.value);
        });
        return members;
    }

    template <class T>
    static std::optional<T> ParseExact(std::string_view source) {
        for (const auto& m : EnumTraits<T>::Members)
            if (m.name == source) return m.value;
        return std::nullopt;
    }

    template <class T>
    static std::optional<T> ParseLoose(std::string_view source) {
        using U = std::underlying_type_t<T>;
        const std::string_view text = Trim(source);
        if (text.empty()) return std::nullopt;
        if (LooksNumeric(text)) {
            // Names cannot start with a digit or a sign, so a number that does not read is no value.
            const auto number = ParseInteger<U>(text);
            if (!number) return std::nullopt;
            return static_cast<T>(*number);
        }
        U combined{};
        size_t start = 0;
        while (true) {
            const size_t comma = text.find(',', start);
            const std::string_view part = Trim(text.substr(start, comma == std::string_view::npos ? text.size() - start : comma - start));
            const auto member = FindIgnoringCase<T>(part);
            if (!member) return std::nullopt;
            combined = static_cast<U>(combined | static_cast<U>(*member));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return static_cast<T>(combined);
    }

    template <class T>
    static std::optional<T> FindIgnoringCase(std::string_view name) {
        if (name.empty()) return std::nullopt;
        for (const auto& m : EnumTraits<T>::Members)
            if (EqualsIgnoringCase(m.name, name)) return m.value;
        return std::nullopt;
    }

    template <class U>
    static std::optional<U> ParseInteger(std::string_view text) {
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        if (text.empty() || text.front() == '+') return std::nullopt;
        U number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return number;
    }

    static bool LooksNumeric(std::string_view text) {
        const char c = text.front();
        return (c >= '0' && c <= '9') || c == '-' || c == '+';
    }

    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
        return text;
    }

    static char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (Lower(a[i]) != Lower(b[i])) return false;
        return true;
    }
};

} // namespace Zorvex::Tandrel
