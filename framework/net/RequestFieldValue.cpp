/*
 * Writes a field value as text according to its type tag; numbers go through std::to_chars, which
 * ignores the locale.
 */
#include "framework/net/RequestFieldValue.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Zorvex::Tandrel::Net {

std::string RequestFieldValue::NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 32> buffer{};
    // Without a precision this gives the shortest text that reads back as the same double, at most
    // 24 characters.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc()) return {};
    return std::string(buffer.data(), end);
}

std::string RequestFieldValue::ToString() const {
    switch (_type) {
    case RequestFieldValueType::Number: return NumberText(_number);
    case RequestFieldValueType::Boolean: return _boolean ? "True" : "False";
    case RequestFieldValueType::String: return _string;
    }
    return {};
}

} // namespace Zorvex::Tandrel::Net
