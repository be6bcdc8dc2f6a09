// A first start of the game, headless, up to its menus: every picture and sound it asks for on the
// way is there. Screens still being built may be missing as templates; those lines are not counted.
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

TEST(AppResources, AFirstStartFindsEveryPictureAndSoundItAsksFor) {
    const TestSupport::TempDir tmp;
    const fs::path data = tmp / "data";
    fs::create_directory(data);
    fs::permissions(data, fs::perms::owner_all);
    const fs::path log = tmp / "log.txt";
    const std::string command = std::string("'") + KORVO_APP_PATH + "' --headless --frames 300 --data-dir '" +
                                data.string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream in(log);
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

} // namespace
