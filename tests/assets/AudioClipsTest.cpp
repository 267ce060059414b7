// Every clip the game plays exists under Audios/ in the build's assets, is a real Ogg Vorbis
// stream that SDL_mixer decodes, and the announcer clips end within the 1 s the table gives
// each of them and sound equally loud.
#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MixerDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path AudiosDir() {
    const char* assets = std::getenv("P38_ASSETS");
    return fs::path(assets ? assets : "assets") / "Audios";
}

std::vector<unsigned char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint64_t LittleEndian(const std::vector<unsigned char>& b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

bool IsPage(const std::vector<unsigned char>& b, size_t at) {
    return at + 27 <= b.size() && b[at] == 'O' && b[at + 1] == 'g' && b[at + 2] == 'g' &&
           b[at + 3] == 'S';
}

// Length in seconds of an Ogg Vorbis file: the last page's granule position (the number of
// samples decoded by its end) over the rate of the identification header. nullopt when the
// bytes are not an Ogg Vorbis stream.
std::optional<double> OggVorbisSeconds(const std::vector<unsigned char>& b) {
    if (!IsPage(b, 0)) return std::nullopt;
    const size_t packet = 27 + b[26];  // header, then one lacing byte per segment
    static const unsigned char kIdent[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    if (packet + 16 > b.size() || !std::equal(std::begin(kIdent), std::end(kIdent), &b[packet]))
        return std::nullopt;
    const uint64_t rate = LittleEndian(b, packet + 12, 4);
    if (rate == 0) return std::nullopt;
    for (size_t at = b.size() - 27 + 1; at-- > 0;) {
        if (IsPage(b, at) && (b[at + 5] & 0x04)) {  // the end-of-stream page
            return static_cast<double>(LittleEndian(b, at + 6, 8)) / static_cast<double>(rate);
        }
    }
    return std::nullopt;
}

struct Clip {
    std::string name;  // as the game names it after "Audios/"
    double minSeconds;
    double maxSeconds;
};

std::vector<Clip> RequiredClips() {
    std::vector<Clip> clips = {
        {"roulette_bgm", 20.0, 40.0},  // looped music
        {"ballrolling", 4.0, 5.5},     // covers the 4.8 s run of the ball
        {"betdownplease_f", 0.2, 1.0},
        {"bet", 0.02, 1.0},
        {"ballfall", 0.1, 1.5},
        {"win", 0.1, 2.0},
        {"lose", 0.1, 2.0},
        {"roulette_levelup", 0.3, 3.0},
        {"box_open", 0.1, 2.0},
        {"collect_Bonus", 0.1, 2.0},
        {"smoke", 0.1, 2.0},
        {"turn_page", 0.1, 1.5},
        {"store", 0.1, 2.0},
        {"Star", 0.1, 1.5},
        {"achievement", 0.1, 2.0},
        {"btn_click", 0.01, 0.3},
    };
    for (const char* word :
         {"red", "black", "odd", "even", "straightup", "bigwin", "hugewin", "megawin"}) {
        clips.push_back({std::string("f/") + word, 0.15, 1.0});
    }
    for (int n = 0; n <= 37; ++n)
        clips.push_back({"f/" + std::to_string(n), 0.15, 1.0});
    return clips;
}

TEST(AudioClips, EveryClipExistsWithAPlausibleLength) {
    for (const Clip& clip : RequiredClips()) {
        const fs::path path = AudiosDir() / (clip.name + ".ogg");
        ASSERT_TRUE(fs::exists(path)) << path;
        const std::optional<double> seconds = OggVorbisSeconds(ReadAll(path));
        ASSERT_TRUE(seconds) << path << " is not an Ogg Vorbis stream";
        EXPECT_GE(*seconds, clip.minSeconds) << clip.name;
        EXPECT_LT(*seconds, clip.maxSeconds) << clip.name;
    }
}

TEST(AudioClips, SdlMixerDecodesEveryClipToItsLength) {
    engine::MixerDevice device(engine::MixerDevice::Kind::Dummy);
    if (!device.open()) GTEST_SKIP() << "SDL audio (dummy driver) is not available";
    engine::ClipLibrary clips(AudiosDir().parent_path().string(), device.bytesPerSecond(), true);
    for (const Clip& clip : RequiredClips()) {
        const std::string path = "Audios/" + clip.name;
        ASSERT_NE(clips.Chunk(path), nullptr) << path;
        const auto header = OggVorbisSeconds(ReadAll(AudiosDir() / (clip.name + ".ogg")));
        ASSERT_TRUE(header) << path;
        EXPECT_NEAR(clips.Seconds(path), *header, 0.01) << path;
    }
}

// RMS level in dBFS of a decoded 16-bit clip, over the windows of 20 ms that carry sound (the
// silence around a word would make a short word read quieter than it sounds).
double SpokenLevelDb(const Mix_Chunk& chunk, int frequency, int channels) {
    const auto* samples = reinterpret_cast<const int16_t*>(chunk.abuf);
    const size_t count = chunk.alen / sizeof(int16_t);
    const size_t window = static_cast<size_t>(frequency / 50 * channels);
    double sum = 0;
    size_t used = 0;
    for (size_t at = 0; at + window <= count; at += window) {
        double w = 0;
        for (size_t i = at; i < at + window; ++i)
            w += double(samples[i]) * samples[i];
        if (10 * std::log10(w / window / (32768.0 * 32768.0) + 1e-12) < -45) continue;
        sum += w;
        used += window;
    }
    if (used == 0) return -120;
    return 10 * std::log10(sum / used / (32768.0 * 32768.0));
}

// A regenerated croupier clip that skipped the level match (a raw synthesiser take sits some
// 6 dB lower, a peak-normalised short word some 4 dB higher) stands out from the rest.
TEST(AudioClips, AnnouncerClipsAreLevelMatched) {
    engine::MixerDevice device(engine::MixerDevice::Kind::Dummy);
    if (!device.open()) GTEST_SKIP() << "SDL audio (dummy driver) is not available";
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    if (format != AUDIO_S16SYS) GTEST_SKIP() << "the mixer does not decode to 16-bit samples";
    engine::ClipLibrary clips(AudiosDir().parent_path().string(), device.bytesPerSecond(), true);
    std::vector<std::string> names = {"betdownplease_f"};
    for (const Clip& clip : RequiredClips())
        if (clip.name.rfind("f/", 0) == 0) names.push_back(clip.name);
    for (const std::string& name : names) {
        Mix_Chunk* chunk = clips.Chunk("Audios/" + name);
        ASSERT_NE(chunk, nullptr) << name;
        EXPECT_NEAR(SpokenLevelDb(*chunk, frequency, channels), -17.5, 2.5) << name;
    }
}

}  // namespace
