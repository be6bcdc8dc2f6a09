/*
 * Holds the recipes for the game's sound effects and the table that pairs audio paths with them.
 * The small functions build a Sound from tones, noise and vowels and finish by normalising it;
 * AddSoundAssets chooses a recipe and its numbers for each path. Its wav helper wraps that choice
 * so that synthesis and WAV encoding run when the row's function is called. Recipes with noise or
 * chance draw from one random source in call order, so reordering their steps changes the sound.
 */
#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Random.h"
#include "tools/generator/Sound.h"

#include <string>

namespace Zorvex::Project::AssetGen {

namespace {

using A = AssetPaths::Audio;
using Ball = A::Games::Ball;
using General = A::Games::General;
using GameUi = A::Games::UI;
using Powers = A::SuperPowers;
using Mayhem = A::WeeklyChallenges::FlamingFootballMayhem;

// The kinds of sound the game makes; each recipe row picks one and its numbers.
Sound Blip(float hz, float length, Wave wave = Wave::Sine) {
    // The decay is a quarter of the length, so a blip has nearly died away before its release: at
    // 0.05 seconds the level ends near 2 percent. The 2 percent fall in pitch keeps it from
    // sounding flat.
    Sound s(length);
    s.Tone(0, length, hz, hz * 0.98f, wave, 0.8f, {0.002f, length / 4, 0.01f});
    s.Normalize(0.6f);
    return s;
}

// A tone and a band of noise glide together, the noise cutoff at twice the tone's pitch. Callers
// swap the two frequencies to turn a rising "appear" sound into the falling "disappear" one.
Sound Sweep(float fromHz, float toHz, float length, Random& random) {
    Sound s(length);
    s.Tone(0, length, fromHz, toHz, Wave::Triangle, 0.6f, {0.01f, length / 2, 0.04f});
    s.Noise(0, length, fromHz * 2, toHz * 2, 0.25f, random, {length / 3, 0, length / 2});
    s.Normalize(0.55f);
    return s;
}

// The noise rises for 40 percent of the length and fades for the last 50, so it is at full level
// for a tenth in between: 0.2, 0.05 and 0.25 seconds of a half-second whoosh.
Sound Whoosh(float length, float fromCutoff, float toCutoff, Random& random) {
    Sound s(length);
    s.Noise(0, length, fromCutoff, toCutoff, 1, random, {length * 0.4f, 0, length * 0.5f}, 200);
    s.Normalize(0.6f);
    return s;
}

Sound Chime(std::initializer_list<int> notes, float spacing, float ring = 0.5f, Wave wave = Wave::Sine) {
    // Room for the last note to ring out, with a little silence after it. Three notes 0.1 apart
    // start at 0, 0.1 and 0.2; with a ring of 0.5 the last ends at 0.7 in a sound of 0.85 seconds.
    Sound s(spacing * static_cast<float>(notes.size()) + ring + 0.05f);
    float at = 0;
    for (const int note : notes) {
        s.Tone(at, ring, Sound::Midi(note), Sound::Midi(note), wave, 0.5f, {0.003f, ring / 3, 0.05f});
        // A quiet sine an octave up (12 semitones) that decays faster than the note itself gives
        // the strike a bright, bell-like start.
        s.Tone(at, ring, Sound::Midi(note + 12), Sound::Midi(note + 12), Wave::Sine, 0.15f, {0.003f, ring / 5, 0.05f});
        at += spacing;
    }
    s.Normalize(0.6f);
    return s;
}

// Weight makes the hit longer, deeper and noisier: 0.8 gives 0.32 seconds and a tone falling from
// 108 to 45 Hz. It does not make it louder, as the result is normalised to 0.8 whatever the
// weight; use the gain of Add for that.
Sound Thud(float weight, Random& random) {
    const float length = 0.12f + 0.25f * weight;
    Sound s(length);
    s.Tone(0, length, 140 - 40 * weight, 45, Wave::Sine, 1, {0.002f, 0.05f + 0.08f * weight, 0.02f});
    s.Noise(0, length, 2500, 300, 0.5f + 0.5f * weight, random, {0.001f, 0.03f + 0.05f * weight, 0.02f});
    s.Normalize(0.8f);
    return s;
}

Sound Snap(Random& random) {
    Sound s(0.12f);
    s.Noise(0, 0.12f, 4000, 1200, 1, random, {0.001f, 0.02f, 0.02f}, 300);
    s.Tone(0, 0.1f, 220, 120, Wave::Sine, 0.5f, {0.001f, 0.03f, 0.02f});
    s.Normalize(0.75f);
    return s;
}

Sound Whistle(Random& random) {
    Sound s(0.75f);
    // The fast vibrato is the whistle's trill: 28 times a second the pitch swings 3.5 percent,
    // about 98 Hz, either side of 2800.
    s.Tone(0, 0.7f, 2800, 2750, Wave::Triangle, 0.6f, {0.02f, 0, 0.08f}, 28, 0.035f);
    s.Noise(0, 0.7f, 6000, 6000, 0.15f, random, {0.02f, 0, 0.08f}, 2000);
    s.Normalize(0.6f);
    return s;
}

// The pitch sinks to 85 percent over the shout, from 150 to 127.5 Hz for the snap call, while the
// two formants set which vowel is heard.
Sound Shout(float hz, float length, float formant1, float formant2) {
    Sound s(length);
    s.Vowel(0, length, hz, hz * 0.85f, formant1, formant2, 1, {0.03f, length / 2, 0.06f});
    s.Normalize(0.7f);
    return s;
}

// Crowd murmur: many low-passed noise layers whose levels wander. `excited` lifts the level and
// brightness. Loops fold their tail onto their start, so the murmur never jumps at the seam.
Sound Crowd(float seconds, float excited, bool loop, Random& random) {
    // A loop gets one extra second, which is later folded onto its start. That tail fades while
    // the opening layers are still swelling, so the seam is covered.
    const float total = loop ? seconds + 1.0f : seconds;
    Sound s(total);
    for (int layer = 0; layer < 6; ++layer) {
        // Each layer is 400 Hz brighter than the one before: at an excitement of 0.1 the cutoffs
        // run from 650 to 2650 Hz, at 0.8 from 1700 to 3700.
        const float cutoff = 500 + 400 * layer + 1500 * excited;
        // A new swell starts every half second and lasts up to 1.5, so about three overlap in each
        // layer, one rising as another falls. Near the end they are shortened to fit, and the
        // release shrinks with them.
        for (float at = 0; at < total; at += 0.5f) {
            const float level = 0.2f + 0.3f * random.Next() + 0.4f * excited;
            const float length = std::min(1.5f, total - at);
            s.Noise(at, length, cutoff, cutoff * (0.8f + 0.4f * random.Next()), level, random,
                    {0.5f, 0, std::min(0.5f, length / 2)}, 120);
        }
    }
    if (excited > 0.5f)  // voices rising out of the crowd
        for (float at = 0.2f; at < seconds; at += 0.7f)
            s.Vowel(at, 0.6f, 200 + 150 * random.Next(), 260 + 160 * random.Next(), 700, 1200, 0.12f, {0.1f, 0, 0.2f});
    // Folding has to come before normalising, because adding the tail onto the start can raise the
    // peak.
    if (loop) s.FoldIntoLoop(seconds);
    s.Normalize(loop ? 0.45f : 0.7f);
    return s;
}

// A cheer that swells and fades (success, score) or a groan that sinks (miss, fail).
Sound Reaction(bool happy, float seconds, Random& random) {
    Sound s(seconds);
    for (int voice = 0; voice < 10; ++voice) {
        const float hz = 170 + 160 * random.Next();
        // Voices come in raggedly: the first starts at once, the last up to 0.45 seconds later.
        // The whole reaction must therefore last longer than that, or a voice would be left with
        // no length.
        const float start = 0.05f * voice * random.Next();
        const float to = happy ? hz * 1.25f : hz * 0.7f;
        // Happy voices climb by a quarter with bright formants at 750 and 1400 Hz; unhappy ones
        // sink to 70 percent of their pitch with darker formants at 500 and 900.
        s.Vowel(start, seconds - start, hz, to, happy ? 750 : 500, happy ? 1400 : 900, 0.25f,
                {seconds * 0.3f, seconds * 0.5f, seconds * 0.3f});
    }
    s.Noise(0, seconds, happy ? 3000 : 1200, happy ? 2000 : 700, 0.6f, random, {seconds * 0.2f, seconds * 0.5f, seconds * 0.3f}, 150);
    s.Normalize(0.7f);
    return s;
}

// A deep tone falling from 90 to 30 Hz carries the weight and closing noise gives the blast; both
// decay in proportion to the length, so a longer boom also dies away more slowly.
Sound Boom(float length, Random& random) {
    Sound s(length);
    s.Tone(0, length, 90, 30, Wave::Sine, 1, {0.002f, length / 3, 0.05f});
    s.Noise(0, length, 3000, 150, 1, random, {0.002f, length / 4, 0.05f});
    s.Normalize(0.85f);
    return s;
}

Sound Shutter(Random& random) {
    Sound s(0.25f);
    // Two short clicks, 0.09 seconds apart, stand for the shutter opening and closing; the second
    // is duller and a little quieter.
    s.Noise(0, 0.05f, 6000, 3000, 1, random, {0.001f, 0.01f, 0.01f}, 800);
    s.Noise(0.09f, 0.08f, 5000, 2000, 0.8f, random, {0.001f, 0.02f, 0.01f}, 600);
    s.Normalize(0.7f);
    return s;
}

Sound Shimmer(float seconds, bool loop, Random& random) {
    // Notes ring for 0.5 seconds, so the extra 0.6 lets one that starts just before the loop point
    // finish in the tail, which is then folded back.
    Sound s(loop ? seconds + 0.6f : seconds);
    const int notes[] = {72, 76, 79, 84, 88, 91};
    for (float at = 0; at < seconds; at += 0.09f) {
        // Next stays below 1, so the index runs from 0 to 5. The notes all belong to one chord, so
        // any random order sounds in tune.
        const int note = notes[static_cast<int>(random.Next() * 6) % 6];
        s.Tone(at, 0.5f, Sound::Midi(note), Sound::Midi(note), Wave::Sine, 0.2f, {0.005f, 0.12f, 0.05f});
    }
    if (loop) s.FoldIntoLoop(seconds);
    s.Normalize(0.5f);
    return s;
}

Sound CoinLoop() {
    Sound s(0.9f);
    // Two notes alternate every 0.15 seconds, so six strikes span the 0.9 seconds. They are the
    // same pair, 83 and 88, that the payout's opening chime plays.
    for (int i = 0; i < 6; ++i) {
        const int note = i % 2 == 0 ? 83 : 88;
        s.Tone(i * 0.15f, 0.3f, Sound::Midi(note), Sound::Midi(note), Wave::Square, 0.25f, {0.002f, 0.06f, 0.03f});
    }
    s.FoldIntoLoop(0.9f);
    s.Normalize(0.5f);
    return s;
}

Sound Buzzer() {
    Sound s(0.45f);
    s.Tone(0, 0.2f, 220, 210, Wave::Square, 0.5f, {0.005f, 0, 0.03f});
    // The second, lower note starts 0.02 seconds after the first has ended, so the two are heard
    // apart.
    s.Tone(0.22f, 0.22f, 165, 150, Wave::Square, 0.5f, {0.005f, 0, 0.05f});
    s.Normalize(0.5f);
    return s;
}

} // namespace

void AddSoundAssets(std::vector<Asset>& table, const Context& /*context*/) {
    // Adds one row per sound. The path is copied into a string because it serves three times
    // later: as the output path, as the seed and as the clip's name.
    auto wav = [&table](std::string_view path, std::function<Sound(Random&)> make) {
        std::string name(path);
        table.push_back({name, ".wav", [name, make = std::move(make)] {
                             // Created inside the row's function, so each call starts from the
                             // same state, and adding or moving rows leaves the other sounds'
                             // noise as it was. Two paths with the same recipe and numbers still
                             // get different noise.
                             Random random(name);
                             return make(random).Wav(name.c_str());
                         }});
    };
    // UI
    wav(A::UI_Click, [](Random&) { return Blip(1400, 0.05f); });
    wav(A::UI_RollOver, [](Random&) { return Blip(1900, 0.04f); });
    wav(GameUi::ButtonClick, [](Random&) { return Blip(1100, 0.06f, Wave::Triangle); });
    wav(A::FTUX_Generic_Button_Click, [](Random&) { return Blip(1250, 0.06f, Wave::Triangle); });
    wav(A::FTUX_Generic_Click, [](Random&) { return Blip(1600, 0.05f); });
    wav(A::Lootbox_TappingToBuy, [](Random&) { return Blip(900, 0.07f, Wave::Square); });
    wav(A::UI_PageTurn, [](Random& r) { return Whoosh(0.18f, 2500, 6000, r); });
    wav(A::Flipping_Thru_Photos, [](Random& r) { return Whoosh(0.2f, 3000, 7000, r); });
    wav(A::ViewAppear, [](Random& r) { return Sweep(400, 900, 0.25f, r); });
    wav(A::ViewDisappear, [](Random& r) { return Sweep(900, 400, 0.25f, r); });
    wav(A::TabAppear, [](Random& r) { return Sweep(500, 1000, 0.2f, r); });
    wav(A::Schedule_Tab_Open, [](Random& r) { return Sweep(450, 950, 0.22f, r); });
    wav(A::Schedule_Tab_Close, [](Random& r) { return Sweep(950, 450, 0.22f, r); });
    wav(A::SplashPageAppear, [](Random& r) { return Sweep(300, 1200, 0.4f, r); });
    wav(A::SplashPageDisappear, [](Random& r) { return Sweep(1200, 300, 0.4f, r); });
    wav(GameUi::PlaySelectionAppear, [](Random& r) { return Sweep(350, 800, 0.3f, r); });
    wav(GameUi::PlayOptionsWindowAppear, [](Random& r) { return Sweep(380, 850, 0.25f, r); });
    wav(GameUi::PlayOptionsWindowDisappear, [](Random& r) { return Sweep(850, 380, 0.25f, r); });
    wav(GameUi::PlayResultTextAppear, [](Random& r) { return Sweep(600, 1300, 0.2f, r); });
    wav(GameUi::PlayResultTextDisappear, [](Random& r) { return Sweep(1300, 600, 0.2f, r); });
    // Transitions
    wav(GameUi::ScreenWipe, [](Random& r) { return Whoosh(0.5f, 500, 5000, r); });
    wav(A::Into_Game_Transition, [](Random& r) {
        Sound s = Whoosh(0.9f, 300, 6000, r);
        // A rising tone under the whoosh. The whoosh already peaks at 0.6, so the mix has to be
        // normalised again to come back to that level.
        s.Tone(0, 0.9f, 200, 800, Wave::Triangle, 0.3f, {0.3f, 0, 0.3f});
        s.Normalize(0.6f);
        return s;
    });
    wav(A::Entering_Photo_Booth, [](Random&) { return Chime({72, 79, 84}, 0.1f); });
    wav(A::Taking_Picture, [](Random& r) { return Shutter(r); });
    // Coins and rewards
    wav(A::CoinPayoutStart, [](Random&) { return Chime({83, 88}, 0.08f, 0.4f, Wave::Square); });
    wav(A::CoinPayoutLoop, [](Random&) { return CoinLoop(); });
    wav(Mayhem::CoinPickedUp, [](Random&) { return Chime({83, 88}, 0.06f, 0.3f, Wave::Square); });
    wav(A::BadgeUnlockReward, [](Random&) { return Chime({72, 76, 79, 84}, 0.12f, 0.8f, Wave::Triangle); });
    wav(A::Great_Job, [](Random&) { return Chime({67, 72, 76, 79}, 0.1f, 0.7f, Wave::Triangle); });
    wav(GameUi::PlayResultSuccess, [](Random&) { return Chime({72, 76, 79, 84}, 0.09f, 0.6f, Wave::Square); });
    wav(GameUi::PlayResultFail, [](Random&) { return Chime({67, 63, 60}, 0.16f, 0.5f, Wave::Triangle); });
    wav(A::LootboxReveal, [](Random& r) { return Shimmer(1.2f, false, r); });
    wav(A::More_Live_Challenges, [](Random&) { return Chime({74, 78, 81}, 0.08f); });
    wav(A::Interception_Green_Success, [](Random&) { return Chime({76, 83}, 0.08f, 0.4f); });
    wav(A::Interception_Red_Missed, [](Random&) { return Buzzer(); });
    wav(A::Player_Breakdances, [](Random&) { return Chime({60, 63, 65, 67, 70, 72}, 0.12f, 0.3f, Wave::Square); });
    wav(A::Player_Does_HammerTime, [](Random&) { return Chime({55, 55, 58, 60}, 0.18f, 0.3f, Wave::Saw); });
    wav(A::Player_Throws_Ball_After_TD, [](Random& r) { return Whoosh(0.45f, 800, 4000, r); });
    // The ball and the players
    wav(Ball::BallSnap, [](Random& r) { return Snap(r); });
    wav(Ball::BallKickSnap, [](Random& r) {
        Sound s(0.55f);
        // The snap draws its noise before the thud does, and both use the same source. The snap
        // ends at 0.12 seconds and the kick lands at 0.25, so a short gap separates them.
        s.Add(Snap(r), 0);
        s.Add(Thud(0.3f, r), 0.25f);
        s.Normalize(0.8f);
        return s;
    });
    wav(Ball::BallHut, [](Random&) { return Shout(150, 0.28f, 650, 1100); });
    wav(Ball::BallKicked, [](Random& r) { return Thud(0.3f, r); });
    wav(Ball::BallThrow, [](Random& r) { return Whoosh(0.35f, 1200, 4500, r); });
    wav(Ball::BallCatch, [](Random& r) { return Thud(0.2f, r); });
    wav(Ball::BallBounce, [](Random& r) {
        Sound s(0.7f);
        s.Add(Thud(0.15f, r), 0);
        // The second bounce is halved by its gain; the lower weight alone would make it shorter
        // and lighter in tone but just as loud.
        s.Add(Thud(0.05f, r), 0.3f, 0.5f);
        s.Normalize(0.7f);
        return s;
    });
    wav(Ball::PlayerTackled, [](Random& r) { return Thud(0.8f, r); });
    // The tackles share one recipe and differ in weight, so the lighter one is also shorter and
    // starts a little higher.
    wav(A::Player_Tackled_01, [](Random& r) { return Thud(0.7f, r); });
    wav(A::Player_Tackled_02, [](Random& r) { return Thud(0.9f, r); });
    wav(A::Player_Catch_01, [](Random& r) { return Thud(0.25f, r); });
    wav(General::WhistleEndOfPlay, [](Random& r) { return Whistle(r); });
    // The crowd
    wav(General::AmbientCrowdStandardLoop, [](Random& r) { return Crowd(6, 0.1f, true, r); });
    wav(General::AmbientCrowdExcitedLoop, [](Random& r) { return Crowd(6, 0.8f, true, r); });
    wav(General::AmbientCrowdSuccess, [](Random& r) { return Reaction(true, 2.0f, r); });
    wav(General::AmbientCrowdScore, [](Random& r) { return Reaction(true, 3.0f, r); });
    wav(General::AmbientCrowdMiss, [](Random& r) { return Reaction(false, 1.6f, r); });
    wav(General::AmbientCrowdFail, [](Random& r) { return Reaction(false, 2.2f, r); });
    // Super powers and the weekly games
    wav(Powers::SpeedStartSFX, [](Random& r) { return Sweep(200, 1600, 0.7f, r); });
    wav(Powers::SpeedEndSFX, [](Random& r) { return Sweep(1600, 200, 0.6f, r); });
    wav(Powers::DiceMissleShootSFX, [](Random& r) {
        Sound s = Whoosh(0.4f, 2000, 600, r);
        s.Tone(0, 0.3f, 1200, 300, Wave::Square, 0.25f, {0.002f, 0.1f, 0.03f});
        s.Normalize(0.6f);
        return s;
    });
    wav(Powers::DiceMisslePlayerImpactSFX, [](Random& r) { return Boom(0.6f, r); });
    wav(Powers::DiceMissleBlockImpactSFX, [](Random& r) {
        Sound s = Boom(0.5f, r);
        s.Noise(0, 0.4f, 9000, 4000, 0.4f, r, {0.001f, 0.1f, 0.05f}, 3000);  // shattering ice
        s.Normalize(0.8f);
        return s;
    });
    wav(Powers::InvisibileSFXLoop, [](Random& r) { return Shimmer(2.0f, true, r); });
    wav(Mayhem::FireBallEntry, [](Random& r) {
        Sound s = Whoosh(0.9f, 400, 2500, r);
        // A low rumble joins 0.2 seconds in and runs for 0.7, so it ends together with the
        // 0.9-second whoosh.
        s.Noise(0.2f, 0.7f, 600, 300, 0.6f, r, {0.1f, 0, 0.3f});
        s.Normalize(0.7f);
        return s;
    });
    wav(Mayhem::Impact1, [](Random& r) { return Boom(0.5f, r); });
    wav(Mayhem::Impact2, [](Random& r) { return Boom(0.7f, r); });
}

namespace {
const AssetFamily registered{"Sound", &AddSoundAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
