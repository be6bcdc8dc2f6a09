/*
 * Loads audio clips and mixers through the resource store, as callers would, instead of calling
 * the parsers directly. Two tests read the mixer asset under the store's initial root. The others
 * write files to a temporary folder and point the store there before loading. Together they cover
 * lookup by path without an extension, sharing of loaded assets, registration of the loaders on
 * demand, and the empty result with a logged error for malformed files.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ResourceStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class AudioResourcesTest : public ::testing::Test {
protected:
    // Creates the parent folders first, because opening a file stream does not make them. The
    // stream is a temporary, so the file is flushed and closed before the store reads it.
    void Write(const std::filesystem::path& relative, const std::vector<uint8_t>& bytes) {
        const auto file = temp / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    LogCapture log;
    Scene scene;
    // Bound to the scene's own store, so `scene` has to be declared before it.
    ResourceStore& store = scene.Service<ResourceStore>();
    TestSupport::TempDir temp;
};

TEST_F(AudioResourcesTest, TheGameMixerLoads) {
    const auto mixer = store.Load<AudioMixer>("Audio/AudioMixer");
    // Shows the last logged message when the load fails. The check for an empty log is needed
    // because back() must not be called on an empty list.
    ASSERT_TRUE(mixer) << (log.Entries().empty() ? "" : log.Entries().back().message);
    EXPECT_EQ(mixer->Name(), "AudioMixer");
    for (const char* group : {"Music", "SFX", "VO"}) {
        const auto matches = mixer->FindMatchingGroups(group);
        ASSERT_FALSE(matches.empty()) << group;
        // Compares addresses, so the first match must sit directly under this mixer's root.
        EXPECT_EQ(matches.front()->Parent(), &mixer->Master()) << group;
    }
    for (const char* parameter : {"MasterVolume", "MusicVolume", "SFXVolume", "VOVolume"}) {
        // Starts from a value other than the expected 0, so a failed read is not taken for a
        // correct one.
        float value = -1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
        EXPECT_FLOAT_EQ(value, 0.0f) << parameter;
    }
    const auto paused = mixer->FindSnapshot("Paused");
    ASSERT_TRUE(paused);
    ASSERT_TRUE(mixer->FindSnapshot("Default"));
    mixer->TransitionToSnapshot(*paused, 0.0f);
    EXPECT_LT(mixer->FindGroup("Music")->Gain(), 1.0f);
    EXPECT_EQ(mixer->FindGroup("SFX")->Gain(), 1.0f);  // interface sounds stay audible when paused
    // Compares pointers: a second load must return the same object, which here is already in its
    // paused state.
    EXPECT_EQ(store.Load<AudioMixer>("Audio/AudioMixer"), mixer);  // one shared asset
}

// The audio module registers its loaders the first time the store is asked for one of its types,
// with no audio service in the scene.
TEST_F(AudioResourcesTest, TheStoreLearnsTheAudioTypesOnFirstAsk) {
    // Has to come before the first Load, which is what triggers the registration.
    EXPECT_FALSE(store.HasLoader<AudioClip>());
    EXPECT_FALSE(store.HasLoader<AudioMixer>());
    EXPECT_TRUE(store.Load<AudioMixer>("Audio/AudioMixer"));
    // Asking for a mixer registers the clip loader as well, so the types arrive together.
    EXPECT_TRUE(store.HasLoader<AudioClip>());
    EXPECT_FALSE(scene.FindService<AudioService>());
}

TEST_F(AudioResourcesTest, ClipsLoadFromWavByPath) {
    // One channel with 11025 samples at 22050 per second lasts 0.5 s, the length expected after
    // the round trip through the file.
    const AudioClip written("x", 1, 22050, std::vector<float>(11025, 0.5f));
    Write("Audio/SFX/UI_Click.wav", WavCodec::EncodePcm16(written));
    store.SetRoot(temp.Path());
    const auto clip = store.Load<AudioClip>("Audio/SFX/UI_Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "UI_Click");
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
}

TEST_F(AudioResourcesTest, MalformedAssetsAreNoneAndLogged) {
    // Only the first eight bytes of a WAV file: the tag and a size, with no format or samples
    // after them.
    Write("Audio/Broken.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0});
    // Valid JSON, so the failure comes from the mixer's own rule that groups are required.
    Write("Audio/BrokenMixer.json", {'{', '}'});
    store.SetRoot(temp.Path());
    EXPECT_FALSE(store.Load<AudioClip>("Audio/Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.wav"));
    EXPECT_FALSE(store.Load<AudioMixer>("Audio/BrokenMixer"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"groups\" is missing"));
}

} // namespace
