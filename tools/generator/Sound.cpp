/*
 * Adds voices into one mono buffer of float samples, then shapes and encodes the result. Tone and
 * Noise turn seconds into sample indices and add to what is already there, so voices can overlap
 * and anything past the buffer's end is dropped; Vowel is a stack of Tones. Sums may pass 1 while
 * a sound is built, so a loop is folded first, then normalised, then encoded.
 */
#include "tools/generator/Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "tools/generator/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zorvex::Project::AssetGen {

namespace {

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

float Shape(Wave wave, float phase) {  // phase 0..1
    switch (wave) {
    case Wave::Sine: return std::sin(TwoPi * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    // At 0.7 a square wave has about the same RMS level as a full sine (0.707).
    case Wave::Square: return phase < 0.5f ? 0.7f : -0.7f;
    case Wave::Saw: return 2 * phase - 1;
    }
    return 0;
}

} // namespace

Sound::Sound(float seconds) : _samples(static_cast<size_t>(std::max(0.0f, seconds) * Rate), 0.0f) {}

float Sound::Level(const Envelope& envelope, float t, float length) const {
    float level = envelope.attack > 0 ? std::min(1.0f, t / envelope.attack) : 1.0f;
    // One decay time after the attack the level is down to 1/e, about 0.37.
    if (envelope.decay > 0 && t > envelope.attack) level *= std::exp(-(t - envelope.attack) / envelope.decay);
    const float left = length - t;
    if (envelope.release > 0 && left < envelope.release) level *= std::max(0.0f, left / envelope.release);
    return level;
}

void Sound::Tone(float start, float length, float fromHz, float toHz, Wave wave, float gain, Envelope envelope,
                 float vibratoHz, float vibratoDepth) {
    const size_t first = static_cast<size_t>(start * Rate);
    const size_t count = static_cast<size_t>(length * Rate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        // The glide moves by equal ratios, so halfway from 400 to 900 Hz it is at 600, not 650.
        // Both frequencies must be above zero.
        float hz = fromHz * std::pow(toHz / fromHz, t / length);
        if (vibratoHz > 0) hz *= 1 + vibratoDepth * std::sin(TwoPi * vibratoHz * t);
        _samples[first + i] += gain * Level(envelope, t, length) * Shape(wave, static_cast<float>(phase));
        // Phase is summed step by step, so a changing pitch bends the wave without a jump.
        // Wrapping it keeps it in the 0 to 1 range that Shape expects.
        phase += hz / Rate;
        phase -= std::floor(phase);
    }
}

void Sound::Vowel(float start, float length, float fromHz, float toHz, float formant1, float formant2, float gain,
                  Envelope envelope) {
    for (int harmonic = 1; harmonic <= 24; ++harmonic) {
        const float hz = fromHz * harmonic;
        auto peak = [hz](float formant) { return std::exp(-std::pow((hz - formant) / (formant * 0.25f), 2.0f)); };
        const float weight = (peak(formant1) + 0.7f * peak(formant2) + 0.02f) / harmonic;
        // Skips harmonics that start above 8 kHz or are too faint to matter. The 0.02 floor
        // divided by the harmonic number drops under 0.002 from the eleventh on, so higher ones
        // survive just near a formant.
        if (hz > 8000 || weight < 0.002f) continue;
        Tone(start, length, hz, toHz * harmonic, Wave::Sine, gain * weight, envelope);
    }
}

void Sound::Noise(float start, float length, float fromCutoff, float toCutoff, float gain, Random& random,
                  Envelope envelope, float highPass) {
    const size_t first = static_cast<size_t>(start * Rate);
    const size_t count = static_cast<size_t>(length * Rate);
    float low = 0, highIn = 0, highOut = 0;
    const float highCoefficient = highPass > 0 ? 1.0f / (1.0f + TwoPi * highPass / Rate) : 0;
    for (size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float cutoff = fromCutoff * std::pow(toCutoff / fromCutoff, t / length);
        const float alpha = 1 - std::exp(-TwoPi * cutoff / Rate);
        low += alpha * (random.Signed() - low);
        float value = low;
        if (highPass > 0) {
            highOut = highCoefficient * (highOut + value - highIn);
            highIn = value;
            value = highOut;
        }
        // A low pass loses level as it closes; make some of it back so quiet rumbles stay audible.
        const float makeUp = std::min(4.0f, std::sqrt(8000.0f / std::max(cutoff, 50.0f)));
        // The make-up gain is 2 at a 2000 Hz cutoff and reaches its cap of 4 at 500 Hz; above 8000
        // Hz it falls below 1.
        _samples[first + i] += gain * makeUp * Level(envelope, t, length) * value;
    }
}

void Sound::Add(const Sound& other, float start, float gain) {
    const size_t first = static_cast<size_t>(start * Rate);
    for (size_t i = 0; i < other._samples.size() && first + i < _samples.size(); ++i)
        _samples[first + i] += gain * other._samples[i];
}

float Sound::Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

void Sound::Normalize(float peak) {
    float loudest = 0;
    for (const float s : _samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0) return;
    for (float& s : _samples) s *= peak / loudest;
}

void Sound::FoldIntoLoop(float loopSeconds) {
    const size_t loop = std::min(_samples.size(), static_cast<size_t>(loopSeconds * Rate));
    if (loop == 0) return;
    // The modulo lets a tail longer than the loop wrap round more than once. Adding must come
    // before the resize that cuts the tail off.
    for (size_t i = loop; i < _samples.size(); ++i) _samples[i % loop] += _samples[i];
    _samples.resize(loop);
}

std::vector<uint8_t> Sound::Wav(const char* name) const {
    std::vector<float> clamped(_samples.size());
    std::transform(_samples.begin(), _samples.end(), clamped.begin(), [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    const Engine::AudioClip clip(name, 1, Rate, std::move(clamped));
    return Engine::WavCodec::EncodePcm16(clip);
}

} // namespace Zorvex::Project::AssetGen
