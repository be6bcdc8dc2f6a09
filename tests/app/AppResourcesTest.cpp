// A first start of the game, headless, up to its menus: every picture and sound it asks for on the
// way is there. Screens still being built may be missing as templates; those lines are not counted.
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the game headless for 300 frames on `data`; answers the path of its output.
fs::path RunGame(const TestSupport::TempDir& tmp, const fs::path& data) {
    const fs::path log = tmp / "log.txt";
    const std::string command = std::string("'") + KORVO_APP_PATH + "' --headless --frames 300 --data-dir '" +
                                data.string() + "' > '" + log.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return log;
}

fs::path DataFolder(const TestSupport::TempDir& tmp) {
    const fs::path data = tmp / "data";
    fs::create_directory(data);
    fs::permissions(data, fs::perms::owner_all);
    return data;
}

TEST(AppResources, AFirstStartFindsEveryPictureAndSoundItAsksFor) {
    const TestSupport::TempDir tmp;
    std::ifstream in(RunGame(tmp, DataFolder(tmp)));
    std::string line;
    std::vector<std::string> missing;
    bool reachedMenus = false;
    while (std::getline(in, line)) {
        if (line.find("mode: MenuMode") != std::string::npos) reachedMenus = true;
        if (line.find("Resource not found") == std::string::npos) continue;
        for (const char* type : {"(Sprite)", "(Texture2D)", "(AudioClip)", "(AudioMixer)"})
            if (line.find(type) != std::string::npos) missing.push_back(line);
    }
    EXPECT_TRUE(reachedMenus) << "the run did not end in the menus";
    std::ostringstream all;
    for (const std::string& m : missing) all << m << "\n";
    EXPECT_TRUE(missing.empty()) << all.str();
}

// A player past the first run lands on the home screen, and every screen, picture and sound on the
// way is there (animations of the games are not asked for by the menus' templates).
TEST(AppResources, ALaterStartShowsTheHomeScreenWithNothingMissing) {
    const TestSupport::TempDir tmp;
    const fs::path data = DataFolder(tmp);
    {
        Engine::SqlitePrefsStore store(data / "preferences.db3");
        for (const char* flag : {"__cftux", "__cftuxNew", "FTUXTutorial"}) store.SetInt(flag, 1);
        ASSERT_TRUE(store.Save());
    }
    std::ifstream in(RunGame(tmp, data));
    std::string line;
    std::vector<std::string> missing;
    bool home = false;
    while (std::getline(in, line)) {
        if (line.find("menu state: Default") != std::string::npos) home = true;
        const bool animation = line.find("(AnimationClip)") != std::string::npos;
        if ((line.find("Resource not found") != std::string::npos && !animation) || line.find("is missing") != std::string::npos)
            missing.push_back(line);
    }
    EXPECT_TRUE(home) << "the run did not end on the home screen";
    std::ostringstream all;
    for (const std::string& m : missing) all << m << "\n";
    EXPECT_TRUE(missing.empty()) << all.str();
}

} // namespace
