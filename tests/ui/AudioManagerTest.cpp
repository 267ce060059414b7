// The audio service against the silent recorder: what would be heard with the record's music
// and sound switches, across pauses, delays that run on real time, and repeated shots.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Node.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioSource.h"
#include "tests/ui/DeviceFixture.h"

namespace game {
namespace {

// Runs the audio service with a recorder in place of real output and checks what would have been
// heard. SetUp() installs the recorder behind AudioSource, MakeManager() builds the service, and
// the tests call it and step frames, then read the recorder's log and state. The music and sound
// switches live in the shared player record; after changing one, a test calls the service so that
// it takes effect.
class AudioManagerTest : public DeviceTest {
  protected:
    // The base SetUp() points the resources at an empty temporary folder, so the switch to the
    // build's assets has to come after it.
    void SetUp() override {
        DeviceTest::SetUp();
        UseBuildAssets();
        player_ = std::make_unique<engine::RecordingAudioPlayer>(BuildAssets());
        // Only a raw pointer is handed over; player_ keeps ownership and must outlive its use as
        // the output.
        AudioSource::SetOutput(player_.get());
    }
    // The base clears the nodes first, while the recorder is still there for them. The output is
    // then reset so that it does not point to a destroyed recorder.
    void TearDown() override {
        DeviceTest::TearDown();
        AudioSource::SetOutput(nullptr);
    }

    // The service object as the first scene carries it: a node with a music AudioSource.
    AudioManager* MakeManager() {
        engine::Node* n = engine::Node::Create("AudioManager");
        n->AddComponent<AudioSource>();
        return n->AddComponent<AudioManager>();
    }

    // Leaves music out and keeps the order of playing, so tests can compare whole lists.
    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> out;
        for (const auto& p : player_->Played())
            if (!p.music) out.push_back(p.path);
        return out;
    }

    std::unique_ptr<engine::RecordingAudioPlayer> player_;
};

TEST_F(AudioManagerTest, MusicFollowsItsSwitchFromStartUpOn) {
    struct Case {
        bool musicOnAtStart;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musicOnAtStart);
        // The first case's manager has to go, because a second one beside it would destroy itself.
        engine::World::Clear();
        player_->StopAll();
        player_->ClearPlayed();
        Record().IsMusicOpen = c.musicOnAtStart;
        AudioManager* audio = MakeManager();
        Frame();
        audio->InitStart();
        // The clip is loaded either way; it plays only with music on.
        EXPECT_EQ(audio->audioSource->clip.path, "Audios/roulette_bgm");
        EXPECT_TRUE(audio->audioSource->loop);
        EXPECT_EQ(player_->MusicPlaying(), c.musicOnAtStart);

        Record().IsMusicOpen = !c.musicOnAtStart;
        audio->SetMusicStatus();
        EXPECT_EQ(player_->MusicPlaying(), !c.musicOnAtStart);
        // In the case that starts with music off, it is already on here, so this repeated call
        // must leave it playing.
        Record().IsMusicOpen = true;
        audio->SetMusicStatus();
        EXPECT_TRUE(player_->MusicPlaying());
        EXPECT_EQ(player_->MusicPath(), "Audios/roulette_bgm");
    }
}

TEST_F(AudioManagerTest, MusicSwitchedBackOnResumesInsteadOfRestarting) {
    AudioManager* audio = MakeManager();
    audio->InitStart();
    // Starting the music makes one log entry; a restart would add a second, while a resume adds
    // none.
    ASSERT_EQ(player_->Played().size(), 1u);
    Record().IsMusicOpen = false;
    audio->SetMusicStatus();
    EXPECT_FALSE(player_->MusicPlaying());
    Record().IsMusicOpen = true;
    audio->SetMusicStatus();
    EXPECT_TRUE(player_->MusicPlaying());
    // Resumed: no second start of the track.
    EXPECT_EQ(player_->Played().size(), 1u);
}

TEST_F(AudioManagerTest, SoundSwitchSilencesOneShotsAndClicks) {
    AudioManager* audio = MakeManager();
    Frame();
    audio->PlayOneShot("win");
    audio->PlayBtnClick();
    Record().IsSoundOpen = false;
    audio->SetSoundStatus();
    audio->PlayOneShot("lose");
    audio->PlayBtnClick();
    audio->PlayOneShot(AudioClip::Load("Star"));
    EXPECT_FALSE(audio->clickAudioSource->enabled());
    Record().IsSoundOpen = true;
    audio->SetSoundStatus();
    audio->PlayOneShot("store");
    // Six sounds were asked for and three are heard: the two before the switch went off and the
    // one after it came back. Bare names gain the "Audios/" folder.
    EXPECT_EQ(SoundsPlayed(),
              (std::vector<std::string>{"Audios/win", "Audios/btn_click", "Audios/store"}));
    // Sounds never touch the music.
    EXPECT_EQ(player_->MusicPath(), "");
}

TEST_F(AudioManagerTest, DelayedSoundWaitsRealTimeEvenWhileGameTimeStands) {
    AudioManager* audio = MakeManager();
    Frame();
    engine::Time::timeScale = 0;
    audio->PlayOneShot_Delay("collect_Bonus", 0.5f);
    Frames(10);  // 0.33 s
    EXPECT_TRUE(SoundsPlayed().empty());
    // This makes 17 frames, about 0.57 s, just past the delay.
    Frames(7);
    ASSERT_EQ(SoundsPlayed(), (std::vector<std::string>{"Audios/collect_Bonus"}));
    // The frame before the call had already moved the clock to 0.033 s, so a sound due 0.5 s later
    // comes at about 0.533 s, at the edge of the one-frame tolerance; 1e-9 absorbs rounding.
    EXPECT_NEAR(player_->Played().back().time, 0.5, 1.0 / 30 + 1e-9);
}

TEST_F(AudioManagerTest, PlayShotRepeatsAfterEachClipLength) {
    AudioManager* audio = MakeManager();
    Frame();
    const double len = player_->ClipSeconds("Audios/Star");
    ASSERT_GT(len, 0);
    const double start = clock_->RealSeconds();
    audio->StartRoutine(audio->PlayShot(AudioClip::Load("Star"), 3));
    // Runs past three clip lengths, when a fourth shot would be due, and 10 frames more. A clip of
    // 0.5 s would give 45 + 10 frames.
    Frames(static_cast<int>(len * 3 * 30) + 10);
    ASSERT_EQ(SoundsPlayed().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Shots can only start on a frame, so each may come a little late; two frames are allowed.
        EXPECT_NEAR(player_->Played()[i].time - start, i * len, 2.0 / 30) << i;
    }
}

TEST_F(AudioManagerTest, StoppedMusicCanBeStartedAgain) {
    AudioManager* audio = MakeManager();
    audio->InitStart();
    audio->StopMusic("roulette_bgm");
    Frame();
    EXPECT_FALSE(player_->MusicPlaying());
    // Stopping also takes the entry out of the list, and the music must still start again by name.
    EXPECT_TRUE(audio->audioSourceList.empty());
    audio->PlayMusic("roulette_bgm", true);
    EXPECT_TRUE(player_->MusicPlaying());
    EXPECT_EQ(player_->MusicPath(), "Audios/roulette_bgm");
}

TEST_F(AudioManagerTest, ContinueMusicKeepsMusicOffWhenSwitchedOff) {
    AudioManager* audio = MakeManager();
    audio->InitStart();
    audio->PauseMusic();
    EXPECT_FALSE(player_->MusicPlaying());
    audio->ContinueMusic();
    EXPECT_TRUE(player_->MusicPlaying());
    Record().IsMusicOpen = false;
    // With the switch off, ContinueMusic() itself silences music that is playing, with no call to
    // SetMusicStatus().
    audio->ContinueMusic();
    EXPECT_FALSE(player_->MusicPlaying());
}

// Clips asked for ahead are decoded one a frame from the next frame on, not all in the frame
// that asks (a table's sounds as it opens, a round's call as its number is drawn).
TEST_F(AudioManagerTest, ClipsLoadedAheadAreDecodedOneAFrame) {
    engine::Node* n = engine::Node::Create("Sounds");
    auto* source = n->AddComponent<AudioSource>();
    source->StartRoutine(AudioSource::LoadAhead({"Audios/bet", "Audios/win", "Audios/f/17"}));
    // Starting the routine loads nothing yet; the first clip comes with the next frame.
    EXPECT_TRUE(player_->Loaded().empty());
    for (size_t frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(player_->Loaded().size(), frame);
    }
    EXPECT_EQ(player_->Loaded(),
              (std::vector<std::string>{"Audios/bet", "Audios/win", "Audios/f/17"}));
    // A fourth frame adds nothing, as the list is used up.
    Frame();
    EXPECT_EQ(player_->Loaded().size(), 3u);
}

TEST_F(AudioManagerTest, SecondManagerDestroysItself) {
    AudioManager* first = MakeManager();
    MakeManager();
    // The extra manager is gone after one frame together with its whole node, which leaves a
    // single root.
    Frame();
    EXPECT_EQ(AudioManager::Init, first);
    EXPECT_EQ(engine::World::Roots().size(), 1u);
}

}  // namespace
}  // namespace game
