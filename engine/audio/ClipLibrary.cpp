/*
 * Looks clips up in three steps, each with its own cache by path: name to file, file to decoded
 * chunk, file to music. Failures are cached like successes, so a bad path is searched and logged
 * only once. The exception is a clip LateAssets still reports as pending, which no cache records,
 * so a later request tries again.
 */
#include "engine/audio/ClipLibrary.h"

#include <utility>

#include "engine/core/Debugger.h"
#include "engine/core/LateAssets.h"
#include "engine/render/AssetPath.h"

namespace engine {

ClipLibrary::ClipLibrary(std::string assetsRoot, double bytesPerSecond, bool decode)
    : root_(std::move(assetsRoot)), bytesPerSecond_(bytesPerSecond), decode_(decode) {}

// Runs while the mixer is still open: the owner must destroy this object before its MixerDevice.
// Null entries are remembered failures.
ClipLibrary::~ClipLibrary() {
    for (auto& [path, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [path, music] : music_) {
        if (music) Mix_FreeMusic(music);
    }
}

std::optional<std::string> ClipLibrary::File(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return it->second;
    auto file = ResolveAsset(root_, path, {".ogg", ".wav"});
    // A clip still on its way is silent until it lands, and asked for again then.
    if (!file && LateAssets::Pending(path, {".ogg", ".wav"})) return std::nullopt;
    if (!file) {
        Debugger::LogError("Sound \"" + path + "\" not found under " +
                           (root_.empty() ? "." : root_));
    }
    return files_.emplace(path, std::move(file)).first->second;
}

Mix_Chunk* ClipLibrary::Chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const auto file = File(path);
    if (file && decode_) {
        chunk = Mix_LoadWAV(file->c_str());
        if (chunk == nullptr) Debugger::LogError("Sound " + *file + ": " + Mix_GetError());
    }
    // Keeps a null for a missing, undecodable or undecoded clip, but not for a pending one, which
    // a stored null would silence for good.
    if (file || !LateAssets::Pending(path, {".ogg", ".wav"})) chunks_.emplace(path, chunk);
    return chunk;
}

Mix_Music* ClipLibrary::Music(const std::string& path) {
    if (auto it = music_.find(path); it != music_.end()) return it->second;
    Mix_Music* music = nullptr;
    const auto file = File(path);
    if (file && decode_) {
        music = Mix_LoadMUS(file->c_str());
        if (music == nullptr) Debugger::LogError("Music " + *file + ": " + Mix_GetError());
    }
    if (file || !LateAssets::Pending(path, {".ogg", ".wav"})) music_.emplace(path, music);
    return music;
}

// At 176400 bytes per second, a chunk of 352800 bytes lasts 2 s.
double ClipLibrary::Seconds(const std::string& path) {
    Mix_Chunk* chunk = Chunk(path);
    if (chunk == nullptr || bytesPerSecond_ <= 0) return 0;
    return chunk->alen / bytesPerSecond_;
}

}  // namespace engine
