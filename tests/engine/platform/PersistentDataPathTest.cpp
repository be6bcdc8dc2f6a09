#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvironmentGuard {
public:
    EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            _saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : _saved) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

Application MakeApp() { return Application(std::make_unique<RecordingUrlOpener>()); }

// Values are relative to the test's temporary folder; none means unset.
struct PathCase {
    const char* name;
    std::optional<std::string> explicitPath, dataDir, xdg, home;
    std::string expected;  // relative to the temporary folder
    DataPathSource source;
};

class DataPathPrecedenceTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataPathPrecedenceTest, PicksTheFirstThatIsSet) {
    const PathCase& c = GetParam();
    const TestSupport::TempDir tmp;
    const EnvironmentGuard guard{Application::DataDirVariable, "XDG_DATA_HOME", "HOME"};
    const auto inTemp = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
        if (!v || v->empty()) return v;
        return (tmp / *v).string();
    };
    EnvironmentGuard::Set(Application::DataDirVariable, inTemp(c.dataDir));
    // A relative XDG_DATA_HOME is tested as written.
    EnvironmentGuard::Set("XDG_DATA_HOME", c.xdg && c.xdg->starts_with("relative") ? c.xdg : inTemp(c.xdg));
    EnvironmentGuard::Set("HOME", inTemp(c.home));

    LogCapture log;
    Application app(std::make_unique<RecordingUrlOpener>());
    if (c.explicitPath) app.SetPersistentDataPath(tmp / *c.explicitPath);
    const fs::path expected = tmp / c.expected;
    EXPECT_FALSE(fs::exists(expected)) << "nothing is created before first use";

    EXPECT_EQ(app.PersistentDataPath(), expected);
    EXPECT_EQ(app.PersistentDataPathSource(), c.source);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Application, DataPathPrecedenceTest,
    ::testing::Values(
        PathCase{"ExplicitFirst", "explicit/data", "env", "xdg", "home", "explicit/data", DataPathSource::Explicit},
        PathCase{"ThenTheVariable", std::nullopt, "env/nested", "xdg", "home", "env/nested", DataPathSource::Environment},
        PathCase{"ThenXdgDataHome", std::nullopt, std::nullopt, "xdg", "home", "xdg/korvo-football", DataPathSource::XdgDataHome},
        PathCase{"ThenHome", std::nullopt, std::nullopt, std::nullopt, "home", "home/.local/share/korvo-football",
                 DataPathSource::Home},
        PathCase{"EmptyValuesAreSkipped", std::nullopt, "", "", "home", "home/.local/share/korvo-football", DataPathSource::Home},
        PathCase{"RelativeXdgIsIgnored", std::nullopt, std::nullopt, "relative/xdg", "home",
                 "home/.local/share/korvo-football", DataPathSource::Home}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PersistentDataPath, AFolderThatCannotBeMadeIsLoggedAndTriedAgain) {
    const TestSupport::TempDir tmp;
    const fs::path blocker = tmp / "blocker";
    std::ofstream(blocker) << "a file where a folder should go";
    LogCapture log;
    auto app = MakeApp();
    app.SetPersistentDataPath(blocker / "data");

    EXPECT_EQ(app.PersistentDataPath(), blocker / "data");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, (blocker / "data").string()));

    fs::remove(blocker);
    EXPECT_EQ(app.PersistentDataPath(), blocker / "data");
    EXPECT_TRUE(fs::is_directory(blocker / "data"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "created on the retry";
}

TEST(PersistentDataPath, SettingAPathAfterUseMovesTheFolder) {
    const TestSupport::TempDir tmp;
    auto app = MakeApp();
    app.SetPersistentDataPath(tmp / "first");
    EXPECT_EQ(app.PersistentDataPath(), tmp / "first");
    app.SetPersistentDataPath(tmp / "second");
    EXPECT_EQ(app.PersistentDataPath(), tmp / "second");
    EXPECT_TRUE(fs::is_directory(tmp / "second"));
}

} // namespace
