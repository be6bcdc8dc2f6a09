#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// One running game per data folder: an exclusive lock (flock) on a lock file in the folder, held
// while this object lives. The lock belongs to the open file, so a second lock taken on the same
// folder fails whether it comes from another process or from this one.
class DataFolderLock {
public:
    static constexpr const char* FileName = "game.lock";

    enum class Outcome {
        Held,    // this object holds the lock
        InUse,   // another holder has it
        Failed,  // the lock file cannot be opened or locked; see Error()
    };

    // Opens (creating it, mode 0600) the lock file in `folder` without following a link, and
    // tries to lock it without waiting.
    static DataFolderLock Take(const std::filesystem::path& folder);

    DataFolderLock() = default;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    Outcome Result() const { return _outcome; }
    bool Held() const { return _outcome == Outcome::Held; }
    // Why the lock could not be taken, when it Failed.
    const std::string& Error() const { return _error; }

private:
    void Release();

    int _fd = -1;
    Outcome _outcome = Outcome::Failed;
    std::string _error = "not taken";
};

} // namespace Engine
