/*
 * Parses JSON without letting library exceptions out, and on failure reads the text a second time
 * to find the position and reason. TryParse does the first pass and calls Locate only when it
 * fails, so valid text costs one parse. Parse builds on TryParse and turns the failure into a
 * SyntaxError.
 */
#include "engine/resources/JsonText.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Reads the text again, keeping nothing, only to learn where and why the parser stops.
class FailureLocator final : public nlohmann::json_sax<Json> {
public:
    // Each value callback answers true, which tells the parser to go on; only an error ends the
    // second pass early.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // The library also sends number overflow through this callback, so both kinds of failure get a
    // byte position here.
    bool parse_error(std::size_t position, const std::string&, const Json::exception& ex) override {
        found = true;
        byte = position;
        reason = Reason(ex.what());
        return false;
    }

    bool found = false;
    size_t byte = 0;
    std::string reason;

private:
    // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." and
    // "[json.exception.out_of_range.406] number overflow parsing '1e999'" both lose their
    // library prefix; the position is given separately.
    static std::string Reason(std::string_view what) {
        if (what.starts_with('[')) {
            const size_t end = what.find("] ");
            if (end != std::string_view::npos) what.remove_prefix(end + 2);
        }
        if (what.starts_with("parse error")) {
            // The first colon ends the position part, so colons further on in the reason are kept.
            const size_t colon = what.find(": ");
            if (colon != std::string_view::npos) what.remove_prefix(colon + 2);
        }
        return std::string(what);
    }
};

} // namespace

std::string JsonText::Failure::Describe() const {
    return fmt::format("line {}, column {} (byte {}): {}", line, column, byte, reason);
}

// The base class is built first, so the message is made from the failure before it is moved into
// the member.
JsonText::SyntaxError::SyntaxError(Failure failure)
    : std::runtime_error(failure.Describe()), _failure(std::move(failure)) {}

JsonText::Failure JsonText::Locate(std::string_view text) {
    FailureLocator locator;
    // The result is not needed, since the locator keeps what was found.
    Json::sax_parse(text, &locator);
    Failure failure;
    failure.byte = locator.byte;
    failure.reason = locator.found ? locator.reason : "not valid JSON";
    // Counted as the parser counts: the end of the text is one more character read.
    const std::string_view read = text.substr(0, std::min(failure.byte, text.size()));
    failure.line = 1 + static_cast<size_t>(std::count(read.begin(), read.end(), '\n'));
    const size_t lastBreak = read.rfind('\n');
    failure.column = lastBreak == std::string_view::npos ? failure.byte : failure.byte - (lastBreak + 1);
    return failure;
}

template <class J>
std::optional<J> JsonText::TryParse(std::string_view text, Failure& failure) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    J value = J::parse(text, nullptr, false);
    if (!value.is_discarded()) return value;
    failure = Locate(text);
    return std::nullopt;
}

template <class J>
J JsonText::Parse(std::string_view text) {
    Failure failure;
    auto value = TryParse<J>(text, failure);
    if (!value) throw SyntaxError(std::move(failure));
    return std::move(*value);
}

// The template bodies live in this source file, so each supported J must be instantiated here or
// callers elsewhere fail to link.
template std::optional<nlohmann::json> JsonText::TryParse<nlohmann::json>(std::string_view, Failure&);
template std::optional<nlohmann::ordered_json> JsonText::TryParse<nlohmann::ordered_json>(std::string_view, Failure&);
template nlohmann::json JsonText::Parse<nlohmann::json>(std::string_view);
template nlohmann::ordered_json JsonText::Parse<nlohmann::ordered_json>(std::string_view);

} // namespace Engine
