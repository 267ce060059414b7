/*
 * Stands in for playback by bookkeeping alone: both play calls look the clip up, log the request
 * whether or not it was found, and then update the state that the queries read. A one-shot sound
 * is a handle with an end time that is compared with the real clock, so it finishes without a
 * callback or an update step.
 */
#include "engine/audio/RecordingAudioPlayer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/Clock.h"

namespace engine {

// device_ is declared before clips_, so it exists when the clip library needs its byte rate.
RecordingAudioPlayer::RecordingAudioPlayer(const std::string& assetsRoot)
    : device_(std::make_unique<MixerDevice>(MixerDevice::Kind::Dummy)),
      clips_(
          std::make_unique<ClipLibrary>(assetsRoot, device_->bytesPerSecond(), device_->open())) {}

void RecordingAudioPlayer::Record(PlayedClip clip) {
    constexpr std::size_t kKeep = 4096;
    // At 8192 entries the oldest 4096 go before the new one is added, leaving 4097, so the cost of
    // shifting the list does not fall on each call.
    if (played_.size() >= 2 * kKeep) {
        played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kKeep));
    }
    played_.push_back(std::move(clip));
}

void RecordingAudioPlayer::PlayMusic(const std::string& path, bool loop) {
    musicFound_ = clips_->File(path).has_value();
    Record({path, true, loop, GetClock().RealSeconds(), musicVolume_, musicFound_});
    musicPath_ = path;
    musicPaused_ = false;
}

void RecordingAudioPlayer::StopMusic() {
    musicPath_.clear();
    musicFound_ = false;
    musicPaused_ = false;
}

bool RecordingAudioPlayer::MusicPlaying() const {
    return musicFound_ && !musicPaused_ && !appPaused_;
}

int RecordingAudioPlayer::PlayOnce(const std::string& path, float volume) {
    const bool found = clips_->File(path).has_value();
    const double now = GetClock().RealSeconds();
    Record({path, false, false, now, volume, found});
    // 0 is no sound's handle, since numbering starts at 1.
    if (!found) return 0;
    const int handle = nextHandle_++;
    // Finished sounds are dropped here because IsPlaying only compares times and removes nothing.
    std::erase_if(sounds_, [now](const Sound& s) { return s.ends <= now; });
    sounds_.push_back({handle, now + clips_->Seconds(path)});
    return handle;
}

bool RecordingAudioPlayer::IsPlaying(int handle) const {
    const double now = GetClock().RealSeconds();
    return std::any_of(sounds_.begin(), sounds_.end(),
                       [&](const Sound& s) { return s.handle == handle && s.ends > now; });
}

void RecordingAudioPlayer::Stop(int handle) {
    std::erase_if(sounds_, [handle](const Sound& s) { return s.handle == handle; });
}

void RecordingAudioPlayer::StopAll() {
    sounds_.clear();
    StopMusic();
}

}  // namespace engine
