/*
 * Checks path helpers for folders and files that work on the text of a path: cutting off a parent,
 * dropping an extension, writing a full path string and joining a file name to a folder. The tests
 * create no files, and nullopt stands for "no answer" throughout. The relative-path helpers
 * compare characters, not path components, and the expected values here pin that down.
 */
#include "framework/io/DirectoryInfoExtensions.h"
#include "framework/io/FileInfoExtensions.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel;
namespace fs = std::filesystem;

TEST(DirectoryInfoExtensions, RelativePathsFollowATextPrefix) {
    // A null other means that no parent was given. In expected, an empty string means the two
    // paths are equal, while nullopt means that other is not a prefix.
    struct Case {
        const char* directory;
        std::optional<const char*> other;
        std::optional<std::string> expected;
    };
    // One separator after the prefix is dropped if present, so "/game/saves" and "/game/saves/"
    // both leave a result without a leading slash.
    const std::vector<Case> cases = {
        {"/game/saves/week1", "/game/saves", "week1"},
        {"/game/saves/week1/day2", "/game/saves/", "week1/day2"},
        {"/game/savesExtra", "/game/saves", "Extra"},  // a sibling whose name extends the other's
        {"/game/saves", "/game/saves", ""},
        {"/game", "/game/saves", std::nullopt},
        {"/other/saves", "/game", std::nullopt},
        {"/game/saves", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directory);
        const std::optional<fs::path> other = c.other ? std::optional<fs::path>(*c.other) : std::nullopt;
        EXPECT_EQ(DirectoryInfoExtensions::GetPathRelativeUnderDirectory(c.directory, other), c.expected);
    }
}

TEST(FileInfoExtensions, RelativePathsOfFilesFollowTheirFoldersPrefix) {
    EXPECT_EQ(FileInfoExtensions::GetPathRelativeUnderDirectory("/game/saves/a/b.txt", fs::path("/game/saves")), "a/b.txt");
    // The file version cuts in the same way, even in the middle of a folder name:
    // "/game/savesX/b.txt" leaves "X/b.txt".
    EXPECT_EQ(FileInfoExtensions::GetPathRelativeUnderDirectory("/game/savesX/b.txt", fs::path("/game/saves")), "X/b.txt");
    EXPECT_EQ(FileInfoExtensions::GetPathRelativeUnderDirectory("/game/b.txt", fs::path("/game/saves")), std::nullopt);
    EXPECT_EQ(FileInfoExtensions::GetPathRelativeUnderDirectory("/game/b.txt", std::nullopt), std::nullopt);
}

TEST(FileInfoExtensions, NamesLoseOnlyTheirLastExtension) {
    // This differs from std::filesystem's stem() in two cases: ".profile" is taken as extension
    // only and gives an empty name, and "notes." keeps its final dot.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"/x/photo.png", "photo"}, {"/x/archive.tar.gz", "archive.tar"}, {"/x/README", "README"},
        {"/x/.profile", ""},       {"/x/notes.", "notes."},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(FileInfoExtensions::GetNameWithoutExtension(path), expected) << path;
}

TEST(PathExtensions, PathStringsAreFullWithForwardSlashes) {
    // The step into a and back is resolved and the closing slash goes.
    EXPECT_EQ(DirectoryInfoExtensions::ToPathString("/game/a/../c/"), "/game/c");
    EXPECT_EQ(FileInfoExtensions::ToPathString("/game/dir\\file.txt"), "/game/dir/file.txt");
    // The result depends on the working directory, so only its being absolute can be checked.
    EXPECT_TRUE(fs::path(DirectoryInfoExtensions::ToPathString("relative")).is_absolute());
}

TEST(DirectoryInfoExtensions, FileReferencesStayInsideTheFolder) {
    Engine::LogCapture log;
    EXPECT_EQ(DirectoryInfoExtensions::GetFileInfo("/game/saves", ""), std::nullopt);
    EXPECT_EQ(DirectoryInfoExtensions::GetFileInfo("/game/saves", "slot1.sav"), fs::path("/game/saves/slot1.sav"));
    // A name that climbs out or is absolute gives nullopt, just as an empty one does.
    EXPECT_EQ(DirectoryInfoExtensions::GetFileInfo("/game/saves", "../escape"), std::nullopt);
    EXPECT_EQ(DirectoryInfoExtensions::GetFileInfo("/game/saves", "/etc/passwd"), std::nullopt);
}
