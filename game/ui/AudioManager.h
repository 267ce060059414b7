#pragma once
// Music and one-shot sounds under "Audios/", silent when the record switches them off
// (IsMusicOpen, IsSoundOpen; without a record both count as on). A long-lived service of
// the first scene: the first copy to wake is AudioManager::Init and survives scene loads; a
// duplicate (the first scene loaded again) destroys itself at once.
//
//   AudioManager::Init->PlayOneShot("win");     // "Audios/win", once, if sound is on
//   AudioManager::Init->PlayBtnClick();         // every button press
//   AudioManager::Init->SetMusicStatus();       // after the settings flipped IsMusicOpen
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/AudioClip.h"

namespace game {

class AudioSource;

class AudioManager : public engine::Component {
  public:
    static inline AudioManager* Init = nullptr;

    AudioClip au_BtnClick{"Audios/btn_click"};
    // The music player: the AudioSource already on this node (one is added when there is
    // none). Every music name maps to it: there is one music stream.
    AudioSource* audioSource = nullptr;
    // The sound player, added to this node when the manager starts.
    AudioSource* clickAudioSource = nullptr;
    std::map<std::string, AudioSource*> audioSourceList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Start-up step 4: the looped background music "roulette_bgm".
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

    // Loads "Audios/" + path into the music player the first time a name is used, then plays
    // it when music is on (stops it otherwise). A name used before plays whatever clip the
    // player holds now.
    void PlayMusic(const std::string& path, bool loop);
    // Stops and drops the player of `path`; the next PlayMusic sets up a new one.
    // `resumescenemusic` is not used.
    void StopMusic(const std::string& path, bool resumescenemusic = false);
    void PauseMusic();
    // Back from a pause of the game's own (a video): plays on unless music is switched off.
    void ContinueMusic();
    // Once on the sound player, overlapping, when sound is on.
    void PlayOneShot(const AudioClip& _clip);
    void PlayOneShot(const std::string& audioname);
    void PlayBtnClick();
    // PlayOneShot(audioname) after `delay` seconds of real time (runs while game time stands).
    void PlayOneShot_Delay(const std::string& audioname, float delay);
    // `_clip` `count` times in a row, each followed by a real-time wait of the clip's length.
    engine::Routine PlayShot(AudioClip _clip, int count);
    // Follow the record's switches after the settings changed them.
    void SetSoundStatus();
    void SetMusicStatus();
    void ChangeMainMusic() {}

    static void Fields(engine::FieldTable& f);

  private:
    void EnsureSources();
    static bool SoundOn();
    static bool MusicOn();

    bool started_ = false;
};

}  // namespace game
