#pragma once

#include "engine/platform/IPicturesFolder.h"

#include <optional>
#include <string>

namespace Engine {

// "Korvo Plenz Tovarin" in the desktop's pictures folder (`xdg-user-dir PICTURES`, else ~/Pictures).
// Writes go through SafeFileWriter: a link planted at a file's name is replaced, not followed, and
// a link or file standing where the game's folder should be is refused. Media scan: the desktop
// has nothing to index.
class DesktopPicturesFolder final : public IPicturesFolder {
public:
    DesktopPicturesFolder();  // the pictures folder is looked up on first use
    // Tests give the pictures folder the game's folder goes into.
    explicit DesktopPicturesFolder(std::filesystem::path picturesFolder);

    std::filesystem::path Folder() const override;
    bool Write(std::string_view fileName, std::span<const uint8_t> bytes) override;
    void ScanMedia() override {}

    // What `program PICTURES` prints (run without a shell), unless that is nothing, relative or
    // the home folder itself (its answer when no pictures folder is set up); then $HOME/Pictures.
    // Empty without either.
    static std::filesystem::path DevicePicturesFolder(const std::string& program = "xdg-user-dir");

private:
    mutable std::optional<std::filesystem::path> _pictures;
};

} // namespace Engine
