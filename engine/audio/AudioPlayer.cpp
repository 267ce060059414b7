/*
 * Chooses the sound backend: the mixer when a device opens, otherwise, or when silence is asked
 * for, the recorder, so a caller gets a player even on a machine without sound.
 */
#include "engine/audio/AudioPlayer.h"

#include <SDL.h>

#include <string>

#include "engine/audio/MixerAudioPlayer.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Debugger.h"

namespace engine {

std::unique_ptr<AudioPlayer> CreateAudioPlayer(const AudioOptions& options) {
    if (!options.silent) {
        if (auto mixer = MixerAudioPlayer::Create(options.assetsRoot)) return mixer;
        Debugger::Warn(std::string("No sound device, sounds are recorded and not played: ") +
                       SDL_GetError());
    }
    return std::make_unique<RecordingAudioPlayer>(options.assetsRoot);
}

}  // namespace engine
