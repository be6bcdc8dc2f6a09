/*
 * Checks resource paths as plain text, without touching the disk, and prepares them for logs and
 * asset names. Problem tests the characters first, then the segments, and answers with the first
 * fault it meets.
 */
#include "engine/resources/ResourcePath.h"

#include <fmt/format.h>

namespace Engine {

namespace {

static_assert(ResourcePath::MAX_LENGTH == 1024, "keep the refusal text in step");

std::string_view SegmentProblem(std::string_view segment) {
    if (segment.empty()) return "empty segment (doubled or trailing '/')";
    if (segment == "..") return "\"..\" segment";
    if (segment == ".") return "\".\" segment";
    return {};
}

} // namespace

std::string_view ResourcePath::Problem(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.size() > MAX_LENGTH) return "longer than 1024 characters";
    for (const char c : path) {
        if (c == '\0') return "NUL character";
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "control character";
        if (c == '\\') return "backslash (use '/')";
    }
    // Tested before the segments, so "/a" is called absolute rather than having an empty segment.
    if (path.front() == '/') return "absolute path";
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        // "a/" gives "a" and then, with start at the end of the text, an empty segment that is
        // refused.
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (const std::string_view problem = SegmentProblem(segment); !problem.empty()) return problem;
        if (slash == std::string_view::npos) return {};
        start = slash + 1;
    }
}

std::string ResourcePath::Printable(std::string_view path) {
    std::string out = "\"";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // A line break becomes \x0A, so a path cannot split a log line.
            out += fmt::format("\\x{:02X}", byte);
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string_view ResourcePath::Name(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace Engine
