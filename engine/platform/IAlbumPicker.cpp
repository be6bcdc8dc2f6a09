/*
 * Reads a whole picture file into memory and decodes it into a texture named after the file; a
 * file that cannot be opened or decoded gives no texture.
 */
#include "engine/platform/IAlbumPicker.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace Engine {

std::optional<Texture2D> IAlbumPicker::LoadPicture(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning("[IAlbumPicker]LoadPicture- Cannot read '" + path.string() + "'");
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Texture2D texture(1, 1, path.filename().string());
    // LoadImage logs what is wrong with the bytes.
    if (!texture.LoadImage(bytes)) return std::nullopt;
    return texture;
}

} // namespace Engine
