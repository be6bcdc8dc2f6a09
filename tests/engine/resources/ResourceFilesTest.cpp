/*
 * Tests the resource store against real files: how a path without an extension finds a file, what
 * is cached, and what empties the cache. Tests write files under a root folder, load them through
 * the store or the static Resources calls, which reach the same store, and check contents,
 * pointers or the log. Equal pointers show that the cache answered. Rewriting a file between two
 * loads shows whether it was read again, so the order of writes and loads matters.
 */
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/resources/ResourceFixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using ResourceFilesTest = ResourceFixture;

TEST_F(ResourceFilesTest, TextAssetHasNameTextAndBytes) {
    // The mark takes 3 bytes and the text 8, which gives the 11 bytes expected below.
    Write("Challenges/PlayNow/PNKicking.txt", "\xEF\xBB\xBFkick off");
    const auto asset = store.Load<TextAsset>("Challenges/PlayNow/PNKicking");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Name(), "PNKicking");
    EXPECT_EQ(asset->Text(), "kick off");       // byte-order mark left out of the text...
    EXPECT_EQ(asset->Bytes().size(), 11u);      // ...but not out of the bytes
    EXPECT_EQ(store.Load<TextAsset>("Challenges/PlayNow/PNKicking"), asset);
}

// The packaged database is binary (NULs, bytes that are not UTF-8) and must come back byte for byte.
TEST_F(ResourceFilesTest, BinaryDatabaseLoadsAsBytesWhateverItsExtension) {
    // Kept as a byte vector because a C string would end at the first NUL.
    const std::vector<uint8_t> database{'S', 'Q', 'L', 0x00, 0xFF, 0xFE, 0x00, 0x10, 0x80};
    for (const std::string file : {"Data/app_data", "Data/packed.bytes", "Data/legacy.db3"}) {
        Write(file, database);
        // Load() takes the path without its extension. The first name has none and stays as it is.
        const std::string path = std::filesystem::path(file).replace_extension().string();
        const auto asset = store.Load<TextAsset>(path);
        ASSERT_NE(asset, nullptr) << file;
        EXPECT_EQ(std::vector<uint8_t>(asset->Bytes().begin(), asset->Bytes().end()), database) << file;
    }
}

struct Preference {
    std::vector<std::string> files;  // written with their own name as contents
    std::string expected;
    // Found by GoogleTest through the argument's type, so a failing case prints the expected file
    // and not raw bytes.
    friend void PrintTo(const Preference& p, std::ostream* os) { *os << "expecting " << p.expected; }
};

// The fixture is already a GoogleTest test class, so just the parameter interface is added;
// TestWithParam would bring in a second test base.
class ExtensionPreferenceTest : public ResourceFixture, public ::testing::WithParamInterface<Preference> {};

TEST_P(ExtensionPreferenceTest, FirstExtensionInTheTypesOrderWins) {
    // Each file contains its own name, so the loaded text tells which one was picked.
    for (const auto& file : GetParam().files) Write("Data/" + file, file);
    const auto asset = store.Load<TextAsset>("Data/app_data");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtensionPreferenceTest,
    ::testing::Values(Preference{{"app_data.sql", "app_data.bytes"}, "app_data.bytes"},
                      Preference{{"app_data.txt", "app_data.db3"}, "app_data.db3"},
                      Preference{{"app_data.sql", "app_data"}, "app_data"},
                      Preference{{"app_data.db3", "app_data"}, "app_data.db3"},
                      Preference{{"app_data.json", "app_data.txt"}, "app_data.txt"},
                      Preference{{"app_data.csv", "app_data.sql", "app_data.xml"}, "app_data.xml"}));

TEST_F(ResourceFilesTest, SqlSourceIsNotATextAsset) {
    // The database's SQL source sits beside it; loading "Data/app_data" must never hand it out.
    Write("Data/app_data.sql", "CREATE TABLE x(a);");
    // With no other candidate the load still fails, so .sql is left out altogether and not merely
    // ranked last.
    EXPECT_EQ(store.Load<TextAsset>("Data/app_data"), nullptr);
}

TEST_F(ResourceFilesTest, GeneratedRootIsSearchedFirst) {
    TestSupport::TempDir generated;
    std::filesystem::create_directories(generated / "Data");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // loaded.
    std::ofstream(generated / "Data" / "app_data.bytes") << "built";
    Write("Data/app_data.bytes", "source");
    Write("Data/other.txt", "only in the source root");
    store.SetGeneratedRoot(generated.Path());
    EXPECT_EQ(store.Load<TextAsset>("Data/app_data")->Text(), "built");
    // The search falls back file by file: a generated root that lacks this one does not hide the
    // source root.
    EXPECT_EQ(store.Load<TextAsset>("Data/other")->Text(), "only in the source root");
}

TEST_F(ResourceFilesTest, PathWithAnExtensionDoesNotNameTheFile) {
    Write("Data/notes.txt", "notes");
    // The extension is not stripped from the path, so the file is not found although it exists
    // under that very name.
    EXPECT_EQ(store.Load<TextAsset>("Data/notes.txt"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Resource not found: Data/notes.txt (TextAsset)"));
    EXPECT_NE(store.Load<TextAsset>("Data/notes"), nullptr);
}

TEST_F(ResourceFilesTest, FolderOfTheSameNameIsNotAFile) {
    // A file without an extension is a valid match for this path, so a folder of that name must be
    // told apart by its kind.
    std::filesystem::create_directories(root / "Data" / "app_data");
    EXPECT_EQ(store.Load<TextAsset>("Data/app_data"), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: Data/app_data"));
}

TEST_F(ResourceFilesTest, JsonKeepsMemberOrder) {
    Write("WeeklyChallenges/Challenges.json", R"({"zeta": 1, "alpha": [true, "x"], "mid": {"k": 2}})");
    const auto json = store.LoadJson("WeeklyChallenges/Challenges");
    ASSERT_NE(json, nullptr);
    std::vector<std::string> keys;
    // Needs a JSON type that keeps insertion order; a sorted one would give alpha, mid, zeta.
    for (const auto& [key, value] : json->items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ((*json)["mid"]["k"], 2);
    // The static call returns the same object, so it shares the store's cache.
    EXPECT_EQ(Resources::LoadJson("WeeklyChallenges/Challenges"), json);
}

TEST_F(ResourceFilesTest, JsonParseErrorNamesTheFileAndPosition) {
    Write("Data/Broken.json", "{\n  \"a\": 1,\n  \"b\": ]\n}");
    EXPECT_EQ(store.LoadJson("Data/Broken"), nullptr);
    const std::string file = (root / "Data" / "Broken.json").string();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "JSON parse error in " + file));
    EXPECT_TRUE(log.Contains("line 3, column 8"));
    // A number too large for a double is bad JSON like any other, not an exception.
    Write("Data/Huge.json", "{\"a\": 1e999}");
    EXPECT_EQ(store.LoadJson("Data/Huge"), nullptr);
    // The number fills bytes 7 to 11 of the text, and the error points at its last digit.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "JSON parse error in " + (root / "Data" / "Huge.json").string() +
                                                   " at line 1, column 11 (byte 11): number overflow"));
    EXPECT_FALSE(log.Contains("exception"));
    // Not cached: once fixed, the file loads.
    Write("Data/Broken.json", R"({"a": 1})");
    // A failed parse leaves nothing in the cache, so the same path is read again after the file is
    // rewritten.
    EXPECT_NE(store.LoadJson("Data/Broken"), nullptr);
}

TEST_F(ResourceFilesTest, JsonIsOnlyReadFromJsonFiles) {
    Write("Data/records.txt", R"({"a": 1})");
    // The content is valid JSON, but .txt is not looked for when JSON is asked for.
    EXPECT_EQ(store.LoadJson("Data/records"), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: Data/records (JSON)"));
}

TEST_F(ResourceFilesTest, MissingPathIsLoggedOncePerPathAndType) {
    EXPECT_EQ(store.Load<TextAsset>("Audio/SFX/Nope"), nullptr);
    EXPECT_EQ(store.Load<TextAsset>("Audio/SFX/Nope"), nullptr);
    // The same path as another type is a separate miss with its own log line.
    EXPECT_EQ(store.LoadJson("Audio/SFX/Nope"), nullptr);
    EXPECT_EQ(store.Load<TextAsset>("Audio/SFX/Other"), nullptr);
    EXPECT_EQ(log.Count("Resource not found: Audio/SFX/Nope (TextAsset)"), 1);
    EXPECT_EQ(log.Count("Resource not found: Audio/SFX/Nope (JSON)"), 1);
    EXPECT_EQ(log.Count("Resource not found: Audio/SFX/Other"), 1);
    // A file that appears later is found: absence is not cached.
    Write("Audio/SFX/Nope.txt", "late");
    EXPECT_NE(store.Load<TextAsset>("Audio/SFX/Nope"), nullptr);
}

TEST_F(ResourceFilesTest, LoadAllListsOneFolderSortedByName) {
    Write("Themes/b.txt", "b");
    Write("Themes/a.json", "a-json");
    Write("Themes/a.txt", "a-txt");  // same stem twice: one entry, by extension order
    Write("Themes/C.csv", "C");
    Write("Themes/.hidden.txt", "hidden");
    Write("Themes/picture.png", "not text");
    Write("Themes/Deeper/d.txt", "d");
    // Hidden files, files of other types and subfolders are left out, so six files and one
    // subfolder give three entries.
    const auto all = store.LoadAll<TextAsset>("Themes");
    std::vector<std::string> seen;
    for (const auto& [name, asset] : all) seen.push_back(name + "=" + std::string(asset->Text()));
    // Names sort by character code, so the capital C comes before a.
    EXPECT_EQ(seen, (std::vector<std::string>{"C=C", "a=a-txt", "b=b"}));
    EXPECT_EQ(all[2].second, store.Load<TextAsset>("Themes/b"));  // listed assets are the cached ones
}

TEST_F(ResourceFilesTest, LoadAllLeavesOutFilesThatFailAndSaysWhy) {
    Write("Records/good.json", "[1]");
    Write("Records/bad.json", "[1,");
    const auto all = Resources::LoadAll<nlohmann::ordered_json>("Records");
    // One bad file does not spoil the whole list: it is skipped and logged, and the good one is
    // still returned.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].first, "good");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json"));
}

TEST_F(ResourceFilesTest, LoadAllOfAMissingFolderIsEmptyAndLogged) {
    EXPECT_TRUE(store.LoadAll<TextAsset>("Nowhere/Here").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Resource folder not found: Nowhere/Here"));
    Write("Flat.txt", "a file, not a folder");
    // A path that names a file gives an empty list too, not an exception.
    EXPECT_TRUE(store.LoadAll<TextAsset>("Flat.txt").empty());
}

TEST_F(ResourceFilesTest, UnloadUnusedDropsOnlyWhatNobodyHolds) {
    Write("Data/held.txt", "held v1");
    Write("Data/free.txt", "free v1");
    const auto held = store.Load<TextAsset>("Data/held");
    // The result is dropped at once, so the cache is the only holder of this asset.
    store.Load<TextAsset>("Data/free");
    // Both files change on disk, so a later load shows whether it came from the cache or was read
    // again.
    Write("Data/held.txt", "held v2");
    Write("Data/free.txt", "free v2");

    EXPECT_EQ(store.UnloadUnused(), 1);
    // Still the first object with the old text: an asset in use stays cached even when its file
    // has changed.
    EXPECT_EQ(store.Load<TextAsset>("Data/held"), held);
    EXPECT_EQ(store.Load<TextAsset>("Data/free")->Text(), "free v2");  // read again
    // The line above loaded the file again and let go of it at the end of the statement, so there
    // is one unused asset once more.
    EXPECT_EQ(store.UnloadUnused(), 1);
    EXPECT_EQ(store.UnloadUnused(), 0);
}

TEST_F(ResourceFilesTest, UnloadDropsEveryTypeAtThePathEvenWhenHeld) {
    Write("Data/both.json", R"({"v": 1})");
    const auto text = store.Load<TextAsset>("Data/both");
    const auto json = store.LoadJson("Data/both");
    Write("Data/both.json", R"({"v": 2})");

    // The text and the JSON are separate cache entries under one path, and both are counted.
    EXPECT_EQ(store.Unload("Data/both"), 2);
    EXPECT_EQ(store.Unload("Data/both"), 0);
    EXPECT_EQ((*json)["v"], 1);  // holders keep what they had
    EXPECT_EQ((*store.LoadJson("Data/both"))["v"], 2);
    // text is still held, so a different pointer proves a new load and not a reused address.
    EXPECT_NE(store.Load<TextAsset>("Data/both"), text);
}

TEST_F(ResourceFilesTest, SceneLoadDropsAssetsOnlyTheCacheHolds) {
    Write("Data/level.txt", "v1");
    store.Load<TextAsset>("Data/level");
    Write("Data/level.txt", "v2");
    // Nobody holds the asset, so changing the scene drops it and the next load reads v2.
    scene.LoadScene([](Scene&) {});
    EXPECT_EQ(store.Load<TextAsset>("Data/level")->Text(), "v2");
}

TEST_F(ResourceFilesTest, ChangingTheRootDropsTheCache) {
    Write("Data/where.txt", "first root");
    // Puts the first file in the cache. Without this the last check would pass even if the cache
    // survived the change of root.
    ASSERT_NE(store.Load<TextAsset>("Data/where"), nullptr);
    TestSupport::TempDir second;
    std::filesystem::create_directories(second / "Data");
    { std::ofstream(second / "Data" / "where.txt") << "second root"; }
    // Set through the static call and read through the store below, which shows again that both
    // are the same.
    Resources::SetRoot(second.Path());
    EXPECT_EQ(Resources::Root(), second.Path());
    EXPECT_EQ(store.Load<TextAsset>("Data/where")->Text(), "second root");
}

TEST_F(ResourceFilesTest, DefaultRootComesFromTheEnvironmentThenTheBuild) {
    const char* saved = std::getenv("KORVO_RESOURCES_DIR");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is changed.
    const std::string restore = saved ? saved : "";
    ::setenv("KORVO_RESOURCES_DIR", root.Path().c_str(), 1);
    Write("Data/env.txt", "from the environment");
    // An empty path means no chosen root, so the default applies.
    store.SetRoot({});
    EXPECT_EQ(store.Root(), root.Path());
    EXPECT_NE(store.Load<TextAsset>("Data/env"), nullptr);

    ::unsetenv("KORVO_RESOURCES_DIR");
    // No root is set in between, so the default is looked up again on each call and not fixed by
    // SetRoot.
    EXPECT_EQ(store.Root(), std::filesystem::path(KORVO_RESOURCES_DIR));
    // The environment belongs to the whole process, so it is put back for later tests. The checks
    // above are EXPECT and not ASSERT, so a failed one still gets here.
    if (saved) ::setenv("KORVO_RESOURCES_DIR", restore.c_str(), 1);
}

TEST_F(ResourceFilesTest, MissingRootIsReported) {
    // A missing folder is reported as soon as it is set. Loads after that fail like any missing
    // resource, with null and a log line.
    store.SetRoot(root / "absent");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a folder"));
    EXPECT_EQ(store.Load<TextAsset>("Data/app_data"), nullptr);
    EXPECT_TRUE(log.Contains("Resource not found: Data/app_data"));
}

} // namespace
