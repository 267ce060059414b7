/*
 * Plays music on SDL_mixer's single stream and one-shots on its channels, giving callers handles
 * instead of channel numbers because channels get reused. Two independent flags decide whether
 * music is held: the game's own pause and the app being in the background. Clips come from
 * ClipLibrary, and a LateAssets listener replays the current request when its file lands.
 */
#include "engine/audio/MixerAudioPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debugger.h"
#include "engine/core/LateAssets.h"

namespace engine {
namespace {

constexpr int kMaxChannels = 64;

// Clamps, then scales to SDL_mixer's 0..128: 0.5 gives 64, and 1.7 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioPlayer> MixerAudioPlayer::Create(const std::string& assetsRoot) {
    auto device = std::make_unique<MixerDevice>(MixerDevice::Kind::Sound);
    if (!device->open()) return nullptr;
    return std::unique_ptr<MixerAudioPlayer>(new MixerAudioPlayer(std::move(device), assetsRoot));
}

// Mix_AllocateChannels(-1) only reports the channel count, so the handle table starts with one
// empty slot per channel.
MixerAudioPlayer::MixerAudioPlayer(std::unique_ptr<MixerDevice> device,
                                   const std::string& assetsRoot)
    : device_(std::move(device)),
      clips_(std::make_unique<ClipLibrary>(assetsRoot, device_->bytesPerSecond(), true)),
      channelHandles_(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0) {
    // The music asked for before its file arrived starts when it does.
    lateListener_ = LateAssets::AddListener([this](const std::string& arrived) {
        // Nothing to do when no music is wanted or a track already holds the stream; a paused
        // track counts as playing here.
        if (musicPath_.empty() || Mix_PlayingMusic()) return;
        for (const char* ext : {"", ".ogg", ".wav"})
            if (LateAssets::SameFile(musicPath_ + ext, arrived)) {
                // PlayMusic clears the pause flag, so a pause requested while the file was on its
                // way is saved and applied again.
                const bool paused = musicPaused_;
                PlayMusic(musicPath_, musicLoop_);
                if (paused) PauseMusic();
                return;
            }
    });
}

// The listener captures this, so it must go before the members do.
MixerAudioPlayer::~MixerAudioPlayer() {
    LateAssets::RemoveListener(lateListener_);
}

void MixerAudioPlayer::PlayMusic(const std::string& path, bool loop) {
    Mix_Music* music = clips_->Music(path);
    musicPath_ = path;
    musicLoop_ = loop;
    musicPaused_ = false;
    // The old track stops even when the new one cannot load. Path and loop flag are already
    // stored, which is what lets the listener start it later.
    if (music == nullptr) {
        Mix_HaltMusic();
        return;
    }
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Debugger::LogError("Music " + path + " cannot play: " + Mix_GetError());
    }
    // Music started in the background is held until SetAppPaused(false).
    if (appPaused_) Mix_PauseMusic();
}

void MixerAudioPlayer::StopMusic() {
    Mix_HaltMusic();
    musicPath_.clear();
    musicPaused_ = false;
}

void MixerAudioPlayer::PauseMusic() {
    musicPaused_ = true;
    Mix_PauseMusic();
}

void MixerAudioPlayer::ResumeMusic() {
    musicPaused_ = false;
    // In the background only the flag changes; SetAppPaused(false) then resumes the music.
    if (!appPaused_) Mix_ResumeMusic();
}

void MixerAudioPlayer::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixVolume(volume));
}

bool MixerAudioPlayer::MusicPlaying() const {
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

int MixerAudioPlayer::PlayOnce(const std::string& path, float volume) {
    Mix_Chunk* chunk = clips_->Chunk(path);
    if (chunk == nullptr) return 0;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // Doubles the channels up to the cap, such as 8, 16, 32, 64. The table must grow with them,
    // since it is indexed by channel. At 64 busy channels the sound is dropped and 0 returned.
    if (channel < 0 && static_cast<int>(channelHandles_.size()) < kMaxChannels) {
        // Every channel is busy: add more rather than drop the sound.
        const int count = std::min(kMaxChannels, static_cast<int>(channelHandles_.size()) * 2);
        Mix_AllocateChannels(count);
        channelHandles_.resize(static_cast<std::size_t>(count), 0);
        channel = Mix_PlayChannel(-1, chunk, 0);
    }
    if (channel < 0) return 0;
    // Volume belongs to the channel and outlasts the sound, so it is set on every play.
    Mix_Volume(channel, MixVolume(volume));
    if (appPaused_) Mix_Pause(channel);
    const int handle = nextHandle_++;
    // Overwriting the slot retires the previous handle, so a late Stop on it cannot cut off this
    // sound.
    channelHandles_[static_cast<std::size_t>(channel)] = handle;
    return handle;
}

int MixerAudioPlayer::ChannelOf(int handle) const {
    // Zero marks an unused slot and must not match one.
    if (handle <= 0) return -1;
    const auto it = std::find(channelHandles_.begin(), channelHandles_.end(), handle);
    return it == channelHandles_.end() ? -1 : static_cast<int>(it - channelHandles_.begin());
}

bool MixerAudioPlayer::IsPlaying(int handle) const {
    const int channel = ChannelOf(handle);
    // A handle stays in its slot after its sound ends, so the channel itself has to be asked.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioPlayer::Stop(int handle) {
    const int channel = ChannelOf(handle);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioPlayer::StopAll() {
    Mix_HaltChannel(-1);
    StopMusic();
}

void MixerAudioPlayer::SetAppPaused(bool paused) {
    // A repeated call changes nothing.
    if (paused == appPaused_) return;
    appPaused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        if (!musicPaused_) Mix_ResumeMusic();
    }
}

}  // namespace engine
