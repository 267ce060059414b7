/*
 * Plays clips through one shared output, looked up anew on each call, so an override or a missing
 * player takes effect at once. Music goes to the single stream and sounds are tracked by handle in
 * sounds_. The state_ field records what this source last asked for, while the player is asked
 * what is really sounding.
 */
#include "game/ui/AudioSource.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/audio/AudioPlayer.h"
#include "game/ui/AudioClipField.h"

namespace game {

P38_REGISTER_COMPONENT(AudioSource);

namespace {
engine::AudioPlayer* outputOverride = nullptr;
}  // namespace

void AudioSource::SetOutput(engine::AudioPlayer* player) {
    outputOverride = player;
}

engine::AudioPlayer* AudioSource::Output() {
    return outputOverride ? outputOverride : engine::App::audio();
}

// The paths are taken by value because the coroutine outlives the call that started it.
engine::Routine AudioSource::LoadAhead(std::vector<std::string> paths) {
    for (const std::string& path : paths) {
        co_await engine::NextFrame();
        if (engine::AudioPlayer* out = Output()) out->Load(path);
    }
}

// Ownership is not stored: the stream is ours while its path equals our clip's.
bool AudioSource::OwnsMusic() const {
    engine::AudioPlayer* out = Output();
    return out && !clip.empty() && out->MusicPath() == clip.path;
}

void AudioSource::Play() {
    engine::AudioPlayer* out = Output();
    if (!out || clip.empty() || !isActiveAndEnabled()) return;
    if (music) {
        out->SetMusicVolume(volume);
        out->PlayMusic(clip.path, loop);
        state_ = State::Playing;
        return;
    }
    Stop();
    // A handle of 0 means nothing started; state_ then stays Stopped from the Stop() above.
    if (const int h = out->PlayOnce(clip.path, volume)) {
        sounds_.push_back(h);
        state_ = State::Playing;
    }
}

void AudioSource::Stop() {
    engine::AudioPlayer* out = Output();
    if (out) {
        // Checked before state_ is reset, and only for the owner, so music another source has
        // since started plays on.
        if (music && state_ != State::Stopped && OwnsMusic()) out->StopMusic();
        for (int h : sounds_)
            out->Stop(h);
    }
    sounds_.clear();
    state_ = State::Stopped;
}

void AudioSource::Pause() {
    engine::AudioPlayer* out = Output();
    if (!music) {
        Stop();
        return;
    }
    if (state_ != State::Playing) return;
    if (out && OwnsMusic()) out->PauseMusic();
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    engine::AudioPlayer* out = Output();
    if (!music || state_ != State::Paused || !isActiveAndEnabled()) return;
    if (out && OwnsMusic()) out->ResumeMusic();
    state_ = State::Playing;
}

void AudioSource::PlayOneShot(const AudioClip& c) {
    engine::AudioPlayer* out = Output();
    if (!out || c.empty() || !isActiveAndEnabled()) return;
    // Drops finished handles first, so the list cannot grow with every shot: with three held and
    // two finished, one stays and the new one joins it.
    std::erase_if(sounds_, [out](int h) { return !out->IsPlaying(h); });
    if (const int h = out->PlayOnce(c.path, volume)) sounds_.push_back(h);
}

bool AudioSource::isPlaying() const {
    engine::AudioPlayer* out = Output();
    if (!out || state_ != State::Playing) return false;
    if (music) return OwnsMusic() && out->MusicPlaying();
    return std::any_of(sounds_.begin(), sounds_.end(), [out](int h) { return out->IsPlaying(h); });
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Fields(engine::FieldTable& f) {
    f.Add("clip", &AudioSource::clip);
    f.Add("loop", &AudioSource::loop);
    f.Add("music", &AudioSource::music);
    f.Add("volume", &AudioSource::volume);
}

}  // namespace game
