#pragma once
// Opens SDL's audio and SDL_mixer for the lifetime of this object, on the sound device or on
// SDL's silent "dummy" driver (which still decodes clips, so their lengths are known).
namespace engine {

class MixerDevice {
  public:
    enum class Kind { Sound, Dummy };
    explicit MixerDevice(Kind kind);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool open() const { return open_; }
    // Bytes of decoded sound per second of it, for clip lengths.
    double bytesPerSecond() const { return bytesPerSecond_; }

  private:
    bool open_ = false;
    bool subsystem_ = false;
    double bytesPerSecond_ = 0;
};

}  // namespace engine
