#pragma once

#include "engine/core/SceneService.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace Engine {

class Scene;

// The game's own folder among the device's shared pictures, and the media scan that makes new
// pictures show in the device's gallery. Writes name a file directly in the folder: a name with
// a folder part, "." or ".." is refused, so nothing lands outside it.
class IPicturesFolder : public SceneService {
public:
    static constexpr const char* FolderName = "Korvo Plenz Tovarin";

    // Empty when the device has no pictures folder.
    virtual std::filesystem::path Folder() const = 0;
    // Makes the folder when missing and writes the whole file, replacing one of that name.
    // False (logged) when refused or failed.
    virtual bool Write(std::string_view fileName, std::span<const uint8_t> bytes) = 0;
    // Asks the device to index the pictures folder; nothing is awaited.
    virtual void ScanMedia() = 0;

    // A name that stays in the folder: not empty, no '/' or NUL, not "." or "..".
    static bool IsPlainFileName(std::string_view fileName);

    static std::unique_ptr<IPicturesFolder> MakeDesktop(Scene& scene);
};

} // namespace Engine
