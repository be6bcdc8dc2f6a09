/*
 * Decides whether the database file is kept, replaced or copied anew, and writes it through
 * SafeFileWriter. Install reads the old version first and asks for the package only when the file
 * is not kept. Both ways of writing pass a callback that does its work while the new file is still
 * staged; returning false there gives the write up.
 */
#include "game/data/LocalDatabaseInstaller.h"

#include "engine/core/Log.h"
#include "engine/resources/TextAsset.h"
#include "game/data/AppVersion.h"
#include "engine/platform/SafeFileWriter.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>

#include <exception>
#include <system_error>

namespace Zorvex::Project {

namespace fs = std::filesystem;

using Outcome = LocalDatabaseInstaller::Outcome;

const char* LocalDatabaseInstaller::OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Kept: return "Kept";
    case Outcome::Copied: return "Copied";
    case Outcome::Replaced: return "Replaced";
    case Outcome::Failed: return "Failed";
    }
    return "?";
}

std::optional<int32_t> LocalDatabaseInstaller::ReadVersion(const fs::path& file) {
    // Declared before the statement and so destroyed after it. Both are gone on return, so Install
    // does not write over a file it still holds open.
    SQLite::Database connection(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(connection, "SELECT version FROM AppVersion LIMIT 1");
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt();
}

Outcome LocalDatabaseInstaller::Install(const fs::path& target, const PackageSource& package) {
    std::error_code error;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // existing. A failed query counts as absent instead of throwing.
    const bool exists = fs::exists(fs::symlink_status(target, error));

    // Becomes Replace only after ReadVersion has returned. When it throws, Copy stands and the
    // package goes in without a new version row.
    enum class Need { Copy, Replace } need = Need::Copy;
    if (exists) {
        try {
            const auto version = ReadVersion(target);
            if (version && *version >= Vimble::AppVersion::LatestVersion) return Outcome::Kept;
            Engine::Log::Info(fmt::format("[LocalDatabaseInstaller]Install- '{}' is {}; renewing it", target.string(),
                                          version ? fmt::format("version {}", *version) : "without a version"));
            need = Need::Replace;
        } catch (const std::exception& e) {
            Engine::Log::Warning(fmt::format("[LocalDatabaseInstaller]Install- '{}' cannot be read ({}); renewing it",
                                             target.string(), e.what()));
        }
    }

    const auto asset = package ? package() : nullptr;
    if (!asset || asset->Bytes().empty()) {
        Engine::Log::Error(fmt::format("[LocalDatabaseInstaller]Install- No packaged database; '{}' {}", target.string(),
                                       exists ? "stays as it is" : "is not made"));
        return Outcome::Failed;
    }
    // A failed stamp or write falls through to the plain copy, so the outcome can be Copied
    // although Replace was chosen; the file then carries the package's own version row.
    if (need == Need::Replace && ReplaceWithStampedPackage(target, asset->Bytes())) return Outcome::Replaced;
    return CopyPackage(target, asset->Bytes());
}

Outcome LocalDatabaseInstaller::CopyPackage(const fs::path& target, std::span<const uint8_t> bytes) {
    const bool written = Engine::SafeFileWriter::WriteAll(target, bytes, [&](const fs::path&) {
        RemoveJournals(target);
        return true;
    });
    return written ? Outcome::Copied : Outcome::Failed;
}

bool LocalDatabaseInstaller::ReplaceWithStampedPackage(const fs::path& target, std::span<const uint8_t> bytes) {
    return Engine::SafeFileWriter::WriteAll(target, bytes, [&](const fs::path& staged) {
        if (!StampVersion(staged)) return false;
        RemoveJournals(target);
        return true;
    });
}

bool LocalDatabaseInstaller::StampVersion(const fs::path& staged) {
    try {
        SQLite::Database connection(staged.string(), SQLite::OPEN_READWRITE);
        // Delete and insert are committed together. An exception before the commit rolls both back
        // when the transaction is destroyed, so the staged copy keeps its original rows.
        SQLite::Transaction transaction(connection);
        connection.exec("DELETE FROM AppVersion");
        SQLite::Statement insert(connection, "INSERT INTO AppVersion (version) VALUES (?1)");
        insert.bind(1, Vimble::AppVersion::LatestVersion);
        insert.exec();
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Warning(fmt::format(
            "[LocalDatabaseInstaller]Install- Cannot write the version row into the packaged copy ({}); copying it as it is",
            e.what()));
        RemoveJournals(staged);
        return false;
    }
}

void LocalDatabaseInstaller::RemoveJournals(const fs::path& target) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path journal = target;
        // `+=` extends the file name itself, "game.db" to "game.db-wal", where `/=` would name
        // something below it. A missing journal is quite normal, hence the ignored error.
        journal += suffix;
        std::error_code ignored;
        fs::remove(journal, ignored);
    }
}

} // namespace Zorvex::Project
