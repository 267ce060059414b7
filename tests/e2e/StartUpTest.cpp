// The start-up of the real program, headless and offline: the first scene runs its steps and
// opens the tutorial for a new player and the menu for everyone else; closing the app in the
// middle of a first tutorial skips it for good; the quit dialog's quit button ends the program;
// a second game on a folder another one holds stops at once; saves that keep failing on a
// full disk are told to the player once.
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "LaunchFixture.h"
#include "engine/store/DataFolderLock.h"

namespace p38e2e {
namespace {

TEST_F(LaunchTest, FirstLaunchOpensTheTutorialWithTheStartingChips) {
    Session s = Run(R"(frames 10
expect Canvas/TutorialPanel/FirstPanel visible
expect Canvas/ChipInfo/text text "20,000"
)");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto record = ReadRecord();
    ASSERT_TRUE(record) << s.output;
    EXPECT_EQ(record->LaunchCount, 1);
    EXPECT_EQ(record->Version, 120);
    EXPECT_FALSE(record->TimeZoneFixed) << "an offline launch never fixes the offset";
}

TEST_F(LaunchTest, AnyTutorialProgressOpensTheMenu) {
    for (int32_t index : {1, 21, 22, 23, 57}) {
        SCOPED_TRACE(index);
        game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        record.TutorialIndex = index;
        record.PlayerChip = 1234567;
        record.PlayerLevel = 9;
        record.Version = 120;
        WriteRecord(record);
        Session s = Run(R"(frames 10
expect Canvas/RoomItems visible
expect Canvas/ChipInfo/ChipText text "1.23M"
expect Canvas/LevelInfo/badge/LevelText text "9"
)");
        EXPECT_EQ(s.exitCode, 0) << s.output;
        auto after = ReadRecord();
        ASSERT_TRUE(after);
        // Closing the app (the end of the script) in a first tutorial skips it for good; a
        // later stage is kept as it is.
        EXPECT_EQ(after->TutorialIndex, index <= 21 ? 23 : index);
    }
}

TEST_F(LaunchTest, QuittingDuringAFirstTutorialSkipsItForGood) {
    Session s = Run("frames 10\nexpect Canvas/TutorialPanel/FirstPanel visible\nquit\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto record = ReadRecord();
    ASSERT_TRUE(record) << s.output;
    EXPECT_EQ(record->TutorialIndex, 23);
    EXPECT_NE(s.output.find("### Save Data"), std::string::npos) << s.output;

    s = Run("frames 10\nexpect Canvas/RoomItems visible\n");
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(ReadRecord()->LaunchCount, 2);
}

TEST_F(LaunchTest, GoingToTheBackgroundSavesTheRecord) {
    Session s = Run("frames 10\npause\nresume\nframes 2\n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_NE(s.output.find("### OnApplicationPause True"), std::string::npos) << s.output;
    EXPECT_NE(s.output.find("### OnApplicationPause False"), std::string::npos) << s.output;
}

TEST_F(LaunchTest, TheQuitDialogsQuitButtonEndsTheProgramAndSavesTheRecord) {
    game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
    record.TutorialIndex = 23;
    record.Version = 120;
    record.PlayerChip = 777;
    WriteRecord(record);
    // Nothing after the button may run: the last step would fail the session.
    Session s = Run(R"(frames 10
expect Canvas/RoomItems visible
back
wait 1
expect Canvas/QuitPanel visible
tap Canvas/QuitPanel/quit/quitBtn
frames 5
expect Canvas/QuitPanel/no-such-node visible
)");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_NE(s.output.find("app: quit with exit code 0"), std::string::npos) << s.output;
    EXPECT_NE(s.output.find("### Save Data"), std::string::npos) << s.output;
    auto after = ReadRecord();
    ASSERT_TRUE(after) << s.output;
    EXPECT_EQ(after->PlayerChip, 777);
    EXPECT_EQ(after->LaunchCount, record.LaunchCount + 1);
}

TEST_F(LaunchTest, ASecondGameOnAHeldFolderSaysSoAndWritesNothing) {
    // The first game's record, then the folder held as that game holds it while it runs.
    WriteRecord(ReturningPlayer(46000));
    auto listing = [&] {
        std::vector<std::pair<std::string, std::uintmax_t>> files;
        for (const auto& entry : fs::directory_iterator(DataDir()))
            files.emplace_back(entry.path().filename().string(), fs::file_size(entry.path()));
        std::sort(files.begin(), files.end());
        return files;
    };
    engine::DataFolderLock::Outcome outcome;
    std::string why;
    auto first = engine::DataFolderLock::Acquire(DataDir(), outcome, why);
    ASSERT_EQ(outcome, engine::DataFolderLock::Outcome::Held) << why;
    const auto before = listing();

    Session second = Run("frames 10\nquit\n");
    EXPECT_NE(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Pocket 38 is already running"), std::string::npos)
        << second.output;
    EXPECT_EQ(listing(), before) << "the second game wrote into the folder";
    EXPECT_FALSE(fs::exists(DataDir() / "pocket38.log"));

    first.reset();  // the first game quits: the next launch plays as usual
    Session next = Run("wait 3\nexpect Canvas/ChipInfo/ChipText text \"46,000\"\n");
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

// A lock file that is a dangling link (or anything but a plain file) neither lets a second game
// in nor is written through: the folder itself is locked.
TEST_F(LaunchTest, ADanglingLockLinkStillKeepsASecondGameOut) {
    WriteRecord(ReturningPlayer(46000));
    fs::create_symlink(dir_ / "gone" / "pocket38.lock", DataDir() / "pocket38.lock");
    engine::DataFolderLock::Outcome outcome;
    std::string why;
    auto first = engine::DataFolderLock::Acquire(DataDir(), outcome, why);
    ASSERT_EQ(outcome, engine::DataFolderLock::Outcome::Held) << why;
    Session second = Run("frames 10\nquit\n");
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("Pocket 38 is already running"), std::string::npos)
        << second.output;
    first.reset();
    Session alone = Run("wait 3\nexpect Canvas/ChipInfo/ChipText text \"46,000\"\n");
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
    EXPECT_FALSE(fs::exists(dir_ / "gone")) << "the link was followed";
}

// Another program's write transaction on the folder's store, held from construction until
// destruction, or until `letGoWhen` (polled) is true.
class StoreHeldElsewhere {
  public:
    explicit StoreHeldElsewhere(const fs::path& store, std::function<bool()> letGoWhen = nullptr)
        : thread_([this, store, letGo = std::move(letGoWhen)] {
              sqlite3* db = nullptr;
              sqlite3_open(store.c_str(), &db);
              held_ = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
              started_ = true;
              while (!done_ && !(letGo && letGo()))
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
              sqlite3_close(db);
          }) {
        while (!started_)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(held_) << "the store's write lock was not taken";
    }
    ~StoreHeldElsewhere() {
        done_ = true;
        thread_.join();
    }

  private:
    std::atomic<bool> held_{false}, started_{false}, done_{false};
    std::thread thread_;
};

// 100 on 17 at the second table with 17 drawn, and the script's `afterThePress` lines.
std::string RoundOnSeventeen(const std::string& afterThePress) {
    return "frames 12\n"
           "tap Canvas/RoomItems/Viewport/Content/Room1\n"
           "wait 2\n"
           "tap Canvas/TableParent/chipBg/1chip\n"
           "tap Canvas/TableParent/ColliderLayer/Straight/1_17\n"
           "random 17\n"
           "tap Canvas/TableParent/spinBtn\n" +
           afterThePress;
}
// The next launch shows that round's win: 46,000 - 100 + 3,600.
constexpr const char* kWon = "wait 3\nexpect Canvas/ChipInfo/ChipText text \"49,500\"\n";

// Another process holding the store's write lock through the quit: the game tries again for a
// few seconds, then says where the progress is kept and exits with 3; the next launch, the lock
// gone, has the round's win. A lock let go while the quit waits is simply saved through.
TEST_F(LaunchTest, AWinKeptThroughAQuitUnderAStoreLockComesBackAtTheNextLaunch) {
    const fs::path log = DataDir() / "pocket38.log";
    for (const bool letGoWhileWaiting : {false, true}) {
        SCOPED_TRACE(letGoWhileWaiting ? "let go while the quit waits" : "held past the quit");
        fs::remove_all(DataDir());
        fs::create_directories(DataDir());
        WriteRecord(ReturningPlayer(46000));
        Session s;
        {
            // For the whole session, or until the game's quit says it is waiting.
            StoreHeldElsewhere held(DataDir() / engine::SqliteKeyValueStore::kFileName, [&] {
                std::ifstream in(log);
                const std::string text(std::istreambuf_iterator<char>(in), {});
                return letGoWhileWaiting && text.find("trying again") != std::string::npos;
            });
            s = Run(RoundOnSeventeen("wait 12\nquit\n"));
        }
        if (letGoWhileWaiting) {
            EXPECT_EQ(s.exitCode, 0) << s.output;
            EXPECT_EQ(s.output.find("could not save"), std::string::npos) << s.output;
        } else {
            EXPECT_EQ(s.exitCode, 3) << s.output;
            EXPECT_NE(s.output.find("Pocket 38 could not save to its store. Your progress is kept "
                                    "in " +
                                    (DataDir() / "record.copy").string()),
                      std::string::npos)
                << s.output;
        }
        Session next = Run(kWon);
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(ReadRecord()->PlayerChip, 49500);
    }
}

// The store locked by another program from before the spin's press, and the game killed while
// the wheel turns: only the record's copy holds the press (its stake and the round drawn), and
// the next launch, taking it, books the round, so the win the wheel had decided is there.
TEST_F(LaunchTest, ARoundTheStoreMissedIsBookedFromTheRecordsCopy) {
    WriteRecord(ReturningPlayer(46000));
    const fs::path copy = DataDir() / "record.copy";
    {
        StoreHeldElsewhere held(DataDir() / engine::SqliteKeyValueStore::kFileName);
        std::ofstream(dir_ / "round.txt") << RoundOnSeventeen("wait 600\n");
        // Killed once the copy holds the round in flight.
        const std::string out =
            Bash(GameCommand(dir_ / "round.txt") +
                 " >/dev/null 2>&1 & pid=$!; for i in $(seq 1200); do grep -qa '^journal ' '" +
                 copy.string() + "' 2>/dev/null && break; sleep 0.05; done; kill -KILL $pid; " +
                 "wait $pid; echo exit=$?");
        EXPECT_NE(out.find("exit=137"), std::string::npos) << out;
    }
    Session next = Run(kWon);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("comes back from its copy"), std::string::npos) << next.output;
    EXPECT_NE(next.output.find("Round 17 of the last launch booked"), std::string::npos)
        << next.output;
}

// Damage anywhere in a small store (256 bytes over the start of each page in turn: its header,
// the key/value table's root, the record's cells) never costs the player the balance: what the
// store no longer yields, the record's copy beside it brings back.
TEST_F(LaunchTest, DamageAtEveryPageOfTheStoreKeepsTheBalance) {
    WriteRecord(ReturningPlayer(46000));
    ASSERT_EQ(Run("frames 10\nquit\n").exitCode, 0);  // the quit save writes the copy too
    const fs::path store = DataDir() / engine::SqliteKeyValueStore::kFileName;
    const fs::path pristine = dir_ / "pristine";
    fs::create_directories(pristine);
    for (const auto& entry : fs::directory_iterator(DataDir()))
        fs::copy(entry.path(), pristine / entry.path().filename());
    const auto size = fs::file_size(store);
    ASSERT_GE(size, 2u * 4096) << "a store of at least a header page and a table";
    for (std::uintmax_t offset = 0; offset < size; offset += 4096) {
        SCOPED_TRACE("256 bytes at offset " + std::to_string(offset));
        fs::remove_all(DataDir());
        fs::copy(pristine, DataDir());
        {
            std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(offset));
            const std::string junk(256, '\xa5');
            file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
        Session s = Run("wait 3\nexpect Canvas/ChipInfo/ChipText text \"46,000\"\n");
        EXPECT_EQ(s.exitCode, 0) << s.output;
    }
}

// A closed terminal (SIGHUP) ends the game as SIGTERM and SIGINT do: with the quit save, not
// killed on the spot. A closed stdout (SIGPIPE) does not end it at all.
TEST_F(LaunchTest, EachSignalThatEndsTheGameSavesAsItsQuitDoes) {
    // Signalled once the record is loaded and its launch counted in memory.
    const std::string loaded = "### Init Data";
    const fs::path log = DataDir() / "pocket38.log";
    auto saved = [&](int before) {
        std::ifstream in(log);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        EXPECT_NE(text.find("### Save Data done"), std::string::npos) << text;
        auto after = ReadRecord();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->LaunchCount, before + 1) << "the launch was not saved";
    };
    for (const char* signal : {"TERM", "INT", "HUP"}) {
        SCOPED_TRACE(signal);
        WriteRecord(ReturningPlayer(46000));
        const int before = ReadRecord()->LaunchCount;
        EXPECT_EQ(RunAndSignal("wait 1\nlog a line after the load\nwait 3600\n", loaded, signal),
                  0);
        saved(before);
    }
    // The reader of its output goes away once the record is loaded: the lines after it meet a
    // closed pipe, and the game plays on to its own quit and saves there.
    WriteRecord(ReturningPlayer(46000));
    const int before = ReadRecord()->LaunchCount;
    fs::remove(log);
    std::ofstream(dir_ / "piped.txt") << "wait 1\nlog a line after the load\nwait 1\nquit\n";
    const std::string out = Bash(GameCommand(dir_ / "piped.txt") + " 2>&1 | sed -n '/" + loaded +
                                 "/q'; echo exit=${PIPESTATUS[0]}");
    EXPECT_NE(out.find("exit=0"), std::string::npos) << out;
    saved(before);
}

TEST_F(LaunchTest, ADiskTooFullToSaveOnIsToldToThePlayerOnce) {
    struct Mount {
        fs::path at;
        bool on;
        ~Mount() {
            if (on) umount2(at.c_str(), MNT_DETACH);
        }
    } disk{DataDir(), mount("tmpfs", DataDir().c_str(), "tmpfs", 0, "size=256k") == 0};
    if (!disk.on) GTEST_SKIP() << "mounting a small tmpfs needs root (not permitted here)";
    {
        std::ofstream fill(DataDir() / "filler", std::ios::binary);
        const std::string block(1024, 'f');
        for (int i = 0; i < 512 && fill; ++i)
            fill << block, fill.flush();
    }
    struct statvfs v {};
    statvfs(DataDir().c_str(), &v);
    ASSERT_EQ(v.f_bavail, 0u);
    const char* text =
        "Progress cannot be saved right now: the disk may be full or the game folder read-only. "
        "The game keeps trying.";
    const char* build = std::getenv("P38_BUILD_DIR");
    const std::string shot = std::string(build ? build : "build") + "/shots/save_failed.png";
    fs::create_directories(fs::path(shot).parent_path());
    Session s = Run(std::string("wait 3\npause\nresume\nframes 2\n") +
                    "pause\nresume\nframes 5\n"
                    "expect Canvas/MessagePanel/panel/desc text \"" +
                    text + "\"\n" + "shot " + shot + "\n" +
                    "tap Canvas/MessagePanel/panel/okBtn\nframes 3\n"
                    "pause\nresume\nframes 2\npause\nresume\nframes 5\n");
    // Its quit save cannot reach the disk either: the session is not a clean one.
    EXPECT_EQ(s.exitCode, 3) << s.output;
    const std::string told = "### Saves keep failing; the player is told";
    const size_t first = s.output.find(told);
    ASSERT_NE(first, std::string::npos) << s.output;
    EXPECT_EQ(s.output.find(told, first + 1), std::string::npos) << "told twice";
}

}  // namespace
}  // namespace p38e2e
