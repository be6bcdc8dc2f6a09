/*
 * Decides what to do with the local database file and carries that out. Install has Inspect
 * classify an existing file, then keeps it, leaves it alone, replaces it, or moves it aside and
 * writes a new one. The packaged bytes go through SafeFileWriter, whose callback runs on the
 * staged copy and is where the version row is stamped and the target's old journals are removed.
 * Nothing is kept between calls; each Install carries its findings in a local Result.
 */
#include "game/data/database/LocalDatabaseInstaller.h"

#include "engine/core/Log.h"
#include "engine/platform/SafeFileWriter.h"
#include "engine/prefs/DamagedCopies.h"
#include "engine/prefs/SqliteHardening.h"
#include "engine/resources/TextAsset.h"
#include "game/data/records/AppVersion.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <limits>
#include <system_error>

namespace Zorvex::Project {

namespace fs = std::filesystem;

using Outcome = LocalDatabaseInstaller::Outcome;
using Inspection = LocalDatabaseInstaller::Inspection;
using State = Inspection::State;

namespace {

constexpr std::string_view LogPrefix = "[LocalDatabaseInstaller]Install- ";


Inspection Found(State state, std::string problem = {}, std::optional<int32_t> version = std::nullopt) {
    Inspection inspection;
    inspection.state = state;
    inspection.problem = std::move(problem);
    inspection.version = version;
    return inspection;
}

// The checks of a connection that opened; throws SQLite::Exception where SQLite refuses.
Inspection Check(SQLite::Database& db) {
    // Counting the schema entries makes SQLite read the file, so content it cannot take shows up
    // here as an exception for Inspect to sort.
    const int64_t objects = db.execAndGet("SELECT count(*) FROM sqlite_master").getInt64();
    // A good file answers with the single row "ok". Otherwise the first row names a problem, and
    // only that one is kept for the report.
    SQLite::Statement check(db, "PRAGMA quick_check");
    const std::string verdict = check.executeStep() ? check.getColumn(0).getString() : "no answer";
    if (verdict != "ok") return Found(State::Damaged, "quick check: " + verdict);
    // Judged after the quick check, so a file counts as empty only when it is also sound. A
    // zero-byte file ends up here, because SQLite takes it for a database without tables.
    if (objects == 0) return Found(State::Empty);

    // NOCASE because SQLite itself matches table names without regard to ASCII case, while a plain
    // comparison of the name text would not.
    SQLite::Statement table(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'AppVersion' COLLATE NOCASE");
    if (!table.executeStep() || table.getColumn(0).getInt64() == 0) return Found(State::Damaged, "no AppVersion table");

    SQLite::Statement query(db, "SELECT version FROM AppVersion LIMIT 1");
    // A table without rows is old, not damaged: the version stays unset and Install words its
    // reason as "without a version".
    if (!query.executeStep()) return Found(State::Old);
    const SQLite::Column column = query.getColumn(0);
    // The stored type decides, so a NULL version counts as damage as well as text does.
    if (!column.isInteger()) return Found(State::Damaged, "the version '" + column.getString() + "' is not a whole number");
    // Read whole: a 32-bit read of 4294967348 would give 52.
    const int64_t version = column.getInt64();
    if (version < std::numeric_limits<int32_t>::min() || version > std::numeric_limits<int32_t>::max())
        return Found(State::Damaged, fmt::format("the version {} does not fit 32 bits", version));
    const auto fitted = static_cast<int32_t>(version);
    // With LatestVersion at 52, a stored 51 is Old while 52 and 60 are both Current, so a newer
    // file is never replaced by the packaged one.
    return Found(fitted >= Vimble::AppVersion::LatestVersion ? State::Current : State::Old, {}, fitted);
}

} // namespace

const char* LocalDatabaseInstaller::OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Kept: return "Kept";
    case Outcome::Copied: return "Copied";
    case Outcome::Replaced: return "Replaced";
    case Outcome::SetAside: return "SetAside";
    case Outcome::LeftAlone: return "LeftAlone";
    case Outcome::Failed: return "Failed";
    }
    return "?";
}

// Sorts failures by where they occur. Trouble with the path or with opening is Unreachable; only a
// file that opened can be Damaged. The distinction matters because Install moves a Damaged file
// away but does not touch an Unreachable one.
Inspection LocalDatabaseInstaller::Inspect(const fs::path& file, int busyTimeoutMs) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec) return Found(State::Unreachable, ec.message());
    // The status follows links, so a link to a regular file passes, while a folder or a missing
    // file ends as Unreachable.
    if (!fs::is_regular_file(status)) return Found(State::Unreachable, "not a regular file");

    std::unique_ptr<SQLite::Database> db;
    try {
        // Read-write, never created: a journal left by a crash is rolled back on the first read.
        db = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE, busyTimeoutMs);
        Engine::HardenConnection(*db, busyTimeoutMs);
    } catch (const std::exception& e) {
        return Found(State::Unreachable, e.what());
    }
    try {
        return Check(*db);
    } catch (const SQLite::Exception& e) {
        // The error code separates bad content from passing trouble such as a lock that outlasts
        // the busy timeout. This handler must stand before the std::exception one, which would
        // otherwise catch SQLite's errors too.
        return Found(Engine::IsContentDamage(e.getErrorCode()) ? State::Damaged : State::Unreachable, e.what());
    } catch (const std::exception& e) {
        return Found(State::Unreachable, e.what());
    }
}

LocalDatabaseInstaller::Result LocalDatabaseInstaller::Install(const fs::path& target, const PackageSource& package,
                                                               int busyTimeoutMs) {
    Result result;
    std::error_code error;
    // Looks at the link itself, so a link whose target is gone still counts as existing. Inspect
    // then finds it Unreachable and it is left in place instead of being written over.
    const bool exists = fs::exists(fs::symlink_status(target, error));

    enum class Need { Copy, Replace, SetAside } need = Need::Copy;
    if (exists) {
        const Inspection found = Inspect(target, busyTimeoutMs);
        switch (found.state) {
        case State::Current:
            result.outcome = Outcome::Kept;
            return result;
        case State::Old:
            result.reason = found.version ? fmt::format("version {}", *found.version) : "without a version";
            Engine::Log::Info(fmt::format("{}'{}' is {}; renewing it", LogPrefix, target.string(), result.reason));
            need = Need::Replace;
            break;
        // The need stays Copy, the same path a missing file takes.
        case State::Empty:
            result.reason = "an empty database";
            Engine::Log::Info(fmt::format("{}'{}' is {}; writing the packaged one", LogPrefix, target.string(), result.reason));
            break;
        // Only noted here; the move waits until the packaged bytes are known to be at hand.
        case State::Damaged:
            result.reason = found.problem;
            need = Need::SetAside;
            break;
        case State::Unreachable:
            result.reason = found.problem;
            result.outcome = Outcome::LeftAlone;
            Engine::Log::Error(fmt::format("{}'{}' cannot be read ({}); it is left as it is and not written to",
                                           LogPrefix, target.string(), found.problem));
            return result;
        }
    }

    // Asked for after the early returns, so a kept or unreachable file costs no load, and before
    // any change to disk. Holding the pointer until the end keeps the bytes alive for the spans
    // passed on below.
    const auto asset = package ? package() : nullptr;
    if (!asset || asset->Bytes().empty()) {
        Engine::Log::Error(fmt::format("{}No packaged database; '{}' {}", LogPrefix, target.string(),
                                       exists ? "stays as it is" : "is not made"));
        result.outcome = Outcome::Failed;
        return result;
    }

    switch (need) {
    case Need::Replace:
        if (ReplaceWithStampedPackage(target, asset->Bytes())) {
            result.outcome = Outcome::Replaced;
            return result;
        }
        // When the stamped copy fails, the package is written with its own version row. If that
        // row is below LatestVersion, the next install finds the file Old and tries again.
        result.outcome = CopyPackage(target, asset->Bytes());
        return result;
    case Need::SetAside: {
        Engine::DamagedCopies::Result moved = Engine::DamagedCopies::MoveAside(target);
        // Only the target is moved out of the result; its error text is still needed for the
        // message below.
        result.movedTo = std::move(moved.target);
        if (!result.movedTo) {
            Engine::Log::Error(fmt::format("{}'{}' is damaged ({}) and cannot be moved aside: {}; it is left as it is "
                                           "and not written to",
                                           LogPrefix, target.string(), result.reason, moved.error));
            result.outcome = Outcome::LeftAlone;
            return result;
        }
        Engine::Log::Warning(fmt::format("{}'{}' is damaged ({}); moved it to '{}' and writing the packaged one",
                                         LogPrefix, target.string(), result.reason, result.movedTo->string()));
        const Outcome copied = CopyPackage(target, asset->Bytes());
        // A successful copy is reported as SetAside. A failed one stays Failed, with movedTo still
        // telling where the old file went.
        result.outcome = copied == Outcome::Copied ? Outcome::SetAside : copied;
        return result;
    }
    case Need::Copy: break;
    }
    result.outcome = CopyPackage(target, asset->Bytes());
    return result;
}

// Writes the bytes unchanged. The callback has no use for the staged path; it clears the target's
// journals and returns true to let the write go on.
Outcome LocalDatabaseInstaller::CopyPackage(const fs::path& target, std::span<const uint8_t> bytes) {
    const bool written = Engine::SafeFileWriter::WriteAll(target, bytes, [&](const fs::path&) {
        RemoveJournals(target);
        return true;
    });
    return written ? Outcome::Copied : Outcome::Failed;
}

// Stamps the staged copy first and clears the target's journals only once that worked, so a failed
// stamp leaves the present file and its journals as they were.
bool LocalDatabaseInstaller::ReplaceWithStampedPackage(const fs::path& target, std::span<const uint8_t> bytes) {
    return Engine::SafeFileWriter::WriteAll(target, bytes, [&](const fs::path& staged) {
        if (!StampVersion(staged)) return false;
        RemoveJournals(target);
        return true;
    });
}

// Leaves exactly one version row: rows of 50 and 51, say, become a single 52. Delete and insert
// share a transaction, so an exception before the commit rolls both back. The connection is local
// and closes on return, before the caller goes on with the staged file.
bool LocalDatabaseInstaller::StampVersion(const fs::path& staged) {
    try {
        SQLite::Database connection(staged, SQLite::OPEN_READWRITE);
        Engine::HardenConnection(connection);
        SQLite::Transaction transaction(connection);
        connection.exec("DELETE FROM AppVersion");
        SQLite::Statement insert(connection, "INSERT INTO AppVersion (version) VALUES (?1)");
        insert.bind(1, Vimble::AppVersion::LatestVersion);
        insert.exec();
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Warning(fmt::format(
            "{}Cannot write the version row into the packaged copy ({}); copying it as it is", LogPrefix, e.what()));
        // Leaving the try block has already closed the connection, so these are leftovers of the
        // staged copy, not of the target.
        RemoveJournals(staged);
        return false;
    }
}

// Covers the rollback journal, the write-ahead log and its shared-memory index, which SQLite names
// by adding these suffixes to the database's file name. A missing one is the usual case, and
// errors are ignored.
void LocalDatabaseInstaller::RemoveJournals(const fs::path& target) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(Engine::DamagedCopies::WithSuffix(target, suffix), ignored);
    }
}

} // namespace Zorvex::Project
