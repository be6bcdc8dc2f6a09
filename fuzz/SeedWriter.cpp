// Writes the binary seeds of the fuzz targets with our own encoders, so no binary file is checked
// in: fuzz_seeds <folder> makes <folder>/<Target>/... (run by CTest before the fuzz tests).
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/image/ImageCodec.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/TrueTypeBuilder.h"

#include <SQLiteCpp/Database.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reports an empty vector as an error instead of leaving an empty seed behind. A file that can't
// be opened is found too, since writing to a failed stream leaves it failed and the final test
// gives false.
bool Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) {
        std::fprintf(stderr, "fuzz_seeds: nothing to write for %s\n", file.c_str());
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Gives the pixels row by row, so pixel (x, y) is at y * width + x. The casts wrap: at (15, 15)
// the first channel is 15 * 31 + 15 = 480, stored as 224, and the alpha when not opaque is 255 -
// 135 = 120.
std::vector<Engine::Color32> Pattern(int width, int height, bool opaque) {
    std::vector<Engine::Color32> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.emplace_back(static_cast<uint8_t>(x * 31 + y), static_cast<uint8_t>(y * 47), static_cast<uint8_t>(x ^ y),
                                opaque ? 255 : static_cast<uint8_t>(255 - x * 9));
    return pixels;
}

bool Images(const fs::path& folder) {
    bool ok = true;
    std::string error;
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 5}, {16, 16}}) {
        const auto png = Engine::ImageCodec::EncodePng(width, height, Pattern(width, height, false), error);
        // Write stands before ok in the &&, so the remaining files are still written after one has
        // failed, and a single failure keeps the result false. The other loops of this kind do the
        // same.
        ok = Write(folder / ("ours_" + std::to_string(width) + "x" + std::to_string(height) + ".png"), png) && ok;
    }
    for (const auto& [side, quality] : {std::pair{8, 75}, {17, 100}, {16, 10}}) {
        // The height comes from the side: 8 gives 8x5, 17 gives 17x9 and 16 gives 16x9. The
        // pattern is opaque because JPEG has no alpha channel.
        const auto jpg = Engine::ImageCodec::EncodeJpg(side, side / 2 + 1, Pattern(side, side / 2 + 1, true), quality, error);
        ok = Write(folder / ("ours_" + std::to_string(side) + "_q" + std::to_string(quality) + ".jpg"), jpg) && ok;
    }
    return ok;
}

bool Sounds(const fs::path& folder) {
    bool ok = true;
    for (const auto& [channels, frequency] : {std::pair{1, 22050}, {2, 44100}}) {
        std::vector<float> samples;
        // There are 64 values for each channel, so both clips have the same number of frames. The
        // factor 0.8 keeps the wave inside full scale.
        for (int i = 0; i < 64 * channels; ++i) samples.push_back(0.8f * std::sin(static_cast<float>(i) * 0.3f));
        const Engine::AudioClip clip("Seed", channels, frequency, std::move(samples));
        ok = Write(folder / ("ours_" + std::to_string(channels) + "ch_" + std::to_string(frequency) + ".wav"),
                   Engine::WavCodec::EncodePcm16(clip)) && ok;
    }
    return ok;
}

// The block ends the first store's life before the second one is opened. The second is saved
// without a value, which makes the seed of a store that has no keys.
bool Stores(const fs::path& folder) {
    {
        Engine::SqlitePrefsStore store(folder / "values.db3");
        store.SetInt("Coins", 250);
        store.SetFloat("Volume", 0.75f);
        store.SetString("User_Team", "BKW");
        store.SetString("LocalAnalytics", R"([{"Action":"Seed","Data":{"n":"1"}}])");
        if (!store.Save()) return false;
    }
    Engine::SqlitePrefsStore empty(folder / "empty.db3");
    return empty.Save();
}

// Local databases as the installer may find them: current, older, without a version row or
// table, in WAL mode.
bool Databases(const fs::path& folder) {
    // This part creates the AppVersion table but puts no row in it. The entries below add their
    // own version, and no-version-row.db3 uses the part as it is.
    const std::string versioned = "CREATE TABLE AppVersion (version INTEGER PRIMARY KEY); CREATE TABLE Local (x TEXT);"
                                  "INSERT INTO Local VALUES ('kept');";
    // In text-version.db3 the version column has no declared type, so SQLite keeps '52' as text;
    // in the INTEGER PRIMARY KEY column of the others it would become a number.
    const std::pair<const char*, std::string> files[] = {
        {"current.db3", versioned + "INSERT INTO AppVersion VALUES (52);"},
        {"newer.db3", versioned + "INSERT INTO AppVersion VALUES (60);"},
        {"older.db3", versioned + "INSERT INTO AppVersion VALUES (51);"},
        {"no-version-row.db3", versioned},
        {"text-version.db3", "CREATE TABLE AppVersion (version); INSERT INTO AppVersion VALUES ('52');"},
        {"no-version-table.db3", "CREATE TABLE Other (x INTEGER); INSERT INTO Other VALUES (1);"},
        {"wal.db3", "PRAGMA journal_mode = WAL;" + versioned + "INSERT INTO AppVersion VALUES (52);"},
    };
    // SQLiteCpp throws when a file can't be opened or a statement fails. The first such error ends
    // the whole group and is turned into false, so main can answer with an exit code.
    try {
        for (const auto& [name, sql] : files) {
            // The file must not exist yet, or CREATE TABLE would fail on a second run; main
            // empties the folder beforehand.
            SQLite::Database db(folder / name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec(sql);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return false;
    }
    return true;
}

// An image cache's list, an address to keep and the listed pictures' files, NUL between them.
bool CachedImages(const fs::path& folder) {
    std::string error;
    const auto png = Engine::ImageCodec::EncodePng(3, 2, Pattern(3, 2, false), error);
    const auto jpg = Engine::ImageCodec::EncodeJpg(4, 4, Pattern(4, 4, true), 80, error);
    std::vector<uint8_t> bytes;
    // Appends the characters of the piece without a closing NUL, which is why the separators are
    // pushed by hand between the pieces.
    const auto add = [&](std::string_view piece) { bytes.insert(bytes.end(), piece.begin(), piece.end()); };
    add("[\n  \"https://pictures.example/a.png\",\n  \"https://pictures.example/b.jpg\",\n  \"gone\"\n]");
    bytes.push_back(0);
    add("https://pictures.example/new.png");
    bytes.push_back(0);
    bytes.insert(bytes.end(), png.begin(), png.end());
    bytes.push_back(0);
    bytes.insert(bytes.end(), jpg.begin(), jpg.end());
    return Write(folder / "two-pictures-and-one-gone", bytes);
}

// Small fonts of our own: a box, a letter with curves and a contour that starts off the curve,
// a composite of the two, a space; one with 16-bit glyph locations and both character maps, one
// with 32-bit locations and only the BMP map.
bool Fonts(const fs::path& folder) {
    bool ok = true;
    for (const bool longLocations : {false, true}) {
        TestSupport::TrueTypeBuilder font;
        using Point = TestSupport::TrueTypeBuilder::Point;
        // The outer contour runs anticlockwise and the inner one clockwise. Under the non-zero
        // winding rule of TrueType the inner one therefore cuts a hole, leaving a frame.
        font.AddSimple({{{50, 0}, {450, 0}, {450, 700}, {50, 700}}, {{100, 50}, {100, 650}, {400, 650}, {400, 50}}}, 500);
        // Points marked false are control points off the curve. The second contour both starts and
        // ends with one, so a reader has to put an implied point halfway between them, here at
        // (225, 350).
        const int letter = font.AddSimple({{{0, 0}, {250, 700}, {500, 0}, Point{250, 200, false}},
                                           {Point{200, 300, false}, {300, 300}, Point{250, 400, false}}},
                                          520);
        // A composite names its parts by glyph index, so both parts are added before it: the index
        // AddSimple gave for the letter, and 0 for the box.
        const int both = font.AddComposite({{static_cast<uint16_t>(letter), 50, 0, 0.5f}, {0, 300, 10}}, 600);
        const int space = font.AddEmpty(250);
        font.Map(U' ', space);
        font.Map(U'A', letter);
        font.Map(U'B', both);
        font.Map(U'\u20AC', letter);
        // This code point lies past 0xFFFF, more than a BMP map can hold, so it takes the format
        // 12 map of the short-locations font to reach it.
        font.Map(U'\U0001F600', both);
        font.longLocations = longLocations;
        font.withFormat12 = !longLocations;
        ok = Write(folder / (longLocations ? "long-locations.ttf" : "short-locations.ttf"), font.Build()) && ok;
    }
    return ok;
}

} // namespace

// Exit code 2 means wrong arguments, 1 a seed that could not be made and 0 that all were written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    Engine::Log::SetConsoleEnabled(false);
    const fs::path root = argv[1];
    // Old seeds are removed first, so none from an earlier run stay among the new. The names must
    // match those used below, since Write creates no folders.
    for (const char* target : {"ImageDecode", "WavDecode", "PrefsStore", "DatabaseInstall", "ImageCache", "FontLoad"}) {
        fs::remove_all(root / target);
        fs::create_directories(root / target);
    }
    // The groups run in this order and the first one that fails keeps the later ones from running.
    const bool ok = Images(root / "ImageDecode") && Sounds(root / "WavDecode") && Stores(root / "PrefsStore") &&
                    Databases(root / "DatabaseInstall") && CachedImages(root / "ImageCache") && Fonts(root / "FontLoad");
    return ok ? 0 : 1;
}
