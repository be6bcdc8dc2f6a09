/*
 * Connects the SoftwareMixer to an SDL output device. Open checks the settings, starts SDL audio,
 * builds the backend and only then opens the device, whose callback holds a raw pointer to the
 * backend. From then on Submit passes voices to the mixer on the caller's thread while Callback
 * pulls mixed blocks on SDL's thread, and the destructor closes the device before the mixer goes.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <bit>

namespace Engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const Settings& settings) {
    // The rate check keeps the mixer's constructor from throwing, and the frame limit keeps the
    // count within the Uint16 that SDL takes.
    if (settings.frequency < MIN_AUDIO_FREQUENCY || settings.frequency > MAX_AUDIO_FREQUENCY ||
        settings.bufferFrames < 64 || settings.bufferFrames > 16384 ||
        !std::has_single_bit(static_cast<unsigned>(settings.bufferFrames))) {
        Log::Error(fmt::format("Audio device: unusable settings ({} Hz, {} frames)", settings.frequency,
                               settings.bufferFrames));
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(fmt::format("Audio device: SDL audio does not start: {}", SDL_GetError()));
        return nullptr;
    }
    // Made first, so the callback has its mixer from the first block on.
    auto backend = std::make_unique<SdlAudioBackend>(PrivateKey{}, settings.frequency);
    SDL_AudioSpec wanted{};
    wanted.freq = settings.frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = SoftwareMixer::OUTPUT_CHANNELS;
    wanted.samples = static_cast<Uint16>(settings.bufferFrames);
    wanted.callback = &SdlAudioBackend::Callback;
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to the device's own format, so the mixer's rate holds.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        Log::Error(fmt::format("Audio device: no output device opens: {}", SDL_GetError()));
        // The backend's destructor sees _device at 0 and leaves SDL alone, so the subsystem is
        // released here, once.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->_device = device;
    // SDL opens a device paused; callbacks start with this call.
    SDL_PauseAudioDevice(device, 0);
    Log::Info(fmt::format("Audio device open ({} driver): {} Hz stereo, {} frames per block",
                          SDL_GetCurrentAudioDriver(), obtained.freq, obtained.samples));
    return backend;
}

SdlAudioBackend::SdlAudioBackend(PrivateKey, int frequency) : _mixer(frequency) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (_device == 0) return;  // Open failed before the device: SDL was already let go
    SDL_CloseAudioDevice(_device);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Submit(std::span<const AudioVoice> voices) {
    const int silent = _mixer.Submit(voices);
    // Logged once per backend, since the limit may stay exceeded over many submits.
    if (silent > 0 && !_warnedVoices) {
        _warnedVoices = true;
        Log::Warning(fmt::format("Audio device: {} voices over the limit of {} are silent", silent,
                                 SoftwareMixer::MAX_VOICES));
    }
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int bytes) {
    // SDL gives the size in bytes: 1024 stereo float frames arrive as 8192 bytes, or 2048 samples.
    auto* samples = reinterpret_cast<float*>(stream);
    static_cast<SdlAudioBackend*>(self)->_mixer.Render(
        std::span<float>(samples, static_cast<size_t>(bytes) / sizeof(float)));
}

} // namespace Engine
