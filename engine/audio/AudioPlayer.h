#pragma once
// Sound for the game: one music track at a time and any number of overlapping one-shot
// sounds, named by resource path ("Audios/bet", found as .ogg or .wav). Two backends:
//   mixer    — SDL_mixer on the sound device;
//   recorder — silent, keeps the list of clips asked for (with the clock's real time) so
//              tests can check what would have been heard. Used when asked for, and when no
//              sound device can be opened (one log line).
// A missing clip is logged once per path and plays nothing.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioOptions {
    bool silent = false;     // the recorder, whatever devices exist
    std::string assetsRoot;  // folder that "Audios/..." is relative to
};

// One request to the player, as the recorder keeps it.
struct PlayedClip {
    std::string path;
    bool music = false;
    bool loop = false;
    double time = 0;    // GetClock().RealSeconds() when it was asked for
    float volume = 1;   // 0..1
    bool found = true;  // false when no such clip exists (nothing would be heard)
};

class AudioPlayer {
  public:
    virtual ~AudioPlayer() = default;

    // Starts `path` from its beginning as the music, replacing any music playing.
    virtual void PlayMusic(const std::string& path, bool loop) = 0;
    virtual void StopMusic() = 0;
    // Pause keeps the position; Resume carries on from it.
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;  // 0..1
    // The music last started (empty after StopMusic) and whether it is audible now.
    virtual std::string MusicPath() const = 0;
    virtual bool MusicPlaying() const = 0;

    // Plays `path` once over whatever else plays. Returns a handle (> 0), or 0 when nothing
    // plays (missing clip).
    virtual int PlayOnce(const std::string& path, float volume = 1) = 0;
    virtual bool IsPlaying(int handle) const = 0;
    virtual void Stop(int handle) = 0;
    // Length of a clip in seconds (0 when it cannot be loaded).
    virtual double ClipSeconds(const std::string& path) = 0;
    // Decodes a one-shot clip now and keeps it, so that its first PlayOnce costs no frame (a
    // missing clip is logged as PlayOnce would). The recorder only lists it.
    virtual void Load(const std::string& /*path*/) {}
    // Stops the music and every sound.
    virtual void StopAll() = 0;
    // The app went to the background (true) or came back: holds and releases everything,
    // without changing what PauseMusic decided.
    virtual void SetAppPaused(bool paused) = 0;
};

// Never null.
std::unique_ptr<AudioPlayer> CreateAudioPlayer(const AudioOptions& options);

}  // namespace engine
