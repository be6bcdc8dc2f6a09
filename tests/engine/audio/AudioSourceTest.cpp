/*
 * Checks the playback clock of AudioSource and the handles that Play returns. The scene advances
 * 1/60 s per Step, so the tests count steps until a source stops and compare that with the clip's
 * length, pitch and seeks. A handle stands for one play rather than for the source: once the
 * source is stopped, replayed or destroyed, the old handle reads as stopped and its Stop does
 * nothing. State setters such as Stop, Pause and SetClip act at once, while the position moves
 * only with the steps.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayHandle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr int RATE = 44100;
// Bounds the wait for a stop; at 60 steps a second it covers about 16.7 s.
constexpr int FRAME_CAP = 1000;

// Rounds to whole frames, so 1/60 s at 44100 gives exactly 735 and 0.51 s gives 22491.
std::shared_ptr<AudioClip> ClipOf(double seconds, int frequency = RATE, const char* name = "clip") {
    return AudioClip::Silent(name, 1, frequency, std::llround(seconds * frequency));
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource& MakeSource(const char* name = "speaker") {
        return *scene.CreateObject(name).AddComponent<AudioSource>();
    }
    // Frames stepped until the source stops; FRAME_CAP + 1 when it never does.
    int FramesUntilStopped(const AudioSource& source) {
        // Counting starts at 1 because the step in which the source stops is included.
        for (int frame = 1; frame <= FRAME_CAP; ++frame) {
            scene.Step();
            if (!source.IsPlaying()) return frame;
        }
        return FRAME_CAP + 1;
    }

    // Declared before scene so that it is built first and still captures while the scene is torn
    // down.
    LogCapture log;
    Scene scene;  // fixed 1/60 s
};

struct TimingCase {
    // Becomes part of the gtest name, so it must be unique and made of letters and digits.
    const char* name;
    double clipSeconds;
    int clipFrequency;
    float pitch;
    float timeScale;
    bool mute;
    int frames;  // frames at 60 fps until IsPlaying() reads false
};

class SourceTiming : public AudioSourceTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SourceTiming, StopsWhenTheClipRunsOut) {
    const auto& c = GetParam();
    auto& source = MakeSource();
    source.SetClip(ClipOf(c.clipSeconds, c.clipFrequency));
    source.SetPitch(c.pitch);
    source.SetMute(c.mute);
    // Playback follows unscaled time: the rows with scale 0 and scale 2 both still expect 30
    // steps.
    scene.GetTime().setTimeScale(c.timeScale);
    ASSERT_TRUE(source.Play());
    EXPECT_EQ(FramesUntilStopped(source), c.frames);
    // Running out rewinds to the start, just as Stop does.
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Audio, SourceTiming,
    ::testing::Values(TimingCase{"HalfSecond", 0.5, RATE, 1.0f, 1.0f, false, 30},
                      TimingCase{"HalfSecondAt22050", 0.5, 22050, 1.0f, 1.0f, false, 30},
                      TimingCase{"OneFrameLong", 1.0 / 60, RATE, 1.0f, 1.0f, false, 1},
                      TimingCase{"JustOverHalfSecond", 0.51, RATE, 1.0f, 1.0f, false, 31},
                      TimingCase{"DoublePitch", 0.5, RATE, 2.0f, 1.0f, false, 15},
                      TimingCase{"HalfPitch", 0.5, RATE, 0.5f, 1.0f, false, 60},
                      TimingCase{"TimeScaleZero", 0.5, RATE, 1.0f, 0.0f, false, 30},
                      TimingCase{"TimeScaleDouble", 0.5, RATE, 1.0f, 2.0f, false, 30},
                      TimingCase{"Muted", 0.5, RATE, 1.0f, 1.0f, true, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, LoopedClipKeepsPlayingAndWraps) {
    auto& source = MakeSource();
    source.SetClip(ClipOf(0.5));
    source.SetLoop(true);
    source.Play();
    scene.RunFrames(100);
    EXPECT_TRUE(source.IsPlaying());
    // 100 steps are 1.667 s: three whole loops of 0.5 s and 0.167 s into the fourth.
    EXPECT_NEAR(source.PlaybackTime(), std::fmod(100.0 / 60, 0.5), 1e-4);
}

TEST_F(AudioSourceTest, StopEndsAtOnceAndRewinds) {
    auto& source = MakeSource();
    source.SetClip(ClipOf(0.5));
    source.Play();
    scene.RunFrames(10);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.0f);
    // Further steps must not move a stopped source.
    scene.RunFrames(5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.0f);
}

TEST_F(AudioSourceTest, MuteKeepsTheClockRunning) {
    auto& source = MakeSource();
    source.SetClip(ClipOf(0.5));
    source.Play();
    scene.RunFrames(10);
    source.SetMute(true);
    scene.RunFrames(10);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 20.0 / 60, 1e-4);
    // 20 of the 30 steps are spent, 10 of them muted, so 10 remain.
    EXPECT_EQ(FramesUntilStopped(source), 10);
}

TEST_F(AudioSourceTest, PauseHoldsThePosition) {
    auto& source = MakeSource();
    source.SetClip(ClipOf(0.5));
    const AudioPlayHandle handle = source.Play();
    scene.RunFrames(10);
    source.Pause();
    scene.RunFrames(20);
    EXPECT_FALSE(source.IsPlaying());
    // The handle reads as not playing during the pause, yet the play has not ended: the same
    // handle comes back to life after UnPause.
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_NEAR(source.PlaybackTime(), 10.0 / 60, 1e-4);
    source.UnPause();
    EXPECT_TRUE(handle.IsPlaying());
    // The 20 paused steps cost nothing: 30 - 10 = 20 are left.
    EXPECT_EQ(FramesUntilStopped(source), 20);
}

TEST_F(AudioSourceTest, SeekingMovesTheEnd) {
    auto& source = MakeSource();
    source.SetClip(ClipOf(0.5));
    source.Play();
    source.SetPlaybackTime(0.25f);
    // From 0.25 s a 0.5 s clip has 0.25 s left, which is 15 steps.
    EXPECT_EQ(FramesUntilStopped(source), 15);
    // The source has stopped by now, and the position can still be set.
    source.SetPlaybackTime(5.0f);  // clamped to the length
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.5f);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsThePlay) {
    auto& source = MakeSource();
    source.SetClip(ClipOf(0.5));
    source.Play();
    source.SetClip(ClipOf(0.5, RATE, "other"));
    EXPECT_FALSE(source.IsPlaying());
}

// One input goes to both setters. Volume is held to 0..1 and pitch to 0..MAX_PITCH, so 2.0 gives
// volume 1 but pitch 2.
struct LevelCase {
    float in;
    float volume;
    float pitch;
};

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
    const std::vector<LevelCase> cases{{-1.0f, 0.0f, 0.0f}, {0.25f, 0.25f, 0.25f}, {2.0f, 1.0f, 2.0f},
                                       {7.0f, 1.0f, AudioSource::MAX_PITCH}};
    auto& source = MakeSource();
    for (const auto& c : cases) {
        source.SetVolume(c.in);
        source.SetPitch(c.in);
        EXPECT_FLOAT_EQ(source.Volume(), c.volume) << c.in;
        EXPECT_FLOAT_EQ(source.Pitch(), c.pitch) << c.in;
    }
    // Comparisons with NaN are false, so a plain range check can let it through. The last case
    // left the volume at 1, and it must still read 1 afterwards.
    source.SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "volume that is not a number"));
}

TEST_F(AudioSourceTest, PlaysWhenEnabledOnlyWhenAsked) {
    auto& plain = MakeSource("plain");
    auto& eager = MakeSource("eager");
    for (AudioSource* s : {&plain, &eager}) {
        s->SetClip(ClipOf(0.5));
        // Disabled first, so that the later SetEnabled(true) is a real change and can trigger the
        // play.
        s->SetEnabled(false);
    }
    eager.SetPlayOnEnable(true);
    EXPECT_FALSE(plain.PlayOnEnable());
    plain.SetEnabled(true);
    eager.SetEnabled(true);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(eager.IsPlaying());
    // Deactivating the owning object ends the play too, not only disabling the component.
    eager.GetSceneObject().SetActive(false);
    EXPECT_FALSE(eager.IsPlaying());
}

TEST_F(AudioSourceTest, RefusesToPlayWithoutClipOrWhileDisabled) {
    auto& source = MakeSource();
    // Play reports a refusal through its result: the handle converts to false, and a warning says
    // why.
    EXPECT_FALSE(source.Play());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Play without a clip"));
    source.SetClip(ClipOf(0.5));
    source.SetEnabled(false);
    EXPECT_FALSE(source.Play());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot play while inactive or disabled"));
}

// ---- handles ----

TEST_F(AudioSourceTest, HandleOfAReplayedSourceReadsStopped) {
    auto& source = MakeSource();
    source.SetClip(ClipOf(0.5, RATE, "first"));
    const AudioPlayHandle first = source.Play();
    EXPECT_TRUE(first.IsPlaying());
    source.Stop();
    source.SetClip(ClipOf(2.0, RATE, "second"));
    const AudioPlayHandle second = source.Play();

    EXPECT_FALSE(first.IsPlaying());
    // A stale handle does not give out its source, although the source exists and is playing
    // again.
    EXPECT_EQ(first.Source(), nullptr);
    first.Stop();  // must leave the newer play alone
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(second.Source(), &source);
    second.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, HandleOutlivesItsSource) {
    auto& source = MakeSource();
    source.SetClip(ClipOf(0.5));
    const AudioPlayHandle handle = source.Play();
    scene.Destroy(source.GetSceneObject());
    // Destruction takes effect within this step; source must not be touched after it, but the
    // handle may be.
    scene.Step();
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_FALSE(handle);
    handle.Stop();
    // A default-constructed handle reads as stopped, like one whose play is over.
    EXPECT_FALSE(AudioPlayHandle().IsPlaying());
}

// A channel-like pool: each request takes the first source that is not playing.
TEST_F(AudioSourceTest, PooledSourceReusedForAnotherSoundLeavesOldHandlesStopped) {
    std::vector<AudioSource*> pool{&MakeSource("p0"), &MakeSource("p1")};
    auto play = [&](std::shared_ptr<AudioClip> clip) {
        for (AudioSource* s : pool) {
            if (s->IsPlaying()) continue;
            // Moving out of clip inside the loop is fine because the function returns right after
            // it.
            s->SetClip(std::move(clip));
            return s->Play();
        }
        // With no free source the caller gets an empty handle, which tests as false.
        return AudioPlayHandle();
    };
    const AudioPlayHandle shortSound = play(ClipOf(0.1, RATE, "click"));
    const AudioPlayHandle music = play(ClipOf(10.0, RATE, "music"));
    EXPECT_FALSE(play(ClipOf(0.1, RATE, "dropped")));  // both busy

    // The 0.1 s click needs 6 steps; the 10 s music needs 600 and keeps pool[1] busy.
    scene.RunFrames(10);  // the click has ended
    EXPECT_FALSE(shortSound.IsPlaying());
    const AudioPlayHandle cheer = play(ClipOf(1.0, RATE, "cheer"));
    EXPECT_EQ(cheer.Source(), pool[0]);
    EXPECT_TRUE(pool[0]->IsPlaying());
    EXPECT_FALSE(shortSound.IsPlaying());  // the same source plays, but not that sound
    // Stop through the old handle must not cut off the cheer now playing on the same source.
    shortSound.Stop();
    EXPECT_TRUE(cheer.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

} // namespace
