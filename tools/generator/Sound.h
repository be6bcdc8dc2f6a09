#pragma once

#include <cstdint>
#include <vector>

namespace Zorvex::Project::AssetGen {

class Random;

enum class Wave { Sine, Triangle, Square, Saw };

// How a voice's level moves: a linear rise over `attack` seconds, then an exponential fall with
// time constant `decay` (0: held), and always a short linear release to silence at its end, so no
// voice stops on a jump.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float release = 0.01f;
};

// A mono sound being synthesised, at 44.1 kHz. Voices are added at a start time; a loop folds what
// rings past its length back onto its start, so the end meets the beginning without a click.
class Sound {
public:
    static constexpr int Rate = 44100;

    explicit Sound(float seconds);

    float Seconds() const { return static_cast<float>(_samples.size()) / Rate; }

    // A tone gliding exponentially from `fromHz` to `toHz`; `vibratoHz`/`vibratoDepth` (a ratio)
    // wobble the pitch.
    void Tone(float start, float length, float fromHz, float toHz, Wave wave, float gain, Envelope envelope = {},
              float vibratoHz = 0, float vibratoDepth = 0);
    // A tone built from the first harmonics of `hz`, each weighted by its nearness to the formant
    // peaks: a rough sung or shouted vowel.
    void Vowel(float start, float length, float fromHz, float toHz, float formant1, float formant2, float gain,
               Envelope envelope = {});
    // White noise through a one-pole low pass gliding from `fromCutoff` to `toCutoff` Hz, and a
    // one-pole high pass at `highPass` Hz (0: none).
    void Noise(float start, float length, float fromCutoff, float toCutoff, float gain, Random& random,
               Envelope envelope = {}, float highPass = 0);
    // Another sound mixed in from `start` seconds on (cut at this one's end).
    void Add(const Sound& other, float start, float gain = 1);
    // A note of an equal-tempered scale, MIDI numbering (69 = A 440 Hz).
    static float Midi(int note);

    // Scales to the given peak (no-op on silence).
    void Normalize(float peak);
    // Ready to loop: everything past `loopSeconds` is added onto the start, the rest cut away.
    void FoldIntoLoop(float loopSeconds);

    const std::vector<float>& Samples() const { return _samples; }
    // A 16-bit PCM WAV file of the sound.
    std::vector<uint8_t> Wav(const char* name) const;

private:
    float Level(const Envelope& envelope, float t, float length) const;

    std::vector<float> _samples;
};

} // namespace Zorvex::Project::AssetGen
