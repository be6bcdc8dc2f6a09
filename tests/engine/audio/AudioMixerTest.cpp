/*
 * Checks the mixer's parsing, parameter access, group lookup, gains and snapshot transitions,
 * mostly on one small mixer built from JSON text. Volumes are in decibels: a parameter's value
 * comes from the default, the snapshots or an explicit set, and a group's gain combines its own
 * volume with those of its parents. Transitions move on only when time is supplied, by calling
 * Advance directly or, in one test, by stepping a scene. A table of faulty documents then checks
 * that each is refused with an error naming the source and the fault.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerReader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;

namespace {

// The numbers are chosen so that each rule gives a distinct result. MusicVolume has no default and
// falls back to its group's -6, Menu sits two levels deep to test summing, and Loud leaves out
// MasterVolume to show that an omitted parameter goes to its default.
constexpr std::string_view MIXER_JSON = R"({
  "groups": [
    { "name": "Master" },
    { "name": "Music", "parent": "Master", "volume": -6 },
    { "name": "SFX", "parent": "Master" },
    { "name": "Menu", "parent": "Music", "volume": -3 }
  ],
  "parameters": [
    { "name": "MusicVolume", "group": "Music", "property": "volume" },
    { "name": "MasterVolume", "group": "Master", "property": "volume", "default": 0 }
  ],
  "snapshots": [
    { "name": "Default" },
    { "name": "Quiet", "values": { "MusicVolume": -26, "MasterVolume": -10 } },
    { "name": "Loud", "values": { "MusicVolume": 0 } }
  ]
})";

// Borrows the text without copying it, so the text must outlive the span.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Gives a null pointer on refusal and puts the reason in `error`.
std::shared_ptr<AudioMixer> Parse(std::string_view text, std::string& error) {
    return AudioMixer::FromJson(BytesOf(text), "TestMixer", "test.json", error);
}

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        mixer = Parse(MIXER_JSON, error);
        ASSERT_TRUE(mixer) << error;
    }
    // Starts from NaN, which equals no number, so a failed read cannot pass a later comparison by
    // accident.
    float Value(std::string_view name) const {
        float value = std::numeric_limits<float>::quiet_NaN();
        EXPECT_TRUE(mixer->GetFloat(name, value)) << name;
        return value;
    }
    // Keeps the order in which the mixer returns the groups, which the tests compare as well.
    std::vector<std::string> PathsMatching(std::string_view subPath) const {
        std::vector<std::string> paths;
        for (const auto& g : mixer->FindMatchingGroups(subPath)) paths.push_back(g->Path());
        return paths;
    }

    LogCapture log;
    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, ParametersStartFromTheFirstSnapshotAndDefaults) {
    EXPECT_FLOAT_EQ(Value("MusicVolume"), -6.0f);  // no default given: the group's volume
    EXPECT_FLOAT_EQ(Value("MasterVolume"), 0.0f);
    EXPECT_EQ(mixer->ParameterNames().size(), 2u);
}

TEST_F(AudioMixerTest, SetGetAndClear) {
    // For a refused name, `read` is 0 because that is what the local variable holds before
    // GetFloat is called.
    struct Case {
        const char* name;
        float set;
        bool accepted;
        float read;
    };
    // Values outside the range are clamped, not refused: -200 reads back as the minimum and 99 as
    // the maximum. Names are case-sensitive. The last accepted MusicVolume row leaves the maximum
    // in place, and the NaN check below relies on it.
    const std::vector<Case> cases{{"MusicVolume", -12.5f, true, -12.5f},
                                  {"MasterVolume", 3.0f, true, 3.0f},
                                  {"MusicVolume", -200.0f, true, AudioMixer::MIN_VOLUME_DB},
                                  {"MusicVolume", 99.0f, true, AudioMixer::MAX_VOLUME_DB},
                                  {"musicvolume", 1.0f, false, 0.0f},
                                  {"", 1.0f, false, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(mixer->SetFloat(c.name, c.set), c.accepted) << c.name;
        float read = 0.0f;
        EXPECT_EQ(mixer->GetFloat(c.name, read), c.accepted) << c.name;
        EXPECT_FLOAT_EQ(read, c.read) << c.name;
    }
    // NaN cannot be clamped to a range, so it is refused and the previous value stays.
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FLOAT_EQ(Value("MusicVolume"), AudioMixer::MAX_VOLUME_DB);
    // Clearing drops the set value and uncovers the one beneath, here the group's -6.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_FLOAT_EQ(Value("MusicVolume"), -6.0f);
    EXPECT_FALSE(mixer->ClearFloat("Nope"));
}

TEST_F(AudioMixerTest, FindsGroupsByWholePathSegments) {
    using Paths = std::vector<std::string>;
    // A match brings in the group and all groups below it, parent first.
    EXPECT_EQ(PathsMatching("Music"), (Paths{"Master/Music", "Master/Music/Menu"}));
    EXPECT_EQ(PathsMatching("Master/Music"), (Paths{"Master/Music", "Master/Music/Menu"}));
    EXPECT_EQ(PathsMatching("SFX"), (Paths{"Master/SFX"}));
    EXPECT_EQ(PathsMatching("Master").size(), 4u);
    EXPECT_EQ(PathsMatching("").size(), 4u);
    // Part of a segment does not match, and neither do two siblings written as if one were inside
    // the other.
    EXPECT_TRUE(PathsMatching("Mus").empty());
    EXPECT_TRUE(PathsMatching("Music/SFX").empty());

    // Lookup takes either a bare name or the full path from the root.
    EXPECT_EQ(mixer->FindGroup("Menu")->Path(), "Master/Music/Menu");
    EXPECT_EQ(mixer->FindGroup("Master/SFX")->Name(), "SFX");
    EXPECT_EQ(mixer->FindGroup("Menu")->Parent()->Name(), "Music");
    EXPECT_EQ(mixer->FindGroup("Nope"), nullptr);
    EXPECT_EQ(mixer->Master().Parent(), nullptr);
}

TEST_F(AudioMixerTest, GroupGainsFollowParametersAndParents) {
    const auto music = mixer->FindGroup("Music");
    const auto menu = mixer->FindGroup("Menu");
    const auto sfx = mixer->FindGroup("SFX");
    // Decibels become a linear factor by 10^(dB/20), and volumes along the parent chain add up.
    // Menu has -3 under Music's -6 under Master's 0, which gives -9.
    EXPECT_NEAR(music->Gain(), std::pow(10.0, -6.0 / 20), 1e-6);
    EXPECT_NEAR(menu->Gain(), std::pow(10.0, -9.0 / 20), 1e-6);
    // Lowering the root reaches every group below it: Menu goes from -9 to -15 and SFX from 0 to
    // -6.
    mixer->SetFloat("MasterVolume", -6.0f);
    EXPECT_NEAR(menu->Gain(), std::pow(10.0, -15.0 / 20), 1e-6);
    EXPECT_NEAR(sfx->Gain(), std::pow(10.0, -6.0 / 20), 1e-6);
    // At the minimum volume the gain is exactly zero, not the small positive number the formula
    // would give. The silence passes down to Menu but not across to SFX.
    mixer->SetFloat("MusicVolume", AudioMixer::MIN_VOLUME_DB);
    EXPECT_EQ(music->Gain(), 0.0f);
    EXPECT_EQ(menu->Gain(), 0.0f);
    EXPECT_GT(sfx->Gain(), 0.0f);
}

TEST_F(AudioMixerTest, GroupKeepsItsMixerAlive) {
    const auto group = mixer->FindGroup("Music");
    // The fixture's own pointer is gone, so the group must share ownership for the calls below to
    // be valid.
    mixer.reset();
    EXPECT_EQ(group->Mixer().Name(), "TestMixer");
    EXPECT_EQ(group->Mixer().FindGroup("SFX")->Path(), "Master/SFX");
}

TEST_F(AudioMixerTest, TransitionMovesLinearlyToTheSnapshot) {
    const auto quiet = mixer->FindSnapshot("Quiet");
    ASSERT_TRUE(quiet);
    EXPECT_EQ(mixer->FindSnapshot("Nope"), nullptr);
    ASSERT_TRUE(mixer->TransitionToSnapshot(*quiet, 1.0f));
    // Half of the one second has passed: MusicVolume is midway from -6 to -26, and MasterVolume
    // midway from 0 to -10. Music's gain then uses -16 plus -5, which is -21.
    mixer->Advance(0.5);
    EXPECT_TRUE(mixer->IsTransitioning());
    EXPECT_NEAR(Value("MusicVolume"), -16.0f, 1e-4);
    EXPECT_NEAR(Value("MasterVolume"), -5.0f, 1e-4);
    EXPECT_NEAR(mixer->FindGroup("Music")->Gain(), std::pow(10.0, -21.0 / 20), 1e-6);
    mixer->Advance(0.5);
    EXPECT_FALSE(mixer->IsTransitioning());
    EXPECT_FLOAT_EQ(Value("MusicVolume"), -26.0f);
    EXPECT_FLOAT_EQ(Value("MasterVolume"), -10.0f);
}

TEST_F(AudioMixerTest, TransitionStartsFromWhereTheLastOneStood) {
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Quiet"), 1.0f);
    mixer->Advance(0.5);  // MusicVolume -16
    // The new transition starts from the current -16 and -5, not from Quiet's targets. After one
    // of its two seconds, MusicVolume is halfway to 0 at -8. MasterVolume is halfway to its
    // default 0 at -2.5, since Loud does not list it.
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Loud"), 2.0f);
    mixer->Advance(1.0);
    EXPECT_NEAR(Value("MusicVolume"), -8.0f, 1e-4);
    EXPECT_NEAR(Value("MasterVolume"), -2.5f, 1e-4);
}

TEST_F(AudioMixerTest, ZeroTimeAppliesAtOnce) {
    // No Advance call follows, so the values must change inside this call.
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Quiet"), 0.0f);
    EXPECT_FALSE(mixer->IsTransitioning());
    EXPECT_FLOAT_EQ(Value("MusicVolume"), -26.0f);
}

// A set value hides the transition without stopping it. After clearing at half time the parameter
// shows -16, where the blend has got to, not the -6 it started from.
TEST_F(AudioMixerTest, SetValueOverridesSnapshotsUntilCleared) {
    mixer->SetFloat("MusicVolume", -1.0f);
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Quiet"), 1.0f);
    mixer->Advance(0.5);
    EXPECT_FLOAT_EQ(Value("MusicVolume"), -1.0f);
    mixer->ClearFloat("MusicVolume");
    EXPECT_NEAR(Value("MusicVolume"), -16.0f, 1e-4);
}

TEST_F(AudioMixerTest, BlendsSnapshotsByWeight) {
    const std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots{mixer->FindSnapshot("Quiet"),
                                                                      mixer->FindSnapshot("Loud")};
    // Weights are divided by their sum, giving 1/4 and 3/4. MusicVolume aims at -26/4 + 0 = -6.5,
    // and MasterVolume at -10/4 + 0 = -2.5.
    const std::vector<float> weights{1.0f, 3.0f};
    ASSERT_TRUE(mixer->TransitionToSnapshots(snapshots, weights, 2.0f));
    mixer->Advance(1.0);
    EXPECT_NEAR(Value("MusicVolume"), (-6.0f + -6.5f) / 2, 1e-4);  // halfway from -6 to -26/4
    mixer->Advance(1.0);
    EXPECT_NEAR(Value("MusicVolume"), -6.5f, 1e-4);
    EXPECT_NEAR(Value("MasterVolume"), -2.5f, 1e-4);
}

TEST_F(AudioMixerTest, RefusesBadBlends) {
    std::string error;
    // Built from the same text, so its snapshots have the same names. Only belonging to another
    // mixer can make them unacceptable.
    const auto other = Parse(MIXER_JSON, error);
    using Snapshots = std::vector<std::shared_ptr<AudioMixerSnapshot>>;
    const auto quiet = mixer->FindSnapshot("Quiet");
    struct Case {
        const char* name;
        Snapshots snapshots;
        std::vector<float> weights;
    };
    // The negative case has weights 2 and -1, whose sum is still positive, so it is refused only
    // if each weight is checked by itself.
    const std::vector<Case> cases{
        {"NoSnapshots", {}, {}},
        {"MoreWeights", {quiet}, {1.0f, 1.0f}},
        {"NegativeWeight", {quiet, mixer->FindSnapshot("Loud")}, {2.0f, -1.0f}},
        {"ZeroWeights", {quiet}, {0.0f}},
        {"NaNWeight", {quiet}, {std::numeric_limits<float>::quiet_NaN()}},
        {"MissingSnapshot", {nullptr}, {1.0f}},
        {"OtherMixer", {other->FindSnapshot("Quiet")}, {1.0f}},
    };
    for (const auto& c : cases) {
        // Empties the log so that the warning must come from this case and not from the one
        // before.
        log.Clear();
        EXPECT_FALSE(mixer->TransitionToSnapshots(c.snapshots, c.weights, 1.0f)) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "snapshot blend refused")) << c.name;
    }
    EXPECT_FALSE(mixer->TransitionToSnapshot(*other->FindSnapshot("Quiet"), 1.0f));
    // The refusals must leave no trace: no transition is running and the value is still the
    // initial one.
    EXPECT_FALSE(mixer->IsTransitioning());
    EXPECT_FLOAT_EQ(Value("MusicVolume"), -6.0f);
}

TEST_F(AudioMixerTest, TimedTransitionRunsWithTheActiveScene) {
    Scene scene;  // fixed 1/60 s; the transition is handed to its audio service
    scene.GetTime().setTimeScale(0.0f);  // real time drives the mixer
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Quiet"), 1.0f);
    // Thirty frames of 1/60 s make half a second, so MusicVolume is midway at -16. The tolerance
    // is wider than in the direct tests because many small steps are added up.
    scene.RunFrames(30);
    EXPECT_NEAR(Value("MusicVolume"), -16.0f, 1e-3);
    scene.RunFrames(30);
    EXPECT_FLOAT_EQ(Value("MusicVolume"), -26.0f);
    EXPECT_FALSE(mixer->IsTransitioning());
}

// ---- the file format ----

struct FormatCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    const char* json;
    const char* why;  // a fragment of the error
};

class MixerFormatRefused : public ::testing::TestWithParam<FormatCase> {};

TEST_P(MixerFormatRefused, NamesTheFileAndTheFault) {
    std::string error;
    EXPECT_FALSE(Parse(GetParam().json, error));
    // The error has to carry the source name that Parse hands over, so a faulty asset can be
    // traced to its file.
    EXPECT_NE(error.find("test.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

// Counts the root as one of `count`, so the loop starts at 1 and adds count - 1 children named G1,
// G2 and so on.
std::string ManyGroups(size_t count) {
    std::string json = R"({"groups":[{"name":"Master"})";
    for (size_t i = 1; i < count; ++i) json += R"(,{"name":"G)" + std::to_string(i) + R"(","parent":"Master"})";
    return json + "]}";
}
// FormatCase stores only a pointer to this text, so the string must live as long as the tests and
// stay unchanged. It holds one group more than the limit.
const std::string TOO_MANY_GROUPS = ManyGroups(AudioMixerReader::MAX_GROUPS + 1);

// Each row pairs a faulty document with a fragment of the expected error, so the rest of the
// wording may change freely. In the overflow row, 1e999 fills bytes 12 to 16, and the error names
// the last of them. In ParentLater the parent does exist, but after its child, which shows that
// groups must be listed parents first.
INSTANTIATE_TEST_SUITE_P(
    Audio, MixerFormatRefused,
    ::testing::Values(
        FormatCase{"NotJson", "{", "not JSON"},
        FormatCase{"NumberTooLargeForADouble", "{\"groups\": 1e999}", "not JSON (line 1, column 16 (byte 16): number overflow"},
        FormatCase{"NotAnObject", "[]", "must be an object"},
        FormatCase{"UnknownMember", R"({"groups":[{"name":"Master"}],"extra":1})", "unknown member \"extra\""},
        FormatCase{"NoGroups", R"({"parameters":[]})", "\"groups\" is missing"},
        FormatCase{"RootNotMaster", R"({"groups":[{"name":"Main"}]})", "the first group must be the root"},
        FormatCase{"SecondRoot", R"({"groups":[{"name":"Master"},{"name":"Other"}]})", "needs a parent"},
        FormatCase{"ParentLater",
                   R"({"groups":[{"name":"Master"},{"name":"A","parent":"B"},{"name":"B","parent":"Master"}]})",
                   "no earlier group named \"B\""},
        FormatCase{"DuplicateGroup",
                   R"({"groups":[{"name":"Master"},{"name":"A","parent":"Master"},{"name":"A","parent":"Master"}]})",
                   "\"A\" is defined twice"},
        FormatCase{"SlashInName", R"({"groups":[{"name":"Master"},{"name":"A/B","parent":"Master"}]})",
                   "without '/'"},
        FormatCase{"GroupWithoutName", R"({"groups":[{"volume":0}]})", "\"name\" must be a string"},
        FormatCase{"UnknownGroupMember", R"({"groups":[{"name":"Master","gain":1}]})", "unknown member \"gain\""},
        FormatCase{"VolumeTooLoud", R"({"groups":[{"name":"Master","volume":30}]})", "outside -80..20"},
        FormatCase{"VolumeNotANumber", R"({"groups":[{"name":"Master","volume":"loud"}]})", "must be a number"},
        FormatCase{"TooManyGroups", TOO_MANY_GROUPS.c_str(), "at most 64"},
        FormatCase{"UnknownProperty",
                   R"({"groups":[{"name":"Master"}],"parameters":[{"name":"P","group":"Master","property":"pitch"}]})",
                   "unknown property \"pitch\""},
        FormatCase{"ParameterOnUnknownGroup",
                   R"({"groups":[{"name":"Master"}],"parameters":[{"name":"P","group":"Music","property":"volume"}]})",
                   "no group named \"Music\""},
        FormatCase{"TwoParametersOneProperty",
                   R"({"groups":[{"name":"Master"}],"parameters":[{"name":"P","group":"Master","property":"volume"},
                      {"name":"Q","group":"Master","property":"volume"}]})",
                   "another parameter drives"},
        FormatCase{"SnapshotOfUnknownParameter",
                   R"({"groups":[{"name":"Master"}],"snapshots":[{"name":"S","values":{"P":0}}]})",
                   "no parameter named \"P\""},
        FormatCase{"SnapshotValueOutOfRange",
                   R"({"groups":[{"name":"Master"}],"parameters":[{"name":"P","group":"Master","property":"volume"}],
                      "snapshots":[{"name":"S","values":{"P":-81}}]})",
                   "outside -80..20"},
        FormatCase{"UnknownStartSnapshot",
                   R"({"groups":[{"name":"Master"}],"snapshots":[{"name":"S"}],"startSnapshot":"T"})",
                   "no snapshot named \"T\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The named start snapshot wins over the first one listed, so P begins at -20 and not at its
// default. Moving to A, which gives no value for P, brings back the default -3.
TEST(AudioMixerFormat, StartSnapshotSetsTheInitialValues) {
    const std::string_view json = R"({"groups":[{"name":"Master"}],
        "parameters":[{"name":"P","group":"Master","property":"volume","default":-3}],
        "snapshots":[{"name":"A"},{"name":"B","values":{"P":-20}}],"startSnapshot":"B"})";
    std::string error;
    const auto mixer = Parse(json, error);
    ASSERT_TRUE(mixer) << error;
    float value = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("P", value));
    EXPECT_FLOAT_EQ(value, -20.0f);
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("A"), 0.0f);
    mixer->GetFloat("P", value);
    EXPECT_FLOAT_EQ(value, -3.0f);
}

} // namespace
