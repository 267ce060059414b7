/*
 * Plays the game's music and sound effects through two sources on one node: audioSource for music,
 * clickAudioSource for effects. One instance holds the static Init. Methods that use the sources
 * call EnsureSources first, because StopMusic destroys the music source. The player's sound and
 * music settings are read when something is played, and SetSoundStatus and SetMusicStatus apply
 * them to the sources.
 */
#include "game/ui/AudioManager.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/SingleInstance.h"
#include "game/shell/GameDataManager.h"
#include "game/ui/AudioClipField.h"
#include "game/ui/AudioSource.h"

namespace game {

P38_REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake() {
    if (!engine::ClaimSingleInstance(Init, this)) return;
    EnsureSources();
}

void AudioManager::Start() {
    // A duplicate that lost the claim in Awake must not create sources.
    if (Init != this) return;
    EnsureSources();
    SetSoundStatus();
}

void AudioManager::OnDestroy() {
    engine::ReleaseSingleInstance(Init, this);
}

// Before the player data is loaded, sound counts as on.
bool AudioManager::SoundOn() {
    return !GameDataManager::GameData || GameDataManager::GameData->IsSoundOpen;
}

bool AudioManager::MusicOn() {
    return !GameDataManager::GameData || GameDataManager::GameData->IsMusicOpen;
}

// May be called at any time: it only replaces a source that is missing or destroyed. A music
// source already on the node is taken over, except the one used for effects.
void AudioManager::EnsureSources() {
    if (!audioSource || audioSource->destroyed()) {
        audioSource = nullptr;
        for (AudioSource* s : node()->GetComponents<AudioSource>()) {
            if (s != clickAudioSource) {
                audioSource = s;
                break;
            }
        }
        if (!audioSource) audioSource = node()->AddComponent<AudioSource>();
        audioSource->music = true;
    }
    if (!clickAudioSource || clickAudioSource->destroyed()) {
        clickAudioSource = node()->AddComponent<AudioSource>();
        clickAudioSource->music = false;
    }
}

void AudioManager::InitStart() {
    started_ = true;
    PlayMusic("roulette_bgm", true);
}

// The clip is set only the first time a name is seen; the map then leads that name to its player.
// With music off the name is still entered, so SetMusicStatus can start it later.
void AudioManager::PlayMusic(const std::string& path, bool loop) {
    EnsureSources();
    auto it = audioSourceList.find(path);
    if (it == audioSourceList.end()) {
        audioSource->clip = AudioClip::Load(path);
        audioSource->loop = loop;
        it = audioSourceList.emplace(path, audioSource).first;
    }
    if (MusicOn())
        it->second->Play();
    else
        it->second->Stop();
}

void AudioManager::StopMusic(const std::string& path, bool /*resumescenemusic*/) {
    const auto it = audioSourceList.find(path);
    if (it == audioSourceList.end()) return;
    AudioSource* player = it->second;
    // The player is destroyed and not just silenced, so the next PlayMusic makes or finds another
    // and sets its clip anew.
    player->Stop();
    engine::Destroy(player);
    // Every name maps to the one player; none of them may keep pointing at the dropped one.
    std::erase_if(audioSourceList, [player](const auto& e) { return e.second == player; });
    if (audioSource == player) audioSource = nullptr;
}

void AudioManager::PauseMusic() {
    EnsureSources();
    audioSource->Pause();
}

void AudioManager::ContinueMusic() {
    EnsureSources();
    if (GameDataManager::GameData && !GameDataManager::GameData->IsMusicOpen) {
        audioSource->Pause();
        return;
    }
    audioSource->loop = true;
    // A paused track goes on from where it stood; one that is already playing is left alone, so it
    // does not start over.
    if (audioSource->paused())
        audioSource->UnPause();
    else if (!audioSource->isPlaying())
        audioSource->Play();
}

void AudioManager::PlayOneShot(const AudioClip& _clip) {
    if (!SoundOn()) return;
    EnsureSources();
    clickAudioSource->PlayOneShot(_clip);
}

void AudioManager::PlayOneShot(const std::string& audioname) {
    PlayOneShot(AudioClip::Load(audioname));
}

void AudioManager::PlayBtnClick() {
    PlayOneShot(au_BtnClick);
}

void AudioManager::PlayOneShot_Delay(const std::string& audioname, float delay) {
    // The values are passed as parameters and not captured: a coroutine keeps copies of its
    // parameters, while captures would die with the lambda object.
    StartRoutine([](AudioManager* self, std::string name, float seconds) -> engine::Routine {
        co_await engine::WaitRealSeconds(seconds);
        self->PlayOneShot(name);
    }(this, audioname, delay));
}

engine::Routine AudioManager::PlayShot(AudioClip _clip, int count) {
    for (int i = 0; i < count; ++i) {
        PlayOneShot(_clip);
        engine::AudioPlayer* out = AudioSource::Output();
        // Waits out the clip's length so the repeats follow each other without overlapping; with
        // no output the wait is 0. PlayOneShot checks the sound setting anew each time, so
        // switching it off silences the remaining repeats.
        co_await engine::WaitRealSeconds(out ? out->ClipSeconds(_clip.path) : 0.0);
    }
}

void AudioManager::SetSoundStatus() {
    EnsureSources();
    if (SoundOn()) {
        clickAudioSource->SetEnabled(true);
    } else {
        clickAudioSource->SetEnabled(false);
        clickAudioSource->Pause();
    }
}

void AudioManager::SetMusicStatus() {
    EnsureSources();
    auto apply = [](AudioSource* s) {
        if (MusicOn()) {
            if (s->paused())
                s->UnPause();
            else if (!s->isPlaying())
                s->Play();
        } else {
            // Paused and not stopped, so switching music on again resumes the track.
            s->Pause();
        }
    };
    apply(audioSource);
    for (const auto& [name, player] : audioSourceList) {
        // audioSource was handled above, so it is skipped here.
        if (player != audioSource) apply(player);
    }
}

void AudioManager::Fields(engine::FieldTable& f) {
    f.Add("au_BtnClick", &AudioManager::au_BtnClick);
}

}  // namespace game
