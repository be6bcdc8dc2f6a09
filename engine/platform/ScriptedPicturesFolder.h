#pragma once

#include "engine/platform/IPicturesFolder.h"

#include <string>
#include <vector>

namespace Engine {

// For tests: keeps what is written in memory, by name, and counts media scans. Names are checked
// as on a device.
class ScriptedPicturesFolder final : public IPicturesFolder {
public:
    struct Written {
        std::string name;
        std::vector<uint8_t> bytes;
    };

    explicit ScriptedPicturesFolder(std::filesystem::path folder = "/pictures/Korvo Plenz Tovarin")
        : _folder(std::move(folder)) {}

    std::filesystem::path Folder() const override { return _folder; }
    bool Write(std::string_view fileName, std::span<const uint8_t> bytes) override;
    void ScanMedia() override { ++_scans; }

    // Every accepted write, in order (a name written again appears again).
    const std::vector<Written>& Writes() const { return _writes; }
    int ScanCount() const { return _scans; }
    void SetFails(bool fails) { _fails = fails; }

private:
    std::filesystem::path _folder;
    std::vector<Written> _writes;
    int _scans = 0;
    bool _fails = false;
};

} // namespace Engine
