/*
 * Checks WavCodec and the limits of AudioClip. The input files are assembled byte by byte with the
 * WavBytes helpers, so decoding is tested apart from the encoder, and single header fields can be
 * made wrong. One table lists files that must decode to given samples, another lists damaged files
 * with a piece of the error each must produce. The closing tests cover the sample limit, an encode
 * and decode round trip, and the formats the clip constructor refuses.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "tests/engine/audio/WavBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace WavBytes;

namespace {

struct DecodeCase {
    const char* name;
    Bytes file;
    int channels;
    int frequency;
    std::vector<float> samples;
};

class WavDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(WavDecode, ReadsSamplesAsFloats) {
    const auto& c = GetParam();
    std::string error;
    const auto decoded = WavCodec::Decode(c.file, error);
    // Stops here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->channels, c.channels);
    EXPECT_EQ(decoded->frequency, c.frequency);
    // The sizes must agree before the loop indexes both vectors.
    ASSERT_EQ(decoded->samples.size(), c.samples.size());
    for (size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(decoded->samples[i], c.samples[i], 1e-6) << "sample " << i;
}

// The fields left out keep their defaults of -1, for which FmtBody works out a matching block
// align and byte rate: 16 bits in stereo at 44100 give 4 and 176400.
Format Pcm(uint16_t bits, uint16_t channels = 1, uint32_t rate = 8000) { return {1, channels, rate, bits}; }
Format Flt(uint16_t bits, uint16_t channels = 1) { return {3, channels, 8000, bits}; }
// The outer code is 0xFFFE, and subFormat carries the real encoding: 1 for PCM, 3 for float.
Format Extensible(uint16_t subFormat, uint16_t bits, uint16_t channels) {
    return {0xFFFE, channels, 22050, bits, -1, -1, subFormat};
}

// Integer samples are divided by half their range. 8-bit data is unsigned around 128, so 255 gives
// 127 / 128 and 64 gives -0.5; wider data is signed and little-endian, so the 24-bit bytes 00 00
// 40 are 4194304 / 8388608 = 0.5. FF FF FF is -1 there and would come out near 2 without sign
// extension. The chunk rows show that order is free and unknown chunks are skipped.
INSTANTIATE_TEST_SUITE_P(
    Audio, WavDecode,
    ::testing::Values(
        DecodeCase{"Pcm8Mono", Wav(Pcm(8), {0, 128, 255, 64}), 1, 8000, {-1.0f, 0.0f, 127 / 128.0f, -0.5f}},
        DecodeCase{"Pcm16Stereo", Wav(Pcm(16, 2, 44100), Int16({-32768, 16384, 0, -8192})), 2, 44100,
                   {-1.0f, 0.5f, 0.0f, -0.25f}},
        DecodeCase{"Pcm24Mono", Wav(Pcm(24), {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF}), 1, 8000,
                   {-1.0f, 0.5f, -1 / 8388608.0f}},
        DecodeCase{"Pcm32Mono", Wav(Pcm(32), {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40}), 1, 8000, {-1.0f, 0.5f}},
        DecodeCase{"Float32Stereo", Wav(Flt(32, 2), Float32({0.25f, -0.75f})), 2, 8000, {0.25f, -0.75f}},
        DecodeCase{"Float64Mono", Wav(Flt(64), Float64({0.125, -1.0})), 1, 8000, {0.125f, -1.0f}},
        DecodeCase{"ExtensiblePcm16", Wav(Extensible(1, 16, 2), Int16({16384, -16384})), 2, 22050, {0.5f, -0.5f}},
        DecodeCase{"ExtensibleFloat", Wav(Extensible(3, 32, 1), Float32({0.5f})), 1, 22050, {0.5f}},
        // An odd data chunk is padded, and the chunk after the pad is still found.
        DecodeCase{"OddDataThenListChunk",
                   Riff({Chunk("fmt ", FmtBody(Pcm(8))), Chunk("data", {255, 0, 128}), Chunk("LIST", {1, 2, 3, 4})}), 1,
                   8000, {127 / 128.0f, -1.0f, 0.0f}},
        DecodeCase{"DataBeforeFmtAndUnknownChunks",
                   Riff({Chunk("junk", {9, 9, 9}), Chunk("data", Int16({8192})), Chunk("fmt ", FmtBody(Pcm(16)))}), 1,
                   8000, {0.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    Bytes file;
    const char* why;  // a fragment of the error
};

class WavRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WavRefused, SaysWhy) {
    const auto& c = GetParam();
    std::string error;
    EXPECT_FALSE(WavCodec::Decode(c.file, error));
    // Matches a fragment only, so the rest of the message may be reworded freely.
    EXPECT_NE(error.find(c.why), std::string::npos) << "error was: " << error;
}

// Overwrites bytes in a copy and leaves the length alone; at plus the length of with must stay
// inside the file. Offset 0 is the RIFF tag and 8 the WAVE tag.
Bytes Tampered(Bytes file, size_t at, std::string_view with) {
    std::copy(with.begin(), with.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

// Cuts the tail but not the size fields, which then claim more than the file holds. drop must not
// exceed the file size.
Bytes Truncated(Bytes file, size_t drop) {
    file.resize(file.size() - drop);
    return file;
}

// Two bytes, a whole 16-bit mono frame, so rows using it fail for the field they damage and not
// for the data.
const Bytes ONE_SAMPLE = Int16({1000});

// Rows keep the other fields valid so that the intended check is the one that fires.
// WrongBlockAlign says 2 where two 16-bit channels need 4, and its byte rate is derived from that
// 2. NoChannels sets the align by hand because the computed one would be 0. PartialFrame has 6
// bytes for frames of 4. In ExtensibleUnknownGuid the fmt body starts at 12 + 8 = 20, and 26 bytes
// into it, right after the sub-format code, the fixed GUID tail begins.
INSTANTIATE_TEST_SUITE_P(
    Audio, WavRefused,
    ::testing::Values(
        RefusedCase{"Empty", {}, "too short"},
        RefusedCase{"NotRiff", Tampered(Wav(Pcm(16), ONE_SAMPLE), 0, "RIFX"), "not a RIFF WAVE"},
        RefusedCase{"NotWave", Tampered(Wav(Pcm(16), ONE_SAMPLE), 8, "AVI "), "not a RIFF WAVE"},
        RefusedCase{"FileShorterThanRiffSays", Truncated(Wav(Pcm(16), Int16({1, 2, 3})), 4), "truncated"},
        RefusedCase{"AbsurdRiffSize", Riff({Chunk("fmt ", FmtBody(Pcm(16))), Chunk("data", ONE_SAMPLE)}, 0xFFFFFFF0),
                    "truncated"},
        RefusedCase{"AbsurdDataSize",
                    Riff({Chunk("fmt ", FmtBody(Pcm(16))), Chunk("data", ONE_SAMPLE, 0xFFFFFFF0)}), "truncated"},
        RefusedCase{"NoFmt", Riff({Chunk("data", ONE_SAMPLE)}), "no fmt chunk"},
        RefusedCase{"NoData", Riff({Chunk("fmt ", FmtBody(Pcm(16)))}), "no data chunk"},
        RefusedCase{"TwoDataChunks",
                    Riff({Chunk("fmt ", FmtBody(Pcm(16))), Chunk("data", ONE_SAMPLE), Chunk("data", ONE_SAMPLE)}),
                    "second data"},
        RefusedCase{"ShortFmt", Riff({Chunk("fmt ", Bytes(14, 0)), Chunk("data", ONE_SAMPLE)}), "fmt chunk of 14"},
        RefusedCase{"Adpcm", Wav({2, 1, 8000, 4, -1, 1}, {0, 0}), "unsupported encoding"},
        RefusedCase{"Pcm12Bits", Wav(Pcm(12), ONE_SAMPLE), "unsupported encoding"},
        RefusedCase{"Float16Bits", Wav(Flt(16), ONE_SAMPLE), "unsupported encoding"},
        RefusedCase{"ExtensibleUnknownGuid",
                    Tampered(Wav(Extensible(1, 16, 1), ONE_SAMPLE), 20 + 26, "XX"), "unknown sub-format"},
        RefusedCase{"ExtensibleAdpcm", Wav(Extensible(2, 16, 1), ONE_SAMPLE), "unsupported encoding"},
        RefusedCase{"NoChannels", Wav({1, 0, 8000, 16, -1, 2}, ONE_SAMPLE), "0 channels"},
        RefusedCase{"SixChannels", Wav(Pcm(16, 6), Int16({1, 2, 3, 4, 5, 6})), "6 channels"},
        RefusedCase{"RateZero", Wav(Pcm(16, 1, 0), ONE_SAMPLE), "sample rate of 0"},
        RefusedCase{"RateAbsurd", Wav(Pcm(16, 1, 100'000'000), ONE_SAMPLE), "sample rate of 100000000"},
        RefusedCase{"WrongBlockAlign", Wav({1, 2, 8000, 16, -1, 2}, Int16({1, 2})), "inconsistent header"},
        RefusedCase{"WrongByteRate", Wav({1, 1, 8000, 16, 1234, -1}, ONE_SAMPLE), "inconsistent header"},
        RefusedCase{"PartialFrame", Wav(Pcm(16, 2), Int16({1, 2, 3})), "whole frames"},
        RefusedCase{"NoSamples", Wav(Pcm(16), {}), "no samples"},
        RefusedCase{"NotANumber", Wav(Flt(32), Float32({0.0f, std::numeric_limits<float>::quiet_NaN()})),
                    "sample 1 is not a finite number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavCodec, RefusesClipsOverTheSampleLimitBeforeDecoding) {
    // At 8 bits mono a sample is one byte, so the data size is also the sample count, two over the
    // limit. The header is otherwise consistent, which leaves the limit as the reason to refuse.
    const Bytes file = Wav(Pcm(8), Bytes(static_cast<size_t>(MAX_AUDIO_CLIP_SAMPLES) + 2, 128));
    std::string error;
    EXPECT_FALSE(WavCodec::Decode(file, error));
    EXPECT_NE(error.find("over the limit"), std::string::npos) << error;
}

TEST(WavCodec, EncodedPcm16DecodesToTheSameClip) {
    const AudioClip clip("tone", 2, 22050, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f});
    std::string error;
    const auto back = AudioClip::FromWav(WavCodec::EncodePcm16(clip), "back", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Channels(), 2);
    EXPECT_EQ(back->Frequency(), 22050);
    ASSERT_EQ(back->FrameCount(), 3);
    // One 16-bit step of tolerance is needed: the largest positive value decodes to 32767 / 32768,
    // so 1.0 cannot come back exactly.
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(back->Samples()[i], clip.Samples()[i], 1.0 / 32767) << i;
}

TEST(AudioClip, LengthComesFromFramesAndRate) {
    const auto clip = AudioClip::Silent("half", 2, 44100, 22050);
    EXPECT_EQ(clip->Name(), "half");
    EXPECT_EQ(clip->FrameCount(), 22050);
    // Samples are counted over both channels, 22050 * 2, while the length uses frames alone: 22050
    // / 44100 = 0.5 s.
    EXPECT_EQ(clip->Samples().size(), 44100u);
    EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 0.5);
}

// The constructor throws where the decoder returns an error text. Three samples fit three
// channels, so that row fails for the channel count; with two channels the same three samples do
// not fill whole frames. The last row is a single sample over the limit.
TEST(AudioClip, RefusesFormatsOutsideTheLimits) {
    EXPECT_THROW(AudioClip("c", 0, 44100, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("c", 3, 44100, {0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(AudioClip("c", 1, 10, {0}), std::invalid_argument);
    EXPECT_THROW(AudioClip("c", 2, 44100, {0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(AudioClip::Silent("c", 1, 44100, MAX_AUDIO_CLIP_SAMPLES + 1), std::invalid_argument);
}

} // namespace
