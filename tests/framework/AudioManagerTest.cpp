/*
 * Drives an AudioManager against a mixer and a resource store that live in a test scene. The
 * fixture writes silent WAV files and a mixer description into a temporary folder and points the
 * store at it, so clips load by path as game resources do. A test initializes the manager, which
 * builds one pool of players per channel and applies the stored mute flags, then acts through the
 * manager. Results are read from the players, the preferences, the log and the store's count of
 * files read.
 */
#include "framework/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Errors.h"
#include "framework/PrefsManager.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

// Paths are relative to the resource root and have no extension; WriteClip adds ".wav" on disk.
constexpr const char* CLICK = "Audio/SFX/UI_Click";
constexpr const char* COIN = "Audio/SFX/Coin";
constexpr const char* THEME = "Audio/Music/Theme";
// No file is ever written for this path, so loading it fails.
constexpr const char* MISSING = "Audio/SFX/Missing";

// The three child groups match the channels that Initialize makes, and "Crowd" is left out so that
// tests can use it as an unknown channel. SFXVolume drives the volume of the SFX group, so a
// snapshot's effect can be read from that group: -20 for "Quiet", and the default of 0 for
// "Default", which lists no values.
constexpr const char* MIXER_JSON = R"({
  "groups": [
    { "name": "Master" },
    { "name": "Music", "parent": "Master" },
    { "name": "SFX", "parent": "Master" },
    { "name": "VO", "parent": "Master" }
  ],
  "parameters": [
    { "name": "SFXVolume", "group": "SFX", "property": "volume", "default": 0 }
  ],
  "snapshots": [
    { "name": "Default", "values": {} },
    { "name": "Quiet", "values": { "SFXVolume": -20 } }
  ]
})";

// A scene whose resources are a few one-second clips and a small mixer in a temporary folder.
class AudioManagerTest : public ::testing::Test {
protected:
    // The order matters: loading the mixer on the last line needs the file on disk, the loaders
    // registered and the root set. If the load fails, mixer stays null, which the first test
    // checks.
    AudioManagerTest() {
        for (const char* path : {CLICK, COIN, THEME}) WriteClip(path, 1.0);
        Write("Audio/TestMixer.json", MIXER_JSON);
        scene->Service<Engine::AudioService>();  // registers the audio loaders
        scene->Service<Engine::ResourceStore>().SetRoot(resources.Path());
        mixer = scene->Service<Engine::ResourceStore>().Load<Engine::AudioMixer>("Audio/TestMixer");
    }

    // Binary mode keeps the bytes of a WAV file from being changed by newline translation. The
    // stream is a temporary, so the file is closed and complete when the statement ends.
    void Write(const std::filesystem::path& relative, const std::string& text) {
        const auto file = resources / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The length is seconds times the rate of 8000, so 1.0 gives 8000 samples. The name "clip"
    // does not survive the trip through the file: the clip loaded from Theme.wav is called
    // "Theme".
    void WriteClip(const std::string& path, double seconds) {
        const auto clip = Engine::AudioClip::Silent("clip", 1, 8000, std::llround(seconds * 8000));
        const auto bytes = Engine::WavCodec::EncodePcm16(*clip);
        Write(path + ".wav", std::string(bytes.begin(), bytes.end()));
    }

    // The listed paths are loaded and cached during initialization. With the default empty list a
    // test starts with an empty cache.
    void Initialize(std::vector<std::string> persistent = {}) { audio.Initialize(prefs, mixer, persistent); }

    // Returns a reference to the pool's own vector, so use it only while the channel exists. For
    // an unknown channel it records a failure and returns the static empty vector, which lets
    // loops in the callers run zero times instead of reading through null.
    const std::vector<Engine::Ref<Engine::AudioSource>>& Players(const char* channel) {
        const AudioGroupSourcePool* pool = audio.FindChannel(channel);
        EXPECT_NE(pool, nullptr) << channel;
        static const std::vector<Engine::Ref<Engine::AudioSource>> none;
        return pool ? pool->audioSources : none;
    }

    int Playing(const char* channel) {
        int playing = 0;
        for (const auto& player : Players(channel)) playing += player->IsPlaying() ? 1 : 0;
        return playing;
    }

    // Members are built in this order and destroyed in reverse. The scene has to come before prefs
    // and audio, which are constructed from it, and it outlives both; the folder outlives them
    // all.
    TestSupport::TempDir resources;
    TestSupport::TestScene scene;
    // The same object is handed to the manager, so tests can read group volumes from it directly.
    std::shared_ptr<Engine::AudioMixer> mixer;
    PrefsManager prefs{scene.GetScene()};
    AudioManager audio{scene.GetScene()};
};

} // namespace

TEST_F(AudioManagerTest, InitializeMakesTheThreeChannelsOnTheirGroups) {
    ASSERT_TRUE(mixer);
    Initialize();
    struct Channel {
        const char* name;
        size_t players;
    };
    // Music gets four players and the two effect channels eight each; the tests that fill a
    // channel rely on these numbers.
    for (const Channel channel : {Channel{"Music", 4}, Channel{"SFX", 8}, Channel{"VO", 8}}) {
        const AudioGroupSourcePool* pool = audio.FindChannel(channel.name);
        ASSERT_NE(pool, nullptr) << channel.name;
        ASSERT_TRUE(pool->container);
        EXPECT_EQ(pool->container->Name(), std::string(channel.name) + "_AudioSourcePool");
        EXPECT_EQ(pool->group->Name(), channel.name);
        ASSERT_EQ(pool->audioSources.size(), channel.players) << channel.name;
        for (size_t i = 0; i < channel.players; ++i) {
            const Engine::AudioSource* player = pool->audioSources[i].Get();
            ASSERT_NE(player, nullptr);
            // Players are numbered from zero, so the eight of SFX run from "SFX_AudioElement_0" to
            // "SFX_AudioElement_7".
            EXPECT_EQ(player->Name(), std::string(channel.name) + "_AudioElement_" + std::to_string(i));
            EXPECT_EQ(player->GetTransform().Parent(), &pool->container->GetTransform());
            EXPECT_EQ(player->OutputGroup(), pool->group);
            EXPECT_FALSE(player->PlayOnEnable());
            EXPECT_FALSE(player->IsPlaying());
        }
    }
    EXPECT_EQ(audio.Mixer(), mixer);
    EXPECT_FALSE(audio.CreateAudioSourcePool("SFX", 2));    // exists already
    EXPECT_FALSE(audio.CreateAudioSourcePool("Crowd", 2));  // no such group
    EXPECT_EQ(audio.FindChannel("Crowd"), nullptr);
}

// The player count has to equal what Initialize makes for the channel, because the test fills
// exactly that many before expecting a refusal.
struct FullChannelCase {
    const char* channel;
    int players;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as the struct. A
// failure then shows "Music x4" rather than raw bytes.
void PrintTo(const FullChannelCase& c, std::ostream* out) { *out << c.channel << " x" << c.players; }

class AudioManagerFullChannel : public AudioManagerTest, public ::testing::WithParamInterface<FullChannelCase> {};

TEST_P(AudioManagerFullChannel, PlaysNothingOnceEveryPlayerIsBusyAndLoadsNothingThen) {
    Initialize();
    const auto [channel, players] = GetParam();
    // A set shows a player handed out twice: eight plays give eight entries only if each play got
    // a different player.
    std::set<const Engine::AudioSource*> used;
    for (int i = 0; i < players; ++i) {
        const auto player = audio.Play(COIN, channel);
        ASSERT_TRUE(player) << i;
        used.insert(player.Get());
    }
    EXPECT_EQ(static_cast<int>(used.size()), players);
    EXPECT_EQ(Playing(channel), players);

    EXPECT_FALSE(audio.Play(COIN, channel));
    // A full channel answers before anything is loaded: the missing path is never looked up.
    EXPECT_FALSE(audio.Play(MISSING, channel));
    EXPECT_FALSE(scene.Log().Contains("Missing"));
    EXPECT_EQ(audio.GetFreeChannelPlayer(channel), nullptr);

    scene.Step(70);  // the one-second clips end
    EXPECT_EQ(Playing(channel), 0);
    EXPECT_TRUE(audio.Play(COIN, channel));
}

// The generator uses the channel as the test name's suffix. GoogleTest accepts letters, digits and
// underscores there, so a new channel name must keep to those.
INSTANTIATE_TEST_SUITE_P(Channels, AudioManagerFullChannel,
                         ::testing::Values(FullChannelCase{"Music", 4}, FullChannelCase{"SFX", 8}),
                         [](const auto& info) { return std::string(info.param.channel); });

TEST_F(AudioManagerTest, PlayByResourcePathSetsTheClipLoopAndClampedVolume) {
    Initialize();
    struct Case {
        float volume;
        bool loop;
        float expected;
    };
    // Volumes are clamped to the range 0 to 1: 1.5 becomes 1.0 and -2.0 becomes 0.0. Nothing stops
    // the earlier sounds, so the three cases take three of the four Music players.
    for (const Case c : {Case{0.5f, false, 0.5f}, Case{1.5f, true, 1.0f}, Case{-2.0f, false, 0.0f}}) {
        const auto player = audio.Play(THEME, "Music", c.loop, c.volume);
        ASSERT_TRUE(player) << c.volume;
        EXPECT_TRUE(player->IsPlaying());
        ASSERT_TRUE(player->Clip());
        EXPECT_EQ(player->Clip()->Name(), "Theme");
        EXPECT_EQ(player->Loop(), c.loop);
        EXPECT_FLOAT_EQ(player->Volume(), c.expected);
        EXPECT_EQ(player->OutputGroup()->Name(), "Music");
    }
    EXPECT_FALSE(audio.IsCached(THEME));  // a played path is not cached
    // A volume that is not a number is refused instead of clamped. The clip exists and SFX is
    // idle, so the volume is the one reason for getting no player.
    EXPECT_FALSE(audio.Play(COIN, "SFX", false, std::nanf("")));
}

// While a game keeps what it plays, letting go of unused resources leaves its sounds loaded: the
// next play of one reads no file. Once it stops keeping them, they go like any unused asset.
TEST_F(AudioManagerTest, KeptPlayedClipsOutliveAnUnloadOfUnusedResources) {
    Initialize();
    Engine::ResourceStore& store = scene->Service<Engine::ResourceStore>();
    // Stopping is not enough, because a player still holds its clip afterwards. Clearing the clip
    // removes that hold, so whether UnloadUnused drops the clip depends on what the manager keeps.
    const auto forgetPlayers = [this] {
        for (const auto& player : Players("SFX")) {
            player->Stop();
            player->SetClip(nullptr);
        }
    };
    audio.SetKeepPlayedClips(true);
    ASSERT_TRUE(audio.Play(COIN, "SFX"));
    // Taken after the first play, so the initial read of the clip is already counted and any
    // increase means another one.
    const int read = store.FilesRead();
    forgetPlayers();
    store.UnloadUnused();
    ASSERT_TRUE(audio.Play(COIN, "SFX"));
    EXPECT_EQ(store.FilesRead(), read) << "the kept clip came from memory";
    EXPECT_FALSE(audio.IsCached(COIN)) << "kept is not cached: the sound still plays on the channel asked for";

    // Turning the setting off also lets go of clips kept so far. The players have to be cleared
    // again, since the second play gave one of them the clip.
    audio.SetKeepPlayedClips(false);
    forgetPlayers();
    store.UnloadUnused();
    ASSERT_TRUE(audio.Play(COIN, "SFX"));
    EXPECT_EQ(store.FilesRead(), read + 1) << "let go of, it is read again";
}

// Both ways to fail are tried, an unknown clip on a good channel and a good clip on an unknown
// channel. Neither may leave a clip behind on an SFX player.
TEST_F(AudioManagerTest, PlayOfANameThatIsNeitherCachedNorAResourceLeavesThePlayersUntouched) {
    Initialize();
    EXPECT_FALSE(audio.Play(MISSING, "SFX"));
    EXPECT_FALSE(audio.Play(COIN, "Crowd"));  // no such channel
    for (const auto& player : Players("SFX")) {
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_FALSE(player->Clip());
    }
}

TEST_F(AudioManagerTest, ACachedClipPlaysOnTheChannelItWasCachedFor) {
    Initialize();
    const auto clip = Engine::AudioClip::Silent("Jingle", 1, 8000, 8000);
    audio.CacheAudioClip("jingle", clip, "SFX");
    // The channel stored with the cache entry wins over the argument, so this plays on SFX
    // although Music is asked for.
    const auto player = audio.Play("jingle", "Music");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Clip(), clip);
    EXPECT_EQ(player->GetTransform().Parent(), &audio.FindChannel("SFX")->container->GetTransform());
    EXPECT_EQ(Playing("Music"), 0);

    // A cached name on a full channel is dropped, even though the given channel has room.
    for (int i = 1; i < 8; ++i) ASSERT_TRUE(audio.Play("jingle"));
    // The first play plus the seven in the loop use up all eight SFX players, so this ninth one
    // finds none free.
    EXPECT_FALSE(audio.Play("jingle", "Music"));
}

TEST_F(AudioManagerTest, MutingAChannelMutesItsPlayersAndStoresTheFlag) {
    Initialize();
    // Initialize writes the mute flags and so leaves the preferences dirty. Saving clears that,
    // and the later dirty check then speaks for MuteChannel alone.
    prefs.Save();
    ASSERT_FALSE(prefs.IsDirty());

    audio.MuteChannel("SFX", true);
    for (const auto& player : Players("SFX")) EXPECT_TRUE(player->Mute());
    for (const auto& player : Players("Music")) EXPECT_FALSE(player->Mute());
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(scene.Prefs().GetInt("SFX.muted", -1), 1);
    EXPECT_TRUE(prefs.IsDirty());
    // With no channel given, the sound goes to SFX, the muted channel.
    const auto later = audio.Play(COIN);
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->Mute());  // the flag lives on the players

    audio.MuteChannel("SFX", false);
    EXPECT_EQ(scene.Prefs().GetInt("SFX.muted", -1), 0);
    EXPECT_FALSE(later->Mute());

    // Saved again so that the last check shows that muting an unknown channel changes nothing.
    prefs.Save();
    audio.MuteChannel("Crowd", true);  // never made
    EXPECT_FALSE(scene.Prefs().HasKey("Crowd.muted"));
    EXPECT_FALSE(prefs.IsDirty());
}

TEST_F(AudioManagerTest, TheStoredMuteFlagsApplyAtStartBeforeAnySound) {
    // The flag must be stored before Initialize, which is when the manager reads it and applies it
    // to the new players.
    scene.Prefs().SetInt("Music.muted", 1);
    Initialize();
    for (const auto& player : Players("Music")) EXPECT_TRUE(player->Mute());
    for (const auto& player : Players("SFX")) EXPECT_FALSE(player->Mute());
    EXPECT_EQ(scene.Prefs().GetInt("SFX.muted", -1), 0);  // written back
    EXPECT_EQ(scene.Prefs().GetInt("VO.muted", -1), 0);
    EXPECT_TRUE(prefs.IsDirty());
    const auto music = audio.Play(THEME, "Music", true);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->Mute());
}

TEST_F(AudioManagerTest, AMissingAlwaysLoadedClipIsSkippedAndTheOthersAreStillCached) {
    // The missing path sits between two good ones, so the test also shows that loading goes on
    // after a failure.
    Initialize({CLICK, MISSING, COIN});
    for (const char* path : {CLICK, COIN}) {
        const CachedAudioClip* entry = audio.FindCachedClip(path);
        ASSERT_NE(entry, nullptr) << path;
        EXPECT_EQ(entry->channel, "SFX");
        // Clips from this list are marked true, while a clip cached later by path is marked false
        // and is unloaded when its entry is removed.
        EXPECT_TRUE(entry->isAsset);
        ASSERT_TRUE(entry->clip);
    }
    EXPECT_FALSE(audio.IsCached(MISSING));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, MISSING));

    // Cached effects play on "SFX" whatever channel is asked for.
    const auto click = audio.Play(COIN, "VO");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->OutputGroup()->Name(), "SFX");
}

TEST_F(AudioManagerTest, AfterClearingTheCacheTheAlwaysLoadedEffectsPlayAsPaths) {
    Initialize({CLICK});
    audio.ClearCachedClips();
    EXPECT_FALSE(audio.IsCached(CLICK));
    // While cached, this effect would have played on SFX whatever was asked for. With the entry
    // gone, the name is taken as a resource path and the given channel counts.
    const auto player = audio.Play(CLICK, "VO");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->OutputGroup()->Name(), "VO");  // uncached: the given channel
}

TEST_F(AudioManagerTest, CachingKeepsTheFirstEntryForAName) {
    Initialize();
    const auto first = Engine::AudioClip::Silent("First", 1, 8000, 800);
    audio.CacheAudioClip("loop", first, "Music");
    audio.CacheAudioClip("loop", Engine::AudioClip::Silent("Second", 1, 8000, 800), "SFX");
    // The explicit string_view picks the overload that loads from a path. All three calls use one
    // name, and the later two change neither the clip nor the channel of the first.
    audio.CacheAudioClip("loop", std::string_view(COIN), "SFX");
    const CachedAudioClip* entry = audio.FindCachedClip("loop");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->clip, first);
    EXPECT_EQ(entry->channel, "Music");
}

TEST_F(AudioManagerTest, ACacheLoadedClipIsUnloadedOnRemovalAndAHandedInOneIsNot) {
    Initialize();
    auto& store = scene->Service<Engine::ResourceStore>();
    audio.CacheAudioClip("theme", std::string_view(THEME), "Music");
    const CachedAudioClip* loaded = audio.FindCachedClip("theme");
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->isAsset);
    // This copy keeps the old clip alive after its removal. A newly loaded clip therefore cannot
    // land at the same address and make the comparison below fail by chance. The entry pointer
    // itself is not used after the removal.
    const auto loadedClip = loaded->clip;
    EXPECT_EQ(store.Load<Engine::AudioClip>(THEME), loadedClip);

    // This clip was loaded by the caller, not by the cache, so removing its entry must leave it in
    // the store: the next load gives the same object.
    const auto handed = store.Load<Engine::AudioClip>(COIN);
    audio.CacheAudioClip("coin", handed, "SFX");

    EXPECT_TRUE(audio.RemoveCachedClip("theme"));
    EXPECT_NE(store.Load<Engine::AudioClip>(THEME), loadedClip);  // the store let go of it
    EXPECT_TRUE(audio.RemoveCachedClip("coin"));
    EXPECT_EQ(store.Load<Engine::AudioClip>(COIN), handed);
    EXPECT_FALSE(audio.RemoveCachedClip("coin"));

    // A path that cannot be loaded leaves no entry, and the call does not throw.
    audio.CacheAudioClip("missing", std::string_view(MISSING), "SFX");
    EXPECT_FALSE(audio.IsCached("missing"));
}

TEST_F(AudioManagerTest, MissingArgumentsNameTheParameterInOrder) {
    Initialize();
    const auto clip = Engine::AudioClip::Silent("c", 1, 8000, 80);
    // A typed null picks the overload that takes a clip, so the missing clip is reported there and
    // not as a path.
    const std::shared_ptr<const Engine::AudioClip> none;
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* parameter;
    };
    // Several cases have more than one bad argument, which shows the order of the checks: the name
    // first, then the clip or path, then the channel. The lambdas capture locals by reference and
    // must run inside this test.
    const std::vector<Case> cases = {
        {"clip: empty name first", [&] { audio.CacheAudioClip("", none, ""); }, "name"},
        {"clip: none", [&] { audio.CacheAudioClip("n", none, ""); }, "clip"},
        {"clip: empty channel", [&] { audio.CacheAudioClip("n", clip, ""); }, "channel"},
        {"path: empty name first", [&] { audio.CacheAudioClip("", std::string_view(), ""); }, "name"},
        {"path: empty path", [&] { audio.CacheAudioClip("n", std::string_view(), ""); }, "path"},
        {"path: empty channel", [&] { audio.CacheAudioClip("n", std::string_view(COIN), ""); }, "channel"},
        {"remove", [&] { audio.RemoveCachedClip(""); }, "name"},
        {"create pool", [&] { audio.CreateAudioSourcePool("", 1); }, "channel"},
        {"destroy pool", [&] { audio.DestroyAudioSourcePool(""); }, "channel"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records the failure and carries on with the next case, where a fatal assertion would
            // end the loop.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ArgumentNullError& e) {
            EXPECT_EQ(e.ParameterName(), c.parameter) << c.what;
        }
    }
    // The name "n" was valid in four of the refused calls, so an entry here would mean that
    // something was stored before all arguments were checked.
    EXPECT_FALSE(audio.IsCached("n"));
}

TEST_F(AudioManagerTest, WithoutAMixerNothingPlaysAndNothingIsWritten) {
    // With no mixer there are no channels, so even the clip named for loading at the start cannot
    // play.
    audio.Initialize(prefs, nullptr, std::vector<std::string>{CLICK});
    EXPECT_EQ(audio.FindChannel("SFX"), nullptr);
    EXPECT_FALSE(audio.Play(CLICK));
    EXPECT_FALSE(audio.Play(COIN));
    audio.MuteChannel("SFX", true);
    EXPECT_FALSE(scene.Prefs().HasKey("SFX.muted"));
    audio.SetFloatValue("SFXVolume", -3.0f);
    // Zero is the answer when a value cannot be read, here as well as for an unknown or empty name
    // on a working mixer.
    EXPECT_FLOAT_EQ(audio.GetFloatValue("SFXVolume"), 0.0f);
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Error, "no audio mixer"));
}

TEST_F(AudioManagerTest, MixerValuesAreStoredUnderTheMixerNameAndReported) {
    Initialize();
    std::vector<std::pair<std::string, float>> changes;
    audio.ValueChanged += [&](const std::string& name, float value) { changes.emplace_back(name, value); };
    prefs.Save();

    audio.SetFloatValue("SFXVolume", -6.0f);
    EXPECT_FLOAT_EQ(audio.GetFloatValue("SFXVolume"), -6.0f);
    // The key is the mixer's name, a dot and the parameter. The fallback of 99 is not a value the
    // test sets, so a missing key would show.
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("TestMixer.SFXVolume", 99.0f), -6.0f);
    EXPECT_TRUE(prefs.IsDirty());

    prefs.Save();
    audio.SetFloatValue("NoSuchValue", -6.0f);
    audio.SetFloatValue("", -6.0f);
    EXPECT_FALSE(scene.Prefs().HasKey("TestMixer.NoSuchValue"));
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_FLOAT_EQ(audio.GetFloatValue("NoSuchValue"), 0.0f);
    EXPECT_FLOAT_EQ(audio.GetFloatValue(""), 0.0f);

    // The mixer drops to the minimum of -80 while the preferences keep -6, so muting does not
    // overwrite the chosen volume.
    audio.MuteValue("SFXVolume");  // reported, not stored
    EXPECT_FLOAT_EQ(audio.GetFloatValue("SFXVolume"), AudioManager::MIN_VOLUME_DB);
    EXPECT_FLOAT_EQ(scene.Prefs().GetFloat("TestMixer.SFXVolume", 99.0f), -6.0f);
    audio.MuteValue("NoSuchValue");

    // Just two reports are expected, so the calls with unknown or empty names must raise nothing.
    const std::vector<std::pair<std::string, float>> expected = {{"SFXVolume", -6.0f}, {"SFXVolume", -80.0f}};
    EXPECT_EQ(changes, expected);
}

TEST_F(AudioManagerTest, ASnapshotSwitchesAtOnce) {
    Initialize();
    // The snapshot is in force as soon as the call returns, despite the two seconds passed, and no
    // step of the scene is needed.
    audio.SetSnapshot("Quiet", 2.0f);
    EXPECT_FALSE(mixer->IsTransitioning());
    EXPECT_FLOAT_EQ(mixer->FindGroup("SFX")->VolumeDb(), -20.0f);
    audio.SetSnapshot("NoSuchSnapshot", 0.0f);
    EXPECT_FLOAT_EQ(mixer->FindGroup("SFX")->VolumeDb(), -20.0f);
    audio.SetSnapshot("Default", 1.0f);
    EXPECT_FLOAT_EQ(mixer->FindGroup("SFX")->VolumeDb(), 0.0f);
}

TEST_F(AudioManagerTest, DestroyingAChannelStopsAndRemovesItsPlayers) {
    Initialize();
    const auto playing = audio.Play(COIN);
    ASSERT_TRUE(playing);
    // Copied before the channel is destroyed, because FindChannel returns null afterwards and the
    // container could no longer be reached.
    const Engine::Ref<Engine::SceneObject> container = audio.FindChannel("SFX")->container;

    audio.DestroyAudioSourcePool("Crowd");  // unknown: nothing
    audio.DestroyAudioSourcePool("SFX");
    EXPECT_FALSE(playing->IsPlaying());
    EXPECT_EQ(audio.FindChannel("SFX"), nullptr);
    EXPECT_EQ(audio.GetFreeChannelPlayer("SFX"), nullptr);
    EXPECT_FALSE(audio.Play(COIN));
    // Playback stops at once, but the references are checked after a step, when the scene has
    // removed the objects and they test false.
    scene.Step();
    EXPECT_FALSE(playing);
    EXPECT_FALSE(container);
    EXPECT_TRUE(audio.CreateAudioSourcePool("SFX", 2));  // can be made again
}

TEST_F(AudioManagerTest, DisposalEmptiesTheCacheAndRemovesEveryChannel) {
    Initialize({CLICK});
    // Collected before Dispose for the same reason: the channels cannot be looked up later.
    std::vector<Engine::Ref<Engine::SceneObject>> containers;
    for (const char* channel : {"Music", "SFX", "VO"}) containers.push_back(audio.FindChannel(channel)->container);
    const auto music = audio.Play(THEME, "Music", true);
    ASSERT_TRUE(music);

    audio.Dispose();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(audio.IsCached(CLICK));
    EXPECT_EQ(audio.FindChannel("Music"), nullptr);
    scene.Step();
    for (const auto& container : containers) EXPECT_FALSE(container);
}

TEST_F(AudioManagerTest, ChannelsSurviveASceneLoad) {
    Initialize();
    // The callback adds nothing to the new scene, so the plays below can work only if the players
    // outlasted the load.
    scene->LoadScene([](Engine::Scene&) {});
    EXPECT_TRUE(audio.Play(COIN));
    EXPECT_TRUE(audio.Play(THEME, "Music"));
}
