/*
 * Checks how a picture picker opens, answers through its Picked and Cancelled events, and closes
 * again, and how a picked file is loaded. The desktop picker is tested with small shell scripts in
 * place of a chooser program: a test writes a script, installs a picker that runs it as the
 * scene's service, and steps the scene until an answer arrives. Answers collects what the events
 * report. The scripted picker needs no process or scene and is driven by direct calls.
 */
#include "engine/platform/DesktopAlbumPicker.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/ScriptedAlbumPicker.h"

#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

// Whichever answer the picker gave, if any.
struct Answers {
    std::vector<std::string> picked;
    int cancelled = 0;
    // The handlers keep a pointer to this object, so it must stay in place for as long as the
    // picker can still answer.
    void Listen(IAlbumPicker& picker) {
        picker.Picked += [this](const std::string& path) { picked.push_back(path); };
        picker.Cancelled += [this] { ++cancelled; };
    }
    bool Any() const { return cancelled > 0 || !picked.empty(); }
};

class DesktopAlbumPickerTest : public ::testing::Test {
protected:
    // A stand-in chooser: a shell script run the way the real one would be.
    std::string Chooser(const std::string& name, const std::string& body) {
        const fs::path path = _dir / name;
        // The temporary stream closes at the end of this statement. The script must be complete
        // and closed before it is run, as Linux refuses to execute a file that is still open for
        // writing.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, fs::perms::owner_all);
        return path.string();
    }

    // As the scene's picker: it steps in the scene's frames, and a replaced one is let go.
    IAlbumPicker& Install(std::vector<std::string> programs) {
        // The scene takes ownership, so the returned reference is good only until the next Install
        // or SetService replaces the picker.
        auto picker = std::make_unique<DesktopAlbumPicker>(scene.GetScene(), std::move(programs));
        return scene->SetService<IAlbumPicker>(std::move(picker));
    }

    // The chooser is another process: frames must go on until it has answered, in real time.
    bool StepUntilAnswered(const Answers& seen) {
        // The limit turns a chooser that never answers into a failed test instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!seen.Any() && std::chrono::steady_clock::now() < deadline) {
            scene.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return seen.Any();
    }

    TestSupport::TestScene scene;
    TestSupport::TempDir _dir;
    Answers answers;
};

TEST_F(DesktopAlbumPickerTest, WithoutAChooserThePickIsCancelledAtTheNextFrame) {
    IAlbumPicker& picker = Install({"korvo-no-such-chooser", "korvo-no-such-chooser-either"});
    answers.Listen(picker);
    // Open succeeds even though neither program exists. The failure is reported later as a cancel,
    // so callers have a single path for "no picture".
    ASSERT_TRUE(picker.Open(_dir.Path()));
    EXPECT_TRUE(picker.IsOpen());
    EXPECT_FALSE(answers.Any()) << "never answered inside Open";
    scene.Step();
    EXPECT_EQ(answers.cancelled, 1);
    EXPECT_FALSE(picker.IsOpen());
}

TEST_F(DesktopAlbumPickerTest, ThePathTheChooserPrintsIsPicked) {
    // Prints the folder it was given plus a name: the folder arrives as one argument, spaces and all.
    const std::string chooser =
        Chooser("chooser", R"(for a; do case "$a" in --filename=*) echo "${a#--filename=}me.png";; esac; done)");
    // The first program is missing, so the pick also shows that the next one in the list is tried.
    IAlbumPicker& picker = Install({"korvo-no-such-chooser", chooser});
    answers.Listen(picker);
    const fs::path folder = _dir / "Korvo Plenz Tovarin";
    ASSERT_TRUE(picker.Open(folder));
    EXPECT_FALSE(picker.Open(folder)) << "one pick at a time";
    ASSERT_TRUE(StepUntilAnswered(answers));
    // The script adds "me.png" with no separator, so the match shows that the folder was passed
    // with a slash at its end, and that the newline printed by echo is not part of the path.
    EXPECT_EQ(answers.picked, std::vector<std::string>{(folder / "me.png").string()});
    EXPECT_EQ(answers.cancelled, 0);
    EXPECT_FALSE(picker.IsOpen());
}

TEST_F(DesktopAlbumPickerTest, AChooserClosedWithoutAPickCancels) {
    int n = 0;
    // Failure without output, success without output, and a path printed before a failure. The
    // last shows that the exit status outweighs the output.
    for (const std::string body : {"exit 1", "exit 0", "echo /tmp/x.png; exit 1"}) {
        Answers seen;
        IAlbumPicker& picker = Install({Chooser("closed" + std::to_string(++n), body)});
        seen.Listen(picker);
        ASSERT_TRUE(picker.Open(_dir.Path()));
        ASSERT_TRUE(StepUntilAnswered(seen)) << body;
        EXPECT_EQ(seen.cancelled, 1) << body;
        EXPECT_TRUE(seen.picked.empty()) << body;
    }
}

TEST_F(DesktopAlbumPickerTest, AChooserStillOpenIsEndedWithThePicker) {
    // The script creates this file after its trap is set, so once it exists the process is known
    // to be running and ignoring TERM. An ignored signal stays ignored across exec, so sleep
    // ignores it too.
    const fs::path started = _dir / "started";
    // It does not even close when asked to.
    IAlbumPicker& picker =
        Install({Chooser("stubborn", "trap '' TERM; touch '" + started.string() + "'; exec sleep 30")});
    answers.Listen(picker);
    ASSERT_TRUE(picker.Open(_dir.Path()));
    const auto begun = std::chrono::steady_clock::now();
    while (!fs::exists(started) && std::chrono::steady_clock::now() - begun < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    scene.Step();
    EXPECT_TRUE(picker.IsOpen());

    // Replacing the service destroys the desktop picker while its process is running. If that
    // waited for the process, it would take up to 30 seconds and miss the limit below.
    scene->SetService<IAlbumPicker>(std::make_unique<ScriptedAlbumPicker>());
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(10)) << "not waited out";
    EXPECT_FALSE(answers.Any());
}

TEST(ScriptedAlbumPicker, RecordsWhereItOpenedAndAnswersOnce) {
    ScriptedAlbumPicker picker;
    Answers answers;
    answers.Listen(picker);
    picker.Pick("/nowhere.png");
    EXPECT_FALSE(answers.Any()) << "closed pickers say nothing";

    ASSERT_TRUE(picker.Open("/pictures"));
    EXPECT_FALSE(picker.Open("/elsewhere"));
    picker.Pick("/pictures/a.png");
    // The pick has already closed the picker, so this cancel raises nothing.
    picker.Cancel();
    EXPECT_EQ(answers.picked, std::vector<std::string>{"/pictures/a.png"});
    EXPECT_EQ(answers.cancelled, 0);

    ASSERT_TRUE(picker.Open("/pictures"));
    picker.Cancel();
    EXPECT_EQ(answers.cancelled, 1);
    // The refused Open of "/elsewhere" leaves no entry.
    EXPECT_EQ(picker.OpenedAt(), (std::vector<fs::path>{"/pictures", "/pictures"}));
}

TEST(AlbumPicker, LoadsAPickedPictureOrNothing) {
    TestSupport::TempDir dir;
    LogCapture log;
    Texture2D picture(3, 2);
    // One marked pixel away from the origin shows that the contents survive the round trip, not
    // just the size.
    picture.SetPixel32(1, 1, {200, 0, 0, 255});
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    // Binary mode keeps the bytes as they are on platforms that translate line ends, and the
    // stream is closed before the file is loaded.
    std::ofstream(dir / "a.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                          static_cast<std::streamsize>(png.size()));
    std::ofstream(dir / "not.png") << "text";

    const std::optional<Texture2D> loaded = IAlbumPicker::LoadPicture(dir / "a.png");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->GetPixel32(1, 1).r, 200);
    // A file that is not a picture and a file that does not exist both give an empty result.
    EXPECT_FALSE(IAlbumPicker::LoadPicture(dir / "not.png").has_value());
    EXPECT_FALSE(IAlbumPicker::LoadPicture(dir / "missing.png").has_value());
}

} // namespace
