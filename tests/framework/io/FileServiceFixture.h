/*
 * Points the static FileService at two folders under a temporary root and keeps a copy of the
 * events it raises. The constructor sets the folders and subscribes before the test body runs, and
 * the destructor drops the subscribers, so no handler outlives its test. A test calls FileService
 * directly, then compares the recorded events, the captured log and the files on disk.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/io/FileService.h"
#include "framework/io/ReadFileEventArgs.h"
#include "framework/io/WriteFileEventArgs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace FileServiceTesting {

using namespace Zorvex::Tandrel::IO;

// contents stays nullopt unless the event came from a read, and fileSize stays 0 unless it came
// from a write.
struct SeenEvent {
    std::string fileName;
    FileOperationResult result;
    FileActionType type;
    std::optional<std::vector<std::uint8_t>> contents;
    std::uint64_t fileSize = 0;
};

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Gives nullopt when the file cannot be opened and an empty string when it is empty, so a test can
// tell the two apart.
inline std::optional<std::string> FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void PutFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The service with its two folders in a fresh temporary folder, and every event it announces.
class FileServiceFixture : public ::testing::Test {
protected:
    FileServiceFixture() {
        FileService::SetFolders(Cache(), Data());
        FileService::Subscribe(_record);
    }
    // Runs while _record and _events still exist, since members are destroyed after this body.
    ~FileServiceFixture() override { FileService::UnsubscribeAll(); }

    std::filesystem::path Cache() const { return _root / "cache"; }
    std::filesystem::path Data() const { return _root / "data"; }
    std::filesystem::path Root() const { return _root.Path(); }
    const std::vector<SeenEvent>& Events() const { return _events; }
    // Needs at least one recorded event, because back() on an empty vector is undefined.
    const SeenEvent& Last() const { return _events.back(); }

    // Every file under the root, as paths relative to it.
    std::vector<std::string> AllFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_root.Path()))
            if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(_root.Path()).generic_string());
        // Directory iteration has no set order, so sorting is what lets tests compare the whole
        // list.
        std::sort(files.begin(), files.end());
        return files;
    }

    Engine::LogCapture log;

private:
    Engine::Scene _scene;  // holds the service's state; made before the constructor body runs

    void Record(const FileEventArgs& args) {
        SeenEvent seen{args.FileName(), args.Result(), args.ActionType(), std::nullopt, 0};
        if (const auto* read = dynamic_cast<const ReadFileEventArgs*>(&args)) seen.contents = read->Contents();
        if (const auto* write = dynamic_cast<const WriteFileEventArgs*>(&args)) seen.fileSize = write->FileSize();
        _events.push_back(std::move(seen));
    }

    TestSupport::TempDir _root;
    std::vector<SeenEvent> _events;
    // Bound to this fixture's address and declared after _events, which it fills.
    FileService::Handler _record{this, &FileServiceFixture::Record};
};

} // namespace FileServiceTesting
