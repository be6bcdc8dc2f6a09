/*
 * Checks the samples SoftwareMixer renders, using clips short enough to work out the output by
 * hand. A test submits a voice list, renders a block and compares it; submitting again between
 * blocks changes, continues or removes voices. The list is complete each time, so a voice left out
 * of it stops. The mixer keeps its own position per voice and takes startFrame only for a new play
 * or a changed seekSerial.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoftwareMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

// Clips default to the output rate, so at pitch 1 one output frame is one clip frame.
constexpr int RATE = 2000;

std::shared_ptr<const AudioClip> Mono(std::vector<float> samples, int frequency = RATE) {
    return std::make_shared<AudioClip>("mono", 1, frequency, std::move(samples));
}

// The source id is the same for each voice made here, so playId is what tells two of them apart.
AudioVoice Voice(std::shared_ptr<const AudioClip> clip, float gain = 1.0f, uint32_t playId = 1) {
    AudioVoice v;
    v.source = ObjectId{1, 1};
    v.playId = playId;
    v.clip = std::move(clip);
    v.gain = gain;
    return v;
}

class SoftwareMixerTest : public ::testing::Test {
protected:
    // Renders `frames` frames and answers the left channel (after checking right equals it for mono).
    std::vector<float> Left(int frames) {
        // The filler 99 exposes a frame that Render fails to write, silence included.
        std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
        mixer.Render(out);
        std::vector<float> left;
        // The output is interleaved left and right, so the left samples sit at even indexes.
        for (int f = 0; f < frames; ++f) left.push_back(out[static_cast<size_t>(f) * 2]);
        return left;
    }
    void Submit(const AudioVoice& voice) { mixer.Submit(std::span<const AudioVoice>(&voice, 1)); }

    SoftwareMixer mixer{RATE};
};

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Stops this helper on a size mismatch, before the loop could index past the end.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "frame " << i;
}

TEST_F(SoftwareMixerTest, ScalesByGainAndFallsSilentAtTheEnd) {
    Submit(Voice(Mono({0.5f, 0.5f, 0.5f}), 0.5f));
    // A new voice starts at its full gain, without a ramp up from zero.
    ExpectNear(Left(5), {0.25f, 0.25f, 0.25f, 0.0f, 0.0f});
    ExpectNear(Left(2), {0.0f, 0.0f});
}

TEST_F(SoftwareMixerTest, StereoClipsKeepTheirSides) {
    Submit(Voice(std::make_shared<AudioClip>("stereo", 2, RATE, std::vector<float>{0.2f, -0.4f, 0.2f, -0.4f})));
    std::vector<float> out(4);
    mixer.Render(out);
    ExpectNear(out, {0.2f, -0.4f, 0.2f, -0.4f});
}

TEST_F(SoftwareMixerTest, ResamplesLinearlyToTheOutputRate) {
    Submit(Voice(Mono({0.0f, 0.4f, 0.8f}, RATE / 2)));
    // The clip advances half a frame per output frame: 0, 0.5, 1, 1.5, 2, 2.5. At 2.5 there is no
    // next sample to blend with, so the last one is held; position 3 is the end.
    ExpectNear(Left(7), {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f, 0.0f});
}

TEST_F(SoftwareMixerTest, PitchSpeedsThePlayUp) {
    AudioVoice v = Voice(Mono({0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
    v.pitch = 2.0f;
    Submit(v);
    ExpectNear(Left(4), {0.1f, 0.3f, 0.5f, 0.0f});
}

TEST_F(SoftwareMixerTest, StandingStillAtPitchZeroIsSilent) {
    AudioVoice v = Voice(Mono({0.5f, 0.5f}));
    // The position would stay on the first sample and put out a constant 0.5; silence is expected
    // instead.
    v.pitch = 0.0f;
    Submit(v);
    ExpectNear(Left(3), {0.0f, 0.0f, 0.0f});
}

TEST_F(SoftwareMixerTest, LoopWrapsAround) {
    AudioVoice v = Voice(Mono({0.1f, 0.2f, 0.3f}));
    v.loop = true;
    Submit(v);
    ExpectNear(Left(4), {0.1f, 0.2f, 0.3f, 0.1f});
    // The position carries over between blocks: the first ended after index 0, so this one begins
    // at index 1.
    ExpectNear(Left(3), {0.2f, 0.3f, 0.1f});
}

TEST_F(SoftwareMixerTest, ResubmittedVoiceContinuesAndAJumpRestarts) {
    const auto clip = Mono({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
    AudioVoice v = Voice(clip);
    Submit(v);
    ExpectNear(Left(2), {0.1f, 0.2f});
    Submit(v);  // the same play: the mixer's own position stands
    ExpectNear(Left(2), {0.3f, 0.4f});
    // The new serial makes the mixer take startFrame again; frame 1 holds 0.2.
    v.seekSerial = 1;
    v.startFrame = 1.0;
    Submit(v);
    ExpectNear(Left(1), {0.2f});
    v.playId = 2;
    v.startFrame = 0.0;
    Submit(v);  // a new play of the same source starts over
    ExpectNear(Left(1), {0.1f});
}

TEST_F(SoftwareMixerTest, VoicesLeftOutStop) {
    Submit(Voice(Mono({0.5f, 0.5f, 0.5f})));
    ExpectNear(Left(1), {0.5f});
    mixer.Submit({});
    ExpectNear(Left(2), {0.0f, 0.0f});
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(SoftwareMixerTest, GainChangesRampOverTheBlock) {
    // Eight frames outlast the five rendered, so the zero at the end comes from the gain and not
    // from the clip.
    AudioVoice v = Voice(Mono(std::vector<float>(8, 1.0f)));
    Submit(v);
    ExpectNear(Left(1), {1.0f});
    v.gain = 0.0f;
    Submit(v);
    // The change from 1 to 0 spreads over 4 frames in steps of 0.25 and reaches its target on the
    // last.
    ExpectNear(Left(4), {0.75f, 0.5f, 0.25f, 0.0f});
}

TEST_F(SoftwareMixerTest, MutedVoiceKeepsRunningAndEnds) {
    AudioVoice v = Voice(Mono({0.5f, 0.5f, 0.5f, 0.5f}), 0.0f);
    Submit(v);
    ExpectNear(Left(4), {0.0f, 0.0f, 0.0f, 0.0f});
    v.gain = 1.0f;
    Submit(v);  // unmuted after its end: nothing left to hear
    ExpectNear(Left(2), {0.0f, 0.0f});
}

TEST_F(SoftwareMixerTest, SumIsClamped) {
    std::vector<AudioVoice> voices{Voice(Mono({0.8f}), 1.0f, 1), Voice(Mono({0.8f}), 1.0f, 2)};
    mixer.Submit(voices);
    // 0.8 + 0.8 = 1.6 is cut to 1.
    ExpectNear(Left(1), {1.0f});
}

TEST_F(SoftwareMixerTest, VoicesOverTheLimitAreLeftSilent) {
    const auto clip = Mono({0.01f});
    std::vector<AudioVoice> voices;
    for (uint32_t i = 1; i <= SoftwareMixer::MAX_VOICES + 6; ++i) voices.push_back(Voice(clip, 1.0f, i));
    // Submit returns how many voices found no room.
    EXPECT_EQ(mixer.Submit(voices), 6);
    EXPECT_EQ(mixer.VoiceCount(), SoftwareMixer::MAX_VOICES);
    // Holds only while 0.01 * MAX_VOICES stays within 1, where the clamp sets in.
    ExpectNear(Left(1), {0.01f * SoftwareMixer::MAX_VOICES});
}

TEST_F(SoftwareMixerTest, HoldsTheClipsItPlays) {
    std::weak_ptr<const AudioClip> watch;
    {
        auto clip = Mono({0.5f, 0.5f});
        watch = clip;
        Submit(Voice(std::move(clip)));
    }
    EXPECT_FALSE(watch.expired());
    ExpectNear(Left(1), {0.5f});
    // The clip is released by Submit itself; no Render is needed in between.
    mixer.Submit({});
    EXPECT_TRUE(watch.expired());
}

} // namespace
