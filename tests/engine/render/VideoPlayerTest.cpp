/*
 * Steps a scene in fixed frames and checks when a video player starts, advances, finishes, loops
 * and rewinds. The fixture records the player's two events as strings in one list, so tests can
 * check their order and number together. Play() only asks for a start; the events come from later
 * steps.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/VideoPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// A quarter is exact in binary, so sums of frames hit clip lengths such as 0.5 and 1.0 exactly.
constexpr double FRAME = 0.25;

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        player = scene.CreateObject("screen").AddComponent<VideoPlayer>();
        player->Started += [this](VideoPlayer&) { events.push_back("started"); };
        player->Finished += [this](VideoPlayer&) { events.push_back("finished"); };
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }

    LogCapture log;
    Scene scene;
    VideoPlayer* player = nullptr;
    std::vector<std::string> events;
};

} // namespace

TEST_F(VideoPlayerTest, StartsTheStepAfterPlayAndFinishesAtTheEnd) {
    player->Play();  // no clip: nothing
    EXPECT_FALSE(player->IsPlaying());
    player->SetClip({"Video/Intro", 1.0});
    player->Play();
    EXPECT_TRUE(events.empty());
    scene.Step(FRAME);
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    // The step that starts the clip adds no time, so three more give 3 x 0.25 = 0.75.
    Frames(3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 0.75);
    scene.Step(FRAME);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_FALSE(player->IsPlaying());
    // Further steps after the end must not report it again.
    Frames(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(VideoPlayerTest, LoopingFinishesEachTimeRoundAndStopRewinds) {
    player->SetClip({"Video/Loop", 0.5});
    player->isLooping = true;
    player->Play();
    // One step starts it and four advance it: 4 x 0.25 = 1 s, which is two rounds and two
    // finishes.
    Frames(5);  // start, then 1 s of a 0.5 s clip
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished", "finished"}));
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), 0);
    player->Play();
    scene.Step(FRAME);
    // The last event before this was a finish, so playing after a stop reports a new start.
    EXPECT_EQ(events.back(), "started");
}
