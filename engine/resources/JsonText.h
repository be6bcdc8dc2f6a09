#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// The one way data files and stored texts are read as JSON. Whatever is wrong with the text,
// a number too large for a double included, the failure comes back in one form: where the parser
// stopped (line, column, byte) and why. The library itself reports a number overflow as a
// different exception with no position, which callers would otherwise have to know about.
class JsonText {
public:
    struct Failure {
        size_t byte = 0;    // characters read when the parser stopped
        size_t line = 1;    // from 1
        size_t column = 0;  // characters read on that line
        std::string reason;

        // "line 3, column 8 (byte 21): syntax error while parsing value - unexpected ']'"
        std::string Describe() const;
    };

    class SyntaxError : public std::runtime_error {
    public:
        explicit SyntaxError(Failure failure);
        const Failure& Where() const { return _failure; }

    private:
        Failure _failure;
    };

    JsonText() = delete;

    // J is nlohmann::json or nlohmann::ordered_json. Throws SyntaxError.
    template <class J = nlohmann::ordered_json>
    static J Parse(std::string_view text);
    template <class J = nlohmann::ordered_json>
    static J Parse(std::span<const uint8_t> bytes) {
        return Parse<J>(AsText(bytes));
    }

    // None, with `failure` filled in, when the text is not JSON.
    template <class J = nlohmann::ordered_json>
    static std::optional<J> TryParse(std::string_view text, Failure& failure);

    // Where and why `text` fails to parse; only meaningful for text that does.
    static Failure Locate(std::string_view text);

private:
    static std::string_view AsText(std::span<const uint8_t> bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

} // namespace Engine
