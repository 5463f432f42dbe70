/*
 * Opens the default audio device and feeds it from the shared mixing. The constructor hooks a
 * callback in as SDL_mixer's music player, which then asks for samples buffer by buffer.
 */
#include "platform/audio/SdlAudioOutput.h"

#include "platform/audio/SilentAudioOutput.h"
#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace qv::platform {

namespace {

constexpr int SamplesPerSecond = 44100;
constexpr int BufferSamples = 1024;
constexpr int Mono = 1;
constexpr int KeepFormat = 0; // SDL converts to whatever the device wants.

void Fill(void* output, Uint8* stream, int bytes) {
    // The size comes in bytes: 4096 of them are 1024 mono float samples.
    static_cast<AudioOutput*>(output)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)}, SamplesPerSecond);
}

} // namespace

std::unique_ptr<AudioOutput> SdlAudioOutput::OpenOrSilent() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(SamplesPerSecond, AUDIO_F32SYS, Mono, BufferSamples, nullptr, KeepFormat) == 0)
        return std::unique_ptr<AudioOutput>(new SdlAudioOutput);

    Log::Warning(std::string("No audio device, so there will be no sound: ") + SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudioOutput>();
}

SdlAudioOutput::SdlAudioOutput() {
    // The callback casts the void pointer back to the base class, so it must be given exactly that
    // type.
    Mix_HookMusic(Fill, static_cast<AudioOutput*>(this));
}

SdlAudioOutput::~SdlAudioOutput() {
    // Unhooked first, so the callback can no longer reach this object while it is torn down.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace qv::platform
