#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Zorvex::Project {

// A parameter value of an analytics event given as a value rather than a text: it keeps the
// value's text form, which is what is sent ("True"/"False" for truth values, decimal numbers).
class AnalyticsValue {
public:
    AnalyticsValue(std::string text) : _text(std::move(text)) {}
    AnalyticsValue(std::string_view text) : _text(text) {}
    AnalyticsValue(const char* text) : _text(text ? text : "") {}
    AnalyticsValue(bool value) : _text(value ? "True" : "False") {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    AnalyticsValue(T value) : _text(std::to_string(value)) {}
    AnalyticsValue(double value);
    AnalyticsValue(float value) : AnalyticsValue(static_cast<double>(value)) {}

    const std::string& Text() const { return _text; }

    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    std::string _text;
};

} // namespace Zorvex::Project
