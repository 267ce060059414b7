/*
 * Checks the audio player through its common interface with two backends: a recorder that notes
 * what was played against a virtual clock, and a mixer that runs on SDL. The fixture writes short
 * silent WAV files into a temporary folder and installs the clock before a player is made, so clip
 * lengths and play times are known numbers. Tests then play clips by path, keep the returned
 * handles, and ask whether sounds and music are still playing as time passes or the app is paused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Debugger.h"

namespace {

namespace fs = std::filesystem;

// Writes a silent 16-bit stereo WAV of `seconds` at 44.1 kHz.
void WriteWav(const fs::path& file, double seconds) {
    const uint32_t rate = 44100, channels = 2, bits = 16;
    // The cast drops a partial frame before the multiplication, so the data holds whole stereo
    // frames. For 0.5 s that is 22050 frames of 4 bytes, 88200 bytes.
    const uint32_t bytes = static_cast<uint32_t>(seconds * rate) * channels * (bits / 8);
    std::ofstream out(file, std::ios::binary);
    // Both writers copy the value's bytes as they lie in memory, which gives the little-endian
    // fields of a WAV file on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, plus the samples.
    // A 0.5 s clip gives 88236.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long, and the format tag 1 that follows means plain PCM.
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    // Bytes per second: 44100 * 2 * 16 / 8 = 176400. The next field is the size of one frame, 4
    // bytes.
    u32(rate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    out.write("data", 4);
    u32(bytes);
    const std::vector<char> silence(bytes, 0);
    out.write(silence.data(), bytes);
}

class Audio : public ::testing::Test {
  protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        // The clock is global, so it is replaced before a test creates a player and starts
        // measuring.
        engine::SetClock(clock_);
        // The test's name is part of the folder, so tests of this fixture running side by side do
        // not delete each other's clips.
        dir_ = fs::temp_directory_path() /
               ("p38-audio-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Audios");
        WriteWav(dir_ / "Audios/bet.wav", 0.5);
        WriteWav(dir_ / "Audios/win.wav", 1.0);
        WriteWav(dir_ / "Audios/roulette_bgm.wav", 2.0);
    }
    void TearDown() override {
        // Puts real time back, or later tests in the same process would inherit a clock that
        // stands still.
        engine::SetClock(std::make_shared<engine::RealClock>());
        fs::remove_all(dir_);
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    fs::path dir_;
};

TEST_F(Audio, RecorderListsClipsInOrderWithTheirTimes) {
    // The first option asks for the recorder and the second is the folder clip paths start from.
    // The cast below confirms which backend came back.
    auto player = engine::CreateAudioPlayer({true, dir_.string()});
    auto* recorder = dynamic_cast<engine::RecordingAudioPlayer*>(player.get());
    ASSERT_NE(recorder, nullptr);

    player->PlayMusic("Audios/roulette_bgm", true);
    clock_->Advance(1.5);
    const int bet = player->PlayOnce("Audios/bet", 0.5f);
    // This path carries its extension and the one before does not. Both must be found, and the
    // list keeps each path as it was given.
    const int win = player->PlayOnce("Audios/win.wav");
    clock_->Advance(0.25);
    {
        // The capture lives only in this block, so it counts just the errors of the two missing
        // plays.
        engine::LogCapture capture;
        // Handle 0 stands for a sound that did not start.
        EXPECT_EQ(player->PlayOnce("Audios/nope"), 0);
        EXPECT_EQ(player->PlayOnce("Audios/nope"), 0);
        EXPECT_EQ(capture.ErrorCount(), 1);  // once per path
        EXPECT_TRUE(capture.ContainsError("Audios/nope"));
    }

    // One row per play call, missing clips included: those are listed with found false, at 1.5 +
    // 0.25 = 1.75 s.
    struct Expected {
        const char* path;
        bool music, loop;
        double time;
        float volume;
        bool found;
    };
    const Expected expected[] = {
        {"Audios/roulette_bgm", true, true, 0, 1, true},
        {"Audios/bet", false, false, 1.5, 0.5f, true},
        {"Audios/win.wav", false, false, 1.5, 1, true},
        {"Audios/nope", false, false, 1.75, 1, false},
        {"Audios/nope", false, false, 1.75, 1, false},
    };
    const auto& played = recorder->Played();
    // Must stop the test on a mismatch, because the loop uses the recorded size to index the
    // expected rows.
    ASSERT_EQ(played.size(), std::size(expected));
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].path, expected[i].path) << i;
        EXPECT_EQ(played[i].music, expected[i].music) << i;
        EXPECT_EQ(played[i].loop, expected[i].loop) << i;
        EXPECT_DOUBLE_EQ(played[i].time, expected[i].time) << i;
        EXPECT_FLOAT_EQ(played[i].volume, expected[i].volume) << i;
        EXPECT_EQ(played[i].found, expected[i].found) << i;
    }

    // Sounds last as long as their clips.
    EXPECT_NEAR(player->ClipSeconds("Audios/win"), 1.0, 1e-3);
    // The time is 1.75 s and the clip ends at 2.0 s.
    EXPECT_TRUE(player->IsPlaying(bet));
    clock_->Advance(0.3);  // 2.05 s: bet (0.5 s from 1.5) is over, win is not
    EXPECT_FALSE(player->IsPlaying(bet));
    EXPECT_TRUE(player->IsPlaying(win));
    // Left alone, this sound would last until 2.5 s, so its end here comes from Stop and not from
    // the clock.
    player->Stop(win);
    EXPECT_FALSE(player->IsPlaying(win));
}

TEST_F(Audio, RecorderKeepsABoundedListOfTheLatestClips) {
    engine::RecordingAudioPlayer recorder(dir_.string());
    // Far more plays than the list may hold. The bounds below let it drop old entries in bulk, as
    // long as 4096 to 8192 remain.
    for (int i = 0; i < 20000; ++i) {
        clock_->Advance(0.01);
        recorder.PlayOnce("Audios/bet");
    }
    EXPECT_LE(recorder.Played().size(), 8192u);
    EXPECT_GE(recorder.Played().size(), 4096u);
    // The newest entry bears the current time, which shows that the old end of the list was
    // dropped.
    EXPECT_DOUBLE_EQ(recorder.Played().back().time, clock_->RealSeconds());
}

TEST_F(Audio, MusicStateFollowsPauseResumeAndStop) {
    auto player = engine::CreateAudioPlayer({true, dir_.string()});
    EXPECT_FALSE(player->MusicPlaying());
    player->PlayMusic("Audios/roulette_bgm", true);
    EXPECT_TRUE(player->MusicPlaying());
    player->PauseMusic();
    EXPECT_FALSE(player->MusicPlaying());
    // A paused track keeps its path, while StopAll below clears it.
    EXPECT_EQ(player->MusicPath(), "Audios/roulette_bgm");
    player->SetAppPaused(true);
    // Resuming in the background does not start the music but is remembered: it plays as soon as
    // the app pause is lifted, with no second ResumeMusic.
    player->ResumeMusic();
    EXPECT_FALSE(player->MusicPlaying());  // still in the background
    player->SetAppPaused(false);
    EXPECT_TRUE(player->MusicPlaying());
    player->StopAll();
    EXPECT_FALSE(player->MusicPlaying());
    EXPECT_EQ(player->MusicPath(), "");
    // A track with no file leaves the player without playing music, even though the call itself
    // returns normally.
    player->PlayMusic("Audios/missing_track", false);
    EXPECT_FALSE(player->MusicPlaying());
}

// The mixer backend on SDL's silent driver: real channels and a real music stream.
TEST_F(Audio, MixerPlaysOverlappingSoundsAndMusic) {
    // SDL picks its driver when audio is opened, so the variable is set before the player is made
    // and removed right after. Other tests then get the machine's own driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto player = engine::CreateAudioPlayer({false, dir_.string()});
    unsetenv("SDL_AUDIODRIVER");
    // A recorder here would mean the mixer failed to open, and the rest of the test would prove
    // nothing about it.
    ASSERT_EQ(dynamic_cast<engine::RecordingAudioPlayer*>(player.get()), nullptr);

    std::vector<int> handles;
    // The mixer does not follow the virtual clock, so the one-second clip is used: it leaves time
    // to check all 24 sounds while they overlap.
    for (int i = 0; i < 24; ++i)
        handles.push_back(player->PlayOnce("Audios/win", 0.2f));
    for (int h : handles) {
        EXPECT_GT(h, 0);  // more sounds than the first channels: more channels are made
        EXPECT_TRUE(player->IsPlaying(h));
    }
    // Stopping one handle must leave its neighbour playing, so handles map to separate sounds.
    player->Stop(handles[3]);
    EXPECT_FALSE(player->IsPlaying(handles[3]));
    EXPECT_TRUE(player->IsPlaying(handles[4]));
    EXPECT_FALSE(player->IsPlaying(0));
    EXPECT_NEAR(player->ClipSeconds("Audios/win"), 1.0, 1e-3);

    player->PlayMusic("Audios/roulette_bgm", true);
    EXPECT_TRUE(player->MusicPlaying());
    player->PauseMusic();
    EXPECT_FALSE(player->MusicPlaying());
    player->SetAppPaused(true);
    player->ResumeMusic();
    EXPECT_FALSE(player->MusicPlaying());  // held while the app is in the background
    player->SetAppPaused(false);
    EXPECT_TRUE(player->MusicPlaying());
    player->StopAll();
    EXPECT_FALSE(player->MusicPlaying());
    // This sound was still playing after its neighbour was stopped, so StopAll is seen to end
    // sounds as well as music.
    EXPECT_FALSE(player->IsPlaying(handles[4]));
    EXPECT_EQ(player->PlayOnce("Audios/none"), 0);
}

TEST_F(Audio, WithoutASoundDeviceThePlayerStillWorks) {
    // On a machine with a sound device this is the mixer; in CI it is the recorder. Either
    // way the calls are safe and a played clip gives a handle.
    auto player = engine::CreateAudioPlayer({false, dir_.string()});
    ASSERT_NE(player, nullptr);
    player->SetMusicVolume(0.3f);
    player->PlayMusic("Audios/roulette_bgm", true);
    EXPECT_GT(player->PlayOnce("Audios/bet"), 0);
    // The length comes from the clip, so it is the same whichever backend was chosen.
    EXPECT_NEAR(player->ClipSeconds("Audios/bet"), 0.5, 1e-3);
    player->StopAll();
}

}  // namespace
