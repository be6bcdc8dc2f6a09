/*
 * Turns submitted voices into a table that Render mixes block by block. Submit rebuilds the table
 * in _next, moving over entries that continue so that their position, last gain and finished flag
 * survive, then swaps it in. Render adds up the live voices through MixVoice, or moves a silent
 * one on through Skip, and clamps the sum. Both take _mutex, so the device's thread sees either
 * the old table or the new one, never a half-built one.
 */
#include "engine/audio/SoftwareMixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

SoftwareMixer::SoftwareMixer(int outputFrequency) : _outputFrequency(outputFrequency) {
    if (outputFrequency < MIN_AUDIO_FREQUENCY || outputFrequency > MAX_AUDIO_FREQUENCY)
        throw std::invalid_argument(fmt::format("mixer output rate {} Hz is out of range", outputFrequency));
}

// A changed seekSerial makes the lookup fail, and so restarts the voice at its startFrame. An
// entry Submit has already moved from has a null clip, so it cannot be matched twice.
int SoftwareMixer::FindContinuing(const AudioVoice& voice) const {
    for (int i = 0; i < _count; ++i) {
        const Voice& v = _voices[static_cast<size_t>(i)];
        if (v.clip && v.clip == voice.clip && v.source == voice.source && v.playId == voice.playId &&
            v.seekSerial == voice.seekSerial)
            return i;
    }
    return -1;
}

int SoftwareMixer::Submit(std::span<const AudioVoice> voices) {
    // Voices are taken in the order given: of 70, the first 64 are kept and 6 are reported.
    const size_t count = std::min(voices.size(), static_cast<size_t>(MAX_VOICES));
    {
        std::lock_guard lock(_mutex);
        for (size_t i = 0; i < count; ++i) {
            const AudioVoice& in = voices[i];
            Voice& out = _next[i];
            const int existing = in.clip ? FindContinuing(in) : -1;
            if (existing >= 0) {
                out = std::move(_voices[static_cast<size_t>(existing)]);
            } else {
                out.source = in.source;
                out.playId = in.playId;
                out.seekSerial = in.seekSerial;
                out.clip = in.clip;
                out.position = std::max(in.startFrame, 0.0);
                out.renderedGain = in.gain;  // a new voice starts at its level
                out.finished = !in.clip;
            }
            out.gain = in.gain;
            out.loop = in.loop;
            // A 44100 Hz clip at pitch 1 on a 48000 Hz output steps 0.91875 clip frames per output
            // frame.
            out.step = in.clip ? in.clip->Frequency() * static_cast<double>(in.pitch) / _outputFrequency : 0.0;
        }
        std::swap(_voices, _next);
        _count = static_cast<int>(count);
    }
    // The old table's leftovers: dropping their clips outside the lock keeps any freeing off the
    // mixing thread's path.
    for (auto& v : _next) v.clip.reset();
    return static_cast<int>(voices.size() - count);
}

int SoftwareMixer::VoiceCount() const {
    std::lock_guard lock(_mutex);
    return _count;
}

void SoftwareMixer::Render(std::span<float> interleaved) {
    std::fill(interleaved.begin(), interleaved.end(), 0.0f);
    const size_t frames = interleaved.size() / OUTPUT_CHANNELS;
    if (frames == 0) return;
    {
        std::lock_guard lock(_mutex);
        for (int i = 0; i < _count; ++i) {
            Voice& v = _voices[static_cast<size_t>(i)];
            // A voice at pitch 0 stands still: silent rather than a held sample (a DC offset).
            if (v.finished || !v.clip || v.clip->FrameCount() == 0 || v.step <= 0.0) continue;
            // A voice just muted still has a renderedGain above 0 and goes through MixVoice once
            // more, to fade out over the block.
            if (v.gain == 0.0f && v.renderedGain == 0.0f) {
                Skip(v, frames);  // muted voices keep their place
            } else {
                MixVoice(v, interleaved.first(frames * OUTPUT_CHANNELS));
            }
        }
    }
    for (float& s : interleaved) s = std::clamp(s, -1.0f, 1.0f);
}

// A looping 1000-frame clip at position 990 with step 1 stands at 502 after 512 frames.
void SoftwareMixer::Skip(Voice& v, size_t frames) {
    const auto length = static_cast<double>(v.clip->FrameCount());
    v.position += v.step * static_cast<double>(frames);
    if (v.position < length) return;
    if (v.loop) {
        v.position = std::fmod(v.position, length);
    } else {
        v.finished = true;
    }
}

void SoftwareMixer::MixVoice(Voice& v, std::span<float> out) const {
    const std::span<const float> samples = v.clip->Samples();
    const auto length = static_cast<size_t>(v.clip->FrameCount());
    const auto lengthFrames = static_cast<double>(length);
    const size_t channels = static_cast<size_t>(v.clip->Channels());
    const size_t frames = out.size() / OUTPUT_CHANNELS;
    const float rampStep = (v.gain - v.renderedGain) / static_cast<float>(frames);
    double position = v.position;
    for (size_t f = 0; f < frames; ++f) {
        if (position >= lengthFrames) {
            if (!v.loop) {
                v.finished = true;
                break;
            }
            position = std::fmod(position, lengthFrames);
        }
        const auto i0 = static_cast<size_t>(position);
        // The clip's last frame blends into frame 0 in a loop and otherwise into itself, so no
        // read passes the end.
        const size_t i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
        const auto frac = static_cast<float>(position - static_cast<double>(i0));
        // Frame f uses f + 1 ramp steps, so the last frame of the block lands on the target gain
        // and the next block continues from it.
        const float gain = v.renderedGain + rampStep * static_cast<float>(f + 1);
        for (size_t c = 0; c < OUTPUT_CHANNELS; ++c) {
            const size_t from = c < channels ? c : 0;  // mono feeds both sides
            const float a = samples[i0 * channels + from];
            const float b = samples[i1 * channels + from];
            out[f * OUTPUT_CHANNELS + c] += (a + (b - a) * frac) * gain;
        }
        position += v.step;
    }
    // Settles an end reached on the block's last frame, so that the stored position is in range or
    // the voice is finished.
    if (!v.finished && position >= lengthFrames) {
        if (v.loop) {
            position = std::fmod(position, lengthFrames);
        } else {
            v.finished = true;
        }
    }
    v.position = position;
    v.renderedGain = v.gain;
}

} // namespace Engine
