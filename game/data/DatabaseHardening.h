#pragma once

namespace SQLite {
class Database;
}

namespace Zorvex::Project {

// What every connection to the game's database gets, in this one place: a busy timeout, so that a
// connection meeting another one's lock waits a moment instead of failing at once; SQLite's
// defensive mode, which refuses the writes that can corrupt a file (a writable schema, direct
// writes to shadow tables); and an untrusted schema, so that views and triggers stored in the file
// cannot call functions with side effects. The preferences store hardens its connections the same
// way; the two are meant to become one shared helper.
// Throws SQLite::Exception when a setting is refused.
void HardenConnection(SQLite::Database& db, int busyTimeoutMs = 2000);

} // namespace Zorvex::Project
