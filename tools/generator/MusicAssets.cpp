#include "game/data/constants/AssetPaths.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Random.h"
#include "tools/generator/Sound.h"

#include <array>
#include <string>
#include <vector>

namespace Zorvex::Project::AssetGen {

namespace {

constexpr std::array<int, 7> MajorScale{0, 2, 4, 5, 7, 9, 11};

struct Song {
    int key;                  // MIDI note of the tonic, octave 4 (60 = C)
    float bpm;
    std::vector<int> chords;  // scale degree (0-based) of each bar's chord
    float drums;              // 0: none, 1: full kit
};

// A note of the key's major scale, `degree` steps above the tonic (any integer, octaves wrap).
int Degree(const Song& song, int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return song.key + 12 * octave + MajorScale[static_cast<size_t>(degree - 7 * octave)];
}

// Pad chords, a bass line, an arpeggiated tune and a small drum kit over the bars of `song`.
// Everything that rings past the last bar is folded onto the first, so the loop has no seam.
Sound Render(const Song& song, Random& random) {
    const float beat = 60.0f / song.bpm;
    const float bar = 4 * beat;
    const float length = bar * static_cast<float>(song.chords.size());
    Sound s(length + 2);
    for (size_t b = 0; b < song.chords.size(); ++b) {
        const float at = bar * static_cast<float>(b);
        const int root = song.chords[b];
        for (const int step : {0, 2, 4})
            s.Tone(at, bar, Sound::Midi(Degree(song, root + step) - 12), Sound::Midi(Degree(song, root + step) - 12),
                   Wave::Triangle, 0.07f, {0.08f, 0, 0.15f});
        for (int i = 0; i < 4; ++i) {
            const int bass = Degree(song, root + (i == 3 ? 4 : 0)) - 24;
            s.Tone(at + i * beat, beat * 0.9f, Sound::Midi(bass), Sound::Midi(bass), Wave::Square, 0.12f,
                   {0.005f, beat * 0.5f, 0.05f});
        }
        for (int i = 0; i < 8; ++i) {
            const int pattern[] = {0, 2, 4, 7, 4, 2, 4, 2};
            const int step = random.Next() < 0.2f ? pattern[i] + 1 : pattern[i];
            const int note = Degree(song, root + step) + 12;
            s.Tone(at + i * beat / 2, beat / 2, Sound::Midi(note), Sound::Midi(note), Wave::Triangle, 0.09f,
                   {0.004f, beat * 0.3f, 0.03f});
        }
        if (song.drums <= 0) continue;
        for (int i = 0; i < 4; ++i) {
            const float t = at + i * beat;
            if (i % 2 == 0) s.Tone(t, 0.3f, 120, 45, Wave::Sine, 0.5f * song.drums, {0.001f, 0.1f, 0.05f});
            else {
                s.Noise(t, 0.2f, 6000, 2500, 0.25f * song.drums, random, {0.001f, 0.06f, 0.04f}, 400);
                s.Tone(t, 0.12f, 200, 170, Wave::Sine, 0.15f * song.drums, {0.001f, 0.04f, 0.03f});
            }
            for (const float half : {0.0f, 0.5f})
                s.Noise(t + half * beat, 0.06f, 12000, 9000, 0.08f * song.drums, random, {0.001f, 0.015f, 0.02f}, 6000);
        }
    }
    s.FoldIntoLoop(length);
    s.Normalize(0.7f);
    return s;
}

} // namespace

void AddMusicAssets(std::vector<Asset>& table, const Context& /*context*/) {
    auto song = [&table](std::string_view path, Song tune) {
        std::string name(path);
        table.push_back({name, ".wav", [name, tune] {
                             Random random(name);
                             return Render(tune, random).Wav(name.c_str());
                         }});
    };
    // The menus: C major, I-vi-IV-V twice, light drums.
    song(AssetPaths::Audio::Games::Music::LandingPageLoop, {60, 108, {0, 5, 3, 4, 0, 5, 3, 4}, 0.5f});
    // In game: G major, I-V-vi-IV twice, full drums. The four game loops share one file.
    song(AssetPaths::Audio::Games::Music::Loop1, {67, 126, {0, 4, 5, 3, 0, 4, 5, 3}, 1.0f});
}

namespace {
const AssetFamily registered{"Music", &AddMusicAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
