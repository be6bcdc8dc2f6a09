// The local database installer meeting a file of any bytes where the game keeps its database: a
// file kept or left alone stays byte for byte as it was, one set aside is moved whole, and what
// is written in its place is the packaged database.
#include "engine/resources/TextAsset.h"
#include "fuzz/support/Fuzz.h"
#include "game/data/database/LocalDatabaseInstaller.h"
#include "game/data/records/AppVersion.h"
#include "tests/support/TempDir.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

using KorvoFuzz::Fuzz;
using Zorvex::Project::LocalDatabaseInstaller;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are. A file that cannot be opened reads as an empty
// vector, just like an empty file.
std::vector<uint8_t> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A package whose own version row (50) differs from the one a renewal stamps.
std::shared_ptr<const Engine::TextAsset> MakePackage() {
    TestSupport::TempDir folder;
    const fs::path file = folder / "package.db3";
    {
        // The block closes the database before the file is read back, so the bytes taken are those
        // of a finished file.
        SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE AppVersion (version INTEGER PRIMARY KEY); INSERT INTO AppVersion VALUES (50);"
                "CREATE TABLE Packaged (x INTEGER);");
    }
    // The bytes are copied into memory here, so the asset does not depend on the temporary folder
    // afterwards.
    return std::make_shared<const Engine::TextAsset>("Data/app_data", Read(file));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    // Built once and shared as const, so the inputs differ only in the file that the installer
    // meets.
    static const auto package = MakePackage();
    static TestSupport::TempDir folder;
    std::error_code ec;
    // The folder is reused between inputs. Without this sweep, a file set aside in an earlier run
    // would fail the check for leftovers at the end.
    for (const auto& entry : fs::directory_iterator(folder.Path(), ec)) fs::remove_all(entry.path(), ec);

    const fs::path target = folder / "app_data.db3";
    const std::vector<uint8_t> before(data, data + size);
    {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        // The stream closes at the end of this block, so the installer sees the whole content. An
        // empty input gives a file of zero bytes, not a missing file.
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The package is passed as a callable, and the 50 equals the version row written into it;
    // Inspect below is given the same number.
    const auto result = LocalDatabaseInstaller::Install(target, [] { return package; }, 50);
    const std::vector<uint8_t> packaged(package->Bytes().begin(), package->Bytes().end());

    using Outcome = LocalDatabaseInstaller::Outcome;
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a newly added outcome.
    switch (result.outcome) {
    case Outcome::Kept:
    case Outcome::LeftAlone:
        Fuzz::Require(Read(target) == before, "a kept or left-alone file stays byte-identical");
        break;
    case Outcome::Copied: Fuzz::Require(Read(target) == packaged, "a copy is the packaged database"); break;
    case Outcome::SetAside:
        // The optional path is tested before it is dereferenced. Both files count: the old bytes
        // must be at the new place and the package at the target.
        Fuzz::Require(result.movedTo && Read(*result.movedTo) == before, "a damaged file is moved aside whole");
        Fuzz::Require(Read(target) == packaged, "a copy is the packaged database");
        break;
    case Outcome::Replaced: {
        // A renewal stamps its own version row, so the file cannot be compared byte for byte with
        // the package; its state and version are inspected instead.
        const auto found = LocalDatabaseInstaller::Inspect(target, 50);
        Fuzz::Require(found.state == LocalDatabaseInstaller::Inspection::State::Current &&
                          found.version == Zorvex::Vimble::AppVersion::LatestVersion,
                      "a renewed copy carries the latest version");
        break;
    }
    case Outcome::Failed: Fuzz::Require(false, "with a package and a folder of its own, an install does not fail"); break;
    }
    // Allows the target and, if there is one, the file moved aside. Anything else, such as a
    // temporary copy or a journal, fails the run.
    for (const auto& entry : fs::directory_iterator(folder.Path(), ec))
        Fuzz::Require(entry.path() == target || (result.movedTo && entry.path() == *result.movedTo),
                      "an install leaves nothing else behind");
    return 0;
}
