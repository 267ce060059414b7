#pragma once
// Sound through SDL_mixer on the device: music on SDL_mixer's music stream, one-shot sounds
// on mixing channels (more are added when all are busy). Music asked for while its file is
// still on its way (LateAssets) starts when it lands.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MixerDevice.h"

namespace engine {

class MixerAudioPlayer final : public AudioPlayer {
  public:
    // nullptr when no sound device can be opened.
    static std::unique_ptr<MixerAudioPlayer> Create(const std::string& assetsRoot);
    ~MixerAudioPlayer() override;

    void PlayMusic(const std::string& path, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    std::string MusicPath() const override { return musicPath_; }
    bool MusicPlaying() const override;
    int PlayOnce(const std::string& path, float volume = 1) override;
    bool IsPlaying(int handle) const override;
    void Stop(int handle) override;
    double ClipSeconds(const std::string& path) override { return clips_->Seconds(path); }
    void Load(const std::string& path) override { clips_->Chunk(path); }
    void StopAll() override;
    void SetAppPaused(bool paused) override;

  private:
    MixerAudioPlayer(std::unique_ptr<MixerDevice> device, const std::string& assetsRoot);
    int ChannelOf(int handle) const;

    std::unique_ptr<MixerDevice> device_;
    std::unique_ptr<ClipLibrary> clips_;
    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    int lateListener_ = 0;
    bool appPaused_ = false;
    std::vector<int> channelHandles_;  // the handle playing on each channel
    int nextHandle_ = 1;
};

}  // namespace engine
