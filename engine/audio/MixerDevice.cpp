/*
 * Brings up SDL's audio subsystem, then SDL_mixer on top of it, and undoes both in reverse order.
 * Two flags record how far construction got, so the destructor releases just what was acquired.
 */
#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/core/Debugger.h"

namespace engine {

MixerDevice::MixerDevice(Kind kind) {
    if (kind == Kind::Dummy) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (kind == Kind::Dummy) SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    if (!subsystem_) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
    open_ = true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        // At 44100 Hz, two channels and 16-bit samples this is 44100 * 2 * 2 = 176400.
        bytesPerSecond_ =
            static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    }
    Mix_AllocateChannels(16);
}

MixerDevice::~MixerDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
