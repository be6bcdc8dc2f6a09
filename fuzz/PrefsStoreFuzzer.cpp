// A preferences store opened from a file of any bytes, as the game does at every start, then
// written and opened again.
#include "engine/prefs/SqlitePrefsStore.h"
#include "fuzz/support/Fuzz.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>

using KorvoFuzz::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    static TestSupport::TempDir folder;
    namespace fs = std::filesystem;
    // A damaged file is moved aside beside the store: every input starts in an empty folder.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.Path(), ec)) fs::remove_all(entry.path(), ec);
    const fs::path file = folder / "prefs.db3";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        Engine::SqlitePrefsStore store(file);
        for (const char* key : {"Coins", "User_Team", "Volume", "", "LocalAnalytics"}) {
            (void)store.GetInt(key);
            (void)store.GetFloat(key);
            (void)store.GetString(key);
            (void)store.HasKey(key);
        }
        store.SetString("Fuzz", "written");
        store.SetInt("Coins", 12);
        if (!store.CanSave() || !store.Save()) return 0;
    }
    Engine::SqlitePrefsStore again(file);
    Fuzz::Require(again.GetString("Fuzz") == "written" && again.GetInt("Coins") == 12,
                  "what a store saved, it reads back");
    return 0;
}
