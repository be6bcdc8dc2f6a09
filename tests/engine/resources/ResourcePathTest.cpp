/*
 * Checks which resource paths are refused and with what reason, both by the text of the path and
 * by where a symlink leads. The table tests pass malformed paths to the store and read the log,
 * while two plain tests call the path helpers directly with no scene. The symlink tests use
 * well-formed paths, so only the resolved location can get them refused.
 */
#include "engine/resources/ResourcePath.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/resources/ResourceFixture.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>

using namespace Engine;

namespace {

struct BadPath {
    std::string path;
    std::string reason;
    // Printed in escaped form because some rows hold NUL or control characters, which would garble
    // the test output.
    friend void PrintTo(const BadPath& b, std::ostream* os) { *os << ResourcePath::Printable(b.path); }
};

using ResourcePathTest = ResourceFixture;

class RefusedPathTest : public ResourceFixture, public ::testing::WithParamInterface<BadPath> {};

// Most bad paths would reach a real file if they were handed to the file system as they stand.
TEST_P(RefusedPathTest, IsRefusedWithItsReasonBeforeTheDisk) {
    // These files exist so that a refusal cannot be mistaken for a missing file.
    Write("Data/notes.txt", "inside");
    Write("Data/back\\slash.txt", "inside");
    const BadPath& bad = GetParam();
    EXPECT_EQ(store.Load<TextAsset>(bad.path), nullptr);
    EXPECT_EQ(store.LoadTemplate(bad.path), nullptr);
    // One refusal from each of the two loads above, so both entry points check the path.
    EXPECT_EQ(log.Count("Refused resource path"), 2) << bad.path;
    EXPECT_TRUE(log.Contains(LogLevel::Error, bad.reason)) << bad.path;
    EXPECT_FALSE(log.Contains("Resource not found"));
}

// The NUL row passes its length, 12, to the string: 10 characters of "Data/notes", the NUL and the
// "x". Without the length the string would end at the NUL and become a valid path. The last row is
// one character over the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPathTest,
    ::testing::Values(BadPath{"", "empty path"}, BadPath{"/Data/notes", "absolute path"},
                      BadPath{"../Data/notes", "\"..\" segment"}, BadPath{"Data/../Data/notes", "\"..\" segment"},
                      BadPath{"Data/..", "\"..\" segment"}, BadPath{"./Data/notes", "\".\" segment"},
                      BadPath{"Data/./notes", "\".\" segment"}, BadPath{"Data//notes", "empty segment"},
                      BadPath{"Data/notes/", "empty segment"}, BadPath{"Data\\notes", "backslash"},
                      BadPath{"Data/back\\slash", "backslash"}, BadPath{std::string("Data/notes\0x", 12), "NUL character"},
                      BadPath{"Data/no\ttes", "control character"},
                      BadPath{std::string(ResourcePath::MAX_LENGTH + 1, 'a'), "longer than"}));

TEST_F(ResourcePathTest, ParentSegmentNeverReachesAFileBesideTheRoot) {
    TestSupport::TempDir base;
    std::filesystem::create_directory(base / "res");
    { std::ofstream(base / "outside.txt") << "outside"; }
    // Moves the root one level down, so that outside.txt is its sibling and "../outside" would
    // name a real file.
    store.SetRoot(base / "res");
    EXPECT_EQ(store.Load<TextAsset>("../outside"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Refused resource path \"../outside\": \"..\" segment"));
}

// The last path, "x/..y/z.", shows that dots are refused only as a whole segment, not as part of a
// name.
TEST(ResourcePathProblem, AcceptsOrdinaryPaths) {
    for (const char* path : {"UI/Screens/MainMenuScreen", "Data/app_data", "Challenges/PlayNow/PNKicking",
                             "Audio/SFX/UI_Click", "WeeklyChallenges/Challenges", "a", "Data/app.data", "x/..y/z."})
        EXPECT_EQ(ResourcePath::Problem(path), "") << path;
}

TEST(ResourcePathProblem, PrintableEscapesControlCharacters) {
    // The length of 4 takes in "a", NUL, "b" and the newline; each control character becomes \x
    // and two hex digits, and the result is quoted.
    EXPECT_EQ(ResourcePath::Printable(std::string("a\0b\n", 4)), "\"a\\x00b\\x0A\"");
}

TEST_F(ResourcePathTest, SymlinkLeadingOutOfTheRootIsRefused) {
    TestSupport::TempDir outside;
    { std::ofstream(outside / "secret.txt") << "secret"; }
    // Two ways out of the root: here a linked folder with an ordinary file in it, below a linked
    // file in an ordinary folder.
    std::filesystem::create_directory_symlink(outside.Path(), root / "Linked");
    std::filesystem::create_directories(root / "Data");
    std::filesystem::create_symlink(outside / "secret.txt", root / "Data" / "secret.txt");

    EXPECT_EQ(store.Load<TextAsset>("Linked/secret"), nullptr);
    EXPECT_EQ(store.Load<TextAsset>("Data/secret"), nullptr);
    EXPECT_TRUE(store.LoadAll<TextAsset>("Linked").empty());
    // Two single loads and one folder load, each reported once.
    EXPECT_EQ(log.Count("lies outside the resource root"), 3);
}

TEST_F(ResourcePathTest, SymlinkStayingInsideTheRootLoads) {
    Write("Data/real.txt", "real");
    std::filesystem::create_symlink(root / "Data" / "real.txt", root / "Data" / "alias.txt");
    const auto alias = store.Load<TextAsset>("Data/alias");
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->Text(), "real");
    // The asset is named after the requested path, not after the file the link points to.
    EXPECT_EQ(alias->Name(), "alias");
}

} // namespace
