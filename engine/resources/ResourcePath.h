#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Resource paths are relative, '/'-separated and extension-less ("UI/Screens/MainMenuScreen").
// They come from data and game code, so they are checked before anything touches the disk.
class ResourcePath {
public:
    static constexpr size_t MAX_LENGTH = 1024;

    // Why `path` cannot name a resource, or empty when it can. Refused: empty, too long, NUL or
    // other control characters, backslashes, absolute paths, and empty, "." or ".." segments.
    static std::string_view Problem(std::string_view path);
    // The path with control characters escaped, quoted, for log lines.
    static std::string Printable(std::string_view path);
    // The last segment: "PNKicking" of "Challenges/PlayNow/PNKicking".
    static std::string_view Name(std::string_view path);
};

} // namespace Engine
