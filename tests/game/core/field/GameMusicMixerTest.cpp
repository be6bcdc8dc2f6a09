/*
 * Checks how the music mixer of a field shares the "Music" channel's players with the rest of the
 * game and which clips its loops play. A test first decides how many players are free, then spawns
 * the field, because the mixer takes its players while it starts. The mixer has four loop slots,
 * of which one at a time is heard, and a slot may be without a player. Destroying the field ends
 * the mixer, so a reference to it is good only until then.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/field/Field.h"
#include "game/core/field/crowd/GameMusicMixer.h"
#include "tests/game/core/field/FieldFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace FieldTesting;

namespace {

// SetUp stops at the menu and spawns no field, which leaves each test free to occupy music players
// before a mixer exists.
class GameMusicMixerTest : public FieldFixture {
protected:
    void SetUp() override { BootToMenu(); }

    // Leaves `free` of the four "Music" players free: the others keep playing something else.
    std::vector<Engine::AudioSource*> LeaveFreeMusicPlayers(int free) {
        // Everything on the channel is stopped first, so the outcome does not depend on what the
        // menu was playing. With four players and free = 1, three are then started again; with
        // free = 4, none are. The returned players are the ones the mixer must leave alone.
        const auto* pool = Audio().FindChannel("Music");
        std::vector<Engine::AudioSource*> busy;
        for (const auto& source : pool->audioSources) source->Stop();
        for (int i = 0; i < static_cast<int>(pool->audioSources.size()) - free; ++i)
            busy.push_back(Audio().Play("Audio/Music/MUS_LandingPage_LOOP", "Music", true, 1.0f).Get());
        return busy;
    }

    // The field must have gone through a step before its mixer is used. The reference points into
    // the current field and dies with it.
    GameMusicMixer& StartMixer() {
        SpawnField();
        Scene().Step();
        return *field->MusicMixer();
    }

    // Adds up booleans; a slot without a player counts as not playing.
    int PlayingLoops(const GameMusicMixer& mixer) const {
        int playing = 0;
        for (const auto& loop : mixer.LoopPlayers()) playing += loop.IsPlaying();
        return playing;
    }

    // Takes the first loop that has a clip, which is enough while the loops share the default
    // clip. Without any clip it returns 0, which the caller's check for more than one second
    // catches.
    double LoopSeconds(const GameMusicMixer& mixer) const {
        for (const auto& loop : mixer.LoopPlayers())
            if (loop.Source() && loop.Source()->Clip()) return loop.Source()->Clip()->LengthSeconds();
        return 0;
    }
};

TEST_F(GameMusicMixerTest, PlaysOneLoopAtATimeWhateverTheNumberOfPlayersItGot) {
    for (const int free : {4, 2, 1, 0}) {
        SCOPED_TRACE(free);
        const auto busy = LeaveFreeMusicPlayers(free);
        GameMusicMixer& mixer = StartMixer();
        // The number of slots is fixed; a shortage of players leaves slots empty instead of
        // removing them.
        ASSERT_EQ(mixer.LoopPlayers().size(), 4u);
        std::set<Engine::AudioSource*> sources;
        for (const auto& loop : mixer.LoopPlayers())
            if (loop.Source()) sources.insert(loop.Source());
        EXPECT_EQ(static_cast<int>(sources.size()), free) << "every slot that got a player has a player of its own";
        // IsPlaying tells whether the mixer is switched on, not whether anything is heard: it is
        // true even with no free player, when no loop plays.
        EXPECT_TRUE(mixer.IsPlaying());
        EXPECT_EQ(PlayingLoops(mixer), free > 0 ? 1 : 0);

        if (free > 0) {
            // Past two lengths of the clip the next loop takes over (the same one when it is alone).
            const double seconds = LoopSeconds(mixer);
            ASSERT_GT(seconds, 1.0);
            const int first = mixer.ActiveLoopIndex();
            // At 60 steps a second a clip of 10 s gives 1205 steps: two full lengths and five
            // frames for the change of loop to take place.
            testScene->Step(static_cast<int>(seconds * 2 * 60) + 5);
            EXPECT_EQ(PlayingLoops(mixer), 1);
            if (free == 1) {
                EXPECT_EQ(mixer.ActiveLoopIndex(), first);
            } else {
                EXPECT_NE(mixer.ActiveLoopIndex(), first);
            }
        } else {
            testScene->Step(120);
            EXPECT_EQ(PlayingLoops(mixer), 0);
        }
        for (Engine::AudioSource* source : busy) EXPECT_TRUE(source->IsPlaying()) << "the mixer plays only on free players";

        field->StopMusic();
        EXPECT_EQ(PlayingLoops(mixer), 0);
        EXPECT_FALSE(mixer.IsPlaying());
        // The field is destroyed and a frame run before the next pass, so two mixers never compete
        // for the same players.
        Scene().Destroy(&field->GetSceneObject());
        Scene().Step();
    }
}

// The audio cache is shared, so a reset may drop only the mixer's own music. The sound effect
// cached here stands for the clips of others, and the default loop stays cached as well.
TEST_F(GameMusicMixerTest, ResettingTheMusicLeavesTheOtherCachedClipsCached) {
    GameMusicMixer& mixer = StartMixer();
    Audio().CacheAudioClip("Audio/SFX/AMB_Crowd_SCORE", "Audio/SFX/AMB_Crowd_SCORE", "SFX");
    ASSERT_TRUE(Audio().IsCached("Audio/SFX/AMB_Crowd_SCORE"));

    mixer.ResetMusicClips();
    EXPECT_TRUE(Audio().IsCached("Audio/SFX/AMB_Crowd_SCORE"));
    EXPECT_TRUE(Audio().IsCached(GameMusicMixer::MUSIC_CLIP));

    // Loading is enough to get the music going again: the slots are rebuilt and one of them plays
    // without a further call.
    mixer.LoadMusicClips({std::string(GameMusicMixer::MUSIC_CLIP)});
    EXPECT_EQ(mixer.LoopPlayers().size(), 4u) << "four loop players again, whatever the theme offered";
    EXPECT_EQ(PlayingLoops(mixer), 1);
}

TEST_F(GameMusicMixerTest, AThemesClipsPlayInPlaceOfTheDefaultLoop) {
    const std::string landing = "Audio/Music/MUS_LandingPage_LOOP";
    const std::string fallback(GameMusicMixer::MUSIC_CLIP);
    // All four players are freed so that each slot has a source whose clip can be compared.
    LeaveFreeMusicPlayers(4);
    GameMusicMixer& mixer = StartMixer();
    mixer.ResetMusicClips();
    // The name in the middle has no clip and is skipped without using up a slot. Two clips remain,
    // so slot i plays clip i % 2 of those two.
    mixer.LoadMusicClips({landing, "Audio/Music/No_Such_Loop", fallback});
    ASSERT_EQ(mixer.LoopPlayers().size(), 4u);
    const auto clipOf = [this](const std::string& name) { return Audio().FindCachedClip(name)->clip.get(); };
    ASSERT_TRUE(Audio().IsCached(landing));
    // The clips that exist take the loops in turn.
    const std::vector<std::string> expected{landing, fallback, landing, fallback};
    for (size_t i = 0; i < expected.size(); ++i) {
        const Engine::AudioSource* source = mixer.LoopPlayers()[i].Source();
        ASSERT_NE(source, nullptr) << i;
        EXPECT_EQ(source->Clip().get(), clipOf(expected[i])) << "loop " << i;
    }
    EXPECT_EQ(PlayingLoops(mixer), 1);

    // The clip lives in the cache as long as the mixer that loaded it, and the step lets the
    // destruction finish before the cache is read.
    Scene().Destroy(&field->GetSceneObject());
    Scene().Step();
    EXPECT_FALSE(Audio().IsCached(landing)) << "the theme's clip leaves the cache with the game";
    EXPECT_TRUE(Audio().IsCached(fallback));
}

} // namespace
