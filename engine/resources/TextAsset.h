#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A file loaded whole: its bytes, and the same bytes read as UTF-8 text.
class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes);

    const std::string& Name() const { return _name; }
    // The bytes as text, without a leading UTF-8 byte-order mark.
    std::string_view Text() const;
    // Every byte of the file, unchanged (a packaged database, for one).
    std::span<const uint8_t> Bytes() const { return _bytes; }

private:
    std::string _name;
    std::vector<uint8_t> _bytes;
};

} // namespace Engine
