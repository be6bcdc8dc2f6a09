#pragma once

#include "engine/platform/IAlbumPicker.h"

#include <vector>

namespace Engine {

// For tests: remembers each folder it was opened at; the test answers with Pick or Cancel.
class ScriptedAlbumPicker final : public IAlbumPicker {
public:
    bool Open(const std::filesystem::path& folder) override;
    bool IsOpen() const override { return _open; }

    // Nothing unless open.
    void Pick(const std::string& path);
    void Cancel();

    const std::vector<std::filesystem::path>& OpenedAt() const { return _openedAt; }

private:
    bool _open = false;
    std::vector<std::filesystem::path> _openedAt;
};

} // namespace Engine
