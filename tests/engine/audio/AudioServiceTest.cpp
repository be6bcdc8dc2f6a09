/*
 * Checks what AudioService hands to its backend when the scene steps. The fixture installs a
 * backend that copies the last submitted voice list, starts sources through a helper, steps the
 * scene and then reads gain, position and membership from that copy. Changes to volume, mute,
 * pause or the mixer reach the list with the next Step, so a step must come between a change and
 * its check.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr int RATE = 44100;
// One step covers 44100 / 60 = 735 clip frames. Voice positions are counted at the clip's rate,
// not at the 48000 the backend reports.
constexpr double FRAMES_PER_STEP = RATE / 60.0;

// Keeps what the service handed over on the last frame.
class RecordingBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "recording"; }
    int OutputFrequency() const override { return 48000; }
    void Submit(std::span<const AudioVoice> voices) override {
        ++submits;
        last.assign(voices.begin(), voices.end());
    }
    // The pointer leads into last, which the next Submit overwrites, so use it before stepping the
    // scene again.
    const AudioVoice* Find(const AudioSource& source) const {
        for (const auto& v : last)
            if (v.source == source.Id()) return &v;
        return nullptr;
    }

    int submits = 0;
    std::vector<AudioVoice> last;
};

// -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5, which gives the Music group its expected
// gain.
constexpr std::string_view MIXER_JSON = R"({
  "groups": [ { "name": "Master" }, { "name": "Music", "parent": "Master" }, { "name": "SFX", "parent": "Master" } ],
  "parameters": [ { "name": "MusicVolume", "group": "Music", "property": "volume", "default": -6.0206 } ],
  "snapshots": [ { "name": "Default" }, { "name": "Off", "values": { "MusicVolume": -80 } } ]
})";

class AudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto recording = std::make_unique<RecordingBackend>();
        // Take the raw pointer before ownership moves to the service; it is good only as long as
        // the service keeps this backend.
        backend = recording.get();
        audio.SetBackend(std::move(recording));
        std::string error;
        mixer = AudioMixer::FromJson({reinterpret_cast<const uint8_t*>(MIXER_JSON.data()), MIXER_JSON.size()}, "Mixer",
                                     "mixer.json", error);
        ASSERT_TRUE(mixer) << error;
    }
    AudioSource& Playing(const char* name, double seconds, const char* group = nullptr) {
        auto& source = *scene.CreateObject(name).AddComponent<AudioSource>();
        source.SetClip(AudioClip::Silent(name, 1, RATE, std::llround(seconds * RATE)));
        if (group) source.SetOutputGroup(mixer->FindGroup(group));
        source.Play();
        return source;
    }

    LogCapture log;
    Scene scene;
    // Bound to the scene's own service, so scene has to be declared first.
    AudioService& audio = scene.Service<AudioService>();
    RecordingBackend* backend = nullptr;
    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioServiceTest, NullBackendIsTheDefault) {
    Scene other;
    EXPECT_EQ(other.Service<AudioService>().Backend().Name(), "null");
    audio.SetBackend(nullptr);
    EXPECT_EQ(audio.Backend().Name(), "null");
}

TEST_F(AudioServiceTest, VoicesCarryVolumeGroupGainAndMute) {
    auto& music = Playing("music", 2.0, "Music");
    auto& click = Playing("click", 2.0, "SFX");
    auto& direct = Playing("direct", 2.0);
    music.SetVolume(0.5f);
    click.SetMute(true);
    scene.Step();
    ASSERT_EQ(backend->last.size(), 3u);
    EXPECT_EQ(backend->last[0].source, music.Id());  // in order of play
    // Source volume 0.5 times group gain 0.5.
    EXPECT_NEAR(backend->Find(music)->gain, 0.25f, 1e-4);
    // A muted source stays in the list at gain 0 instead of dropping out.
    EXPECT_EQ(backend->Find(click)->gain, 0.0f);
    EXPECT_EQ(backend->Find(direct)->gain, 1.0f);

    mixer->SetFloat("MusicVolume", AudioMixer::MIN_VOLUME_DB);
    scene.Step();
    EXPECT_EQ(backend->Find(music)->gain, 0.0f);
}

TEST_F(AudioServiceTest, VoicesCarryThePositionBeforeTheFrame) {
    auto& source = Playing("s", 1.0);
    source.SetPitch(0.5f);
    source.SetLoop(true);
    scene.Step();
    const AudioVoice* first = backend->Find(source);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->startFrame, 0.0);
    EXPECT_EQ(first->pitch, 0.5f);
    EXPECT_TRUE(first->loop);
    EXPECT_EQ(first->clip, source.Clip());
    EXPECT_EQ(first->playId, source.PlayId());
    scene.Step();
    // One step at pitch 0.5 moves 735 * 0.5 = 367.5 frames; the fraction is kept.
    EXPECT_NEAR(backend->Find(source)->startFrame, FRAMES_PER_STEP / 2, 1e-6);
}

TEST_F(AudioServiceTest, StoppedPausedAndDestroyedSourcesLeaveTheVoiceList) {
    auto& stopped = Playing("stopped", 2.0);
    auto& paused = Playing("paused", 2.0);
    auto& destroyed = Playing("destroyed", 2.0);
    // 1/60 s is 735 frames, used up by the first step.
    auto& ending = Playing("ending", 1.0 / 60);
    auto& staying = Playing("staying", 2.0);
    scene.Step();
    EXPECT_EQ(backend->last.size(), 5u);  // the ending one still sounds its last frame
    stopped.Stop();
    paused.Pause();
    // Read the id now: the component is gone after the next step, and the reference with it.
    const ObjectId destroyedId = destroyed.Id();
    scene.Destroy(destroyed.GetSceneObject());
    scene.Step();
    ASSERT_EQ(backend->last.size(), 2u);  // destroyed at the end of the frame: one last voice
    EXPECT_EQ(backend->last[0].source, destroyedId);
    scene.Step();
    ASSERT_EQ(backend->last.size(), 1u);
    EXPECT_EQ(backend->last[0].source, staying.Id());
    EXPECT_EQ(audio.PlayingCount(), 1);
    (void)ending;
}

TEST_F(AudioServiceTest, TracksTheMixersOfPlayingGroups) {
    auto& music = Playing("music", 10.0, "Music");
    EXPECT_EQ(audio.TrackedMixerCount(), 1);
    Playing("other", 10.0, "SFX");
    // Counted by mixer, not by group: Music and SFX belong to the same one.
    EXPECT_EQ(audio.TrackedMixerCount(), 1);
    mixer->TransitionToSnapshot(*mixer->FindSnapshot("Off"), 0.5f);
    // 31 / 60 = 0.517 s, one step past the 0.5 s transition.
    scene.RunFrames(31);
    EXPECT_FALSE(mixer->IsTransitioning());
    EXPECT_EQ(backend->Find(music)->gain, 0.0f);

    // Shows whether the service still owns the mixer once the sources and the fixture have let go.
    const std::weak_ptr<AudioMixer> watch = mixer;
    music.SetOutputGroup(nullptr);
    scene.Destroy(scene.Find("other"));
    // The destroyed source still has a voice in this step, so a further step is needed before its
    // mixer can be dropped.
    scene.Step();
    mixer.reset();
    scene.Step();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(audio.TrackedMixerCount(), 0);
}

} // namespace
