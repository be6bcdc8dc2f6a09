#pragma once

#include "engine/resources/ResourcePath.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// What a loader gets: the resource path asked for, the file it resolved to, and that file's bytes.
// Everything here is borrowed for the length of the call.
struct LoadContext {
    const std::string& path;
    const std::filesystem::path& file;
    std::span<const uint8_t> bytes;

    // The last segment of the path, the usual name of the asset.
    std::string_view Name() const { return ResourcePath::Name(path); }
};

} // namespace Engine
