#pragma once
// The silent player: plays nothing and keeps every request in order, with the process
// clock's real time, so tests can check what the player would have heard and when. Clips are
// still looked up (a missing one is logged and marked) and, when SDL's silent audio driver
// is there, decoded for their lengths; a sound counts as playing for its length.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MixerDevice.h"

namespace engine {

class RecordingAudioPlayer final : public AudioPlayer {
  public:
    explicit RecordingAudioPlayer(const std::string& assetsRoot);

    void PlayMusic(const std::string& path, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override { musicPaused_ = true; }
    void ResumeMusic() override { musicPaused_ = false; }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    std::string MusicPath() const override { return musicPath_; }
    bool MusicPlaying() const override;
    int PlayOnce(const std::string& path, float volume = 1) override;
    bool IsPlaying(int handle) const override;
    void Stop(int handle) override;
    double ClipSeconds(const std::string& path) override { return clips_->Seconds(path); }
    void Load(const std::string& path) override { loaded_.push_back(path); }
    void StopAll() override;
    void SetAppPaused(bool paused) override { appPaused_ = paused; }

    // Every PlayMusic and PlayOnce so far, oldest first (the latest few thousand: a game
    // left running on a machine without sound keeps a bounded list).
    const std::vector<PlayedClip>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    // The clips asked to be decoded ahead (Load), oldest first.
    const std::vector<std::string>& Loaded() const { return loaded_; }
    float musicVolume() const { return musicVolume_; }

  private:
    void Record(PlayedClip clip);

    struct Sound {
        int handle;
        double ends;
    };

    std::unique_ptr<MixerDevice> device_;
    std::unique_ptr<ClipLibrary> clips_;
    std::vector<PlayedClip> played_;
    std::vector<std::string> loaded_;
    std::vector<Sound> sounds_;
    std::string musicPath_;
    bool musicFound_ = false;
    bool musicPaused_ = false;
    bool appPaused_ = false;
    float musicVolume_ = 1;
    int nextHandle_ = 1;
};

}  // namespace engine
