#pragma once
// A sound player on a node, over the process's one engine::AudioPlayer. A music source plays
// its clip on the single music stream (looped or not; Pause keeps the place and UnPause goes
// on from it; the last music source to Play owns the stream). A sound source plays clips once
// and lets them overlap. A disabled source plays nothing; disabling or destroying a source
// stops what it plays.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/AudioClip.h"

namespace engine {
class AudioPlayer;
}

namespace game {

class AudioSource : public engine::Component {
  public:
    AudioClip clip;
    bool loop = false;
    bool music = false;  // plays on the music stream
    float volume = 1;

    // The output every source plays through: the one set here (tests, the app), else the
    // app's player. Null: nothing plays.
    static void SetOutput(engine::AudioPlayer* player);
    static engine::AudioPlayer* Output();
    // Decodes the clips at `paths` ("Audios/bet") one a frame, from the next frame on, so
    // that their first plays cost no frame (a scene's sounds, a round's result call).
    static engine::Routine LoadAhead(std::vector<std::string> paths);

    // Starts `clip` from its beginning.
    void Play();
    void Stop();
    // Music: holds the stream where it is. Sounds cannot be held and are stopped.
    void Pause();
    // Music paused by Pause goes on from where it was.
    void UnPause();
    // `c` once over whatever plays (music sources too). Nothing while disabled.
    void PlayOneShot(const AudioClip& c);

    bool isPlaying() const;
    bool paused() const { return state_ == State::Paused; }

    void OnDisable() override;
    static void Fields(engine::FieldTable& f);

  private:
    enum class State { Stopped, Playing, Paused };
    bool OwnsMusic() const;

    State state_ = State::Stopped;
    std::vector<int> sounds_;  // handles of sounds started here
};

}  // namespace game
