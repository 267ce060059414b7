#pragma once
// Sound clips from the assets folder, decoded once and kept: "Audios/bet" is found as .ogg
// or .wav. A missing or broken clip is logged once per path; one still on its way
// (LateAssets) is silent, unlogged, until it lands. Needs an open MixerDevice.
#include <SDL_mixer.h>

#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class ClipLibrary {
  public:
    ClipLibrary(std::string assetsRoot, double bytesPerSecond, bool decode);
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // The file for `path`, or nullopt (logged once) when there is none.
    std::optional<std::string> File(const std::string& path);
    // The decoded clip, or nullptr (logged once).
    Mix_Chunk* Chunk(const std::string& path);
    Mix_Music* Music(const std::string& path);
    double Seconds(const std::string& path);

  private:
    std::string root_;
    double bytesPerSecond_;
    bool decode_;
    std::unordered_map<std::string, std::optional<std::string>> files_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, Mix_Music*> music_;
};

}  // namespace engine
