#pragma once

#include "framework/net/RequestFieldValueType.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Zorvex::Tandrel::Net {

// A number, truth value or text to send as a request field; made implicitly from any of them.
// Texts given as character arrays stay texts (they would otherwise turn into true).
class RequestFieldValue {
public:
    RequestFieldValue() = default;
    template <class T>
        requires std::same_as<T, bool>
    RequestFieldValue(T value) : _boolean(value), _type(RequestFieldValueType::Boolean) {}
    template <class T>
        requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
    RequestFieldValue(T value) : _number(static_cast<double>(value)), _type(RequestFieldValueType::Number) {}
    RequestFieldValue(std::string value) : _string(std::move(value)), _type(RequestFieldValueType::String) {}
    RequestFieldValue(std::string_view value) : RequestFieldValue(std::string(value)) {}
    RequestFieldValue(const char* value) : RequestFieldValue(std::string(value ? value : "")) {}

    RequestFieldValueType Type() const { return _type; }
    bool Boolean() const { return _boolean; }
    double Number() const { return _number; }
    const std::string& String() const { return _string; }

    // The number in shortest round-trip form with a dot ("2.5", "1e+21"; "NaN", "Infinity" and
    // "-Infinity" for the non-finite), "True"/"False", or the text; empty for another type.
    std::string ToString() const;

    // The number in invariant notation, as JSON writes it.
    static std::string NumberText(double value);

private:
    bool _boolean = false;
    double _number = 0.0;
    std::string _string;
    RequestFieldValueType _type = RequestFieldValueType::Number;
};

} // namespace Zorvex::Tandrel::Net
