// The real program, killed with SIGKILL at random moments while it starts up and plays rounds
// at the table (headless, offline, virtual clock), over and over on the same data folder.
// After each kill the folder is opened as the next launch opens it, and must hold:
//  - a store that opens as a working file (not set aside as damaged), with no record kept as
//    unreadable;
//  - a record that decodes, whose balance is that of the last save the program's log
//    confirmed ("### Saving N chips" then "### Save Data done"), or of the save it was in the
//    middle of;
//  - a save after every round: no round starts before the round before it reached the disk,
//    so a kill loses at most the round in flight;
//  - the report queue exactly as seeded: offline, the retry rule posts nothing and drops
//    nothing, and a save rewriting the list never tears or duplicates it.
// A troubled lane does the same while its store is, at random in a launch, locked by another
// process or on a full disk for a while: saves then fail until the trouble passes, so only the
// balance rule holds there (the last confirmed save, or the one in flight, is on disk), and
// the store must still open as a working file once the trouble has passed.
// A purchase lane buys a 46,000-chip pack in the shop over and over: after each kill the
// balance is the start plus one pack for each order the record lists as credited, and no order
// is listed twice (the credit and the order list reach the disk together, or neither does).
// Kills fall at random over the time the quickest first launches took to save two rounds; half
// the untroubled launches are first let save a round, so however loaded the machine is, kills
// land after confirmed saves and inside later ones, not in start-ups alone.
// The two plain lanes launch beside the local services' clock and configuration server (the
// reports stay offline, so the queue rule above holds): every launch syncs its clock and may
// be killed while a request is in flight.
// P38_KILLS sets the number of kills (300 by default; bench/killharness runs more).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/codec/Uuid.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "game/report/ReportData.h"
#include "game/report/ReportDataManager.h"
#include "game/report/ReportDataXml.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "platform/ServicesProcess.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int64_t kStartChips = 1000000;
// The first launches of a lane are timed until they have settled this many rounds.
constexpr int kTimedLaunches = 2;
constexpr int kTimedRounds = 2;

int Kills() {
    const char* n = std::getenv("P38_KILLS");
    return n && *n ? std::max(1, std::atoi(n)) : 300;
}

// The spots a round bets on, one chip each, drawn at random.
const char* const kSpots[] = {
    "Straight/1_17",     "Straight/1_0", "Straight/1_37", "Split/2_17_20", "Corner/4_13_16",
    "Outside/column_13", "Outside/red",  "Outside/black", "Outside/odd",   "Outside/18_19"};

std::string SessionScript(std::mt19937& rng) {
    std::ostringstream s;
    // The menu comes once the clock has synced (the services' reply takes real time, long on
    // a loaded machine), the table once its scene has loaded: each is waited for, not a number
    // of frames.
    s << "waitfor Canvas/RoomItems/Viewport/Content/Room0\n"
         "tap Canvas/RoomItems/Viewport/Content/Room0\n"
         "waitfor Canvas/TableParent/spinBtn\nframes 20\n";
    // A level earned by a round killed before its result had been shown is levelled up when
    // the table opens: its dialog (and the rate-us dialog after it) is answered as a player
    // would.
    s << "tapif Canvas/LevelUpPanel/panel/collectBtn\nframes 3\n"
         "tapif Canvas/RateUsPanel/panel/laterBtn\nframes 3\n";
    std::uniform_int_distribution<int> spots(0, std::size(kSpots) - 1), count(1, 4);
    std::uniform_real_distribution<double> rest(9.5, 11.5);
    for (int round = 0; round < 60; ++round) {
        for (int i = count(rng); i > 0; --i)
            s << "tap Canvas/TableParent/ColliderLayer/" << kSpots[spots(rng)] << "\n";
        s << "tap Canvas/TableParent/spinBtn\nwait " << rest(rng) << "\n";
    }
    return s.str();
}

constexpr int64_t kPackChips = 46000;

std::string PurchaseScript() {
    std::ostringstream s;
    // A purchase cut short by the last kill is delivered again at launch, and its notice sits
    // over the menu until it is answered.
    s << "wait 3\ntapif IAPHelper/IAPCanvas/MessagePanel/panel/okBtn\nframes 3\n"
         "tap Canvas/shopBtn\nwait 3\n";
    for (int i = 0; i < 40; ++i)
        s << "tap Canvas/ShopPanel/panel/rows/row5\nframes 5\n"
             "tap IAPHelper/IAPCanvas/MessagePanel/panel/okBtn\nframes 3\n";
    return s.str();
}

std::vector<game::ReportData> SeededQueue() {
    std::vector<game::ReportData> queue;
    for (int i = 0; i < 3; ++i) {
        game::ReportData r;
        r.table = "UserAction";
        r.form = "Action=kill" + std::to_string(i) + "&Chips=" + std::to_string(kStartChips);
        r.guid = engine::NewUuidV4();
        r.retryCount = i % 2;
        r.retryMaxCount = 2;
        queue.push_back(r);
    }
    return queue;
}

// What one child's log says about its saves and rounds.
struct LogFacts {
    bool anyConfirmed = false;
    int64_t confirmed = 0;  // balance of the last confirmed save
    bool inFlight = false;  // a save had begun and not confirmed
    int64_t pending = 0;
    int rounds = 0;
    bool savedSinceRound = false;  // a save confirmed after the last round settled
    int purchases = 0;
    bool savedSincePurchase = false;
    std::vector<std::string> problems;
};

// The error lines a launch on a troubled store gives: its saves failing (the record's copy
// beside it too, on a full disk), and the copy bringing back a save the store missed.
bool StoreTroubleLine(const std::string& line) {
    for (const char* part : {"KeyValueStore:", "### Save Data:", "### Saves keep failing",
                             "record copy:", "### The record comes back from its copy"})
        if (line.find(part) != std::string::npos) return true;
    return false;
}

LogFacts ReadLog(const fs::path& file, bool troubled = false) {
    LogFacts f;
    std::ifstream in(file);
    std::string line;
    int savesSinceRound = 0;
    while (std::getline(in, line)) {
        if (line.rfind("E ", 0) == 0 && !(troubled && StoreTroubleLine(line)))
            f.problems.push_back("error line: " + line);
        constexpr std::string_view saving = "I ### Saving ";
        if (line.rfind(saving, 0) == 0) {
            f.pending = std::atoll(line.c_str() + saving.size());
            f.inFlight = true;
        } else if (line == "I ### Save Data done") {
            if (!f.inFlight) f.problems.push_back("a save confirmed that never began");
            f.confirmed = f.pending;
            f.anyConfirmed = true;
            f.inFlight = false;
            ++savesSinceRound;
            f.savedSincePurchase = f.purchases > 0;
        } else if (line.rfind("I #### Instance_OnProcessPurchase", 0) == 0) {
            ++f.purchases;
            f.savedSincePurchase = false;
        } else if (line.rfind("I Round ", 0) == 0) {
            if (f.rounds > 0 && savesSinceRound == 0 && !troubled)
                f.problems.push_back("round " + std::to_string(f.rounds + 1) +
                                     " settled before round " + std::to_string(f.rounds) +
                                     " was saved");
            ++f.rounds;
            savesSinceRound = 0;
        }
    }
    f.savedSinceRound = f.rounds > 0 && savesSinceRound > 0;
    return f;
}

// The last lines of a child's log, for a failure's message.
std::string LogTail(const fs::path& file, size_t lines = 12) {
    std::ifstream in(file);
    std::vector<std::string> tail;
    for (std::string line; std::getline(in, line);) {
        tail.push_back(line);
        if (tail.size() > lines) tail.erase(tail.begin());
    }
    std::string out;
    for (const auto& l : tail)
        out += "  " + l + "\n";
    return out;
}

// The launch has settled `rounds` rounds (or credited as many purchases) and confirmed the
// save after the last of them.
bool SettledRounds(const LogFacts& f, int rounds) {
    return f.rounds > rounds || (f.rounds == rounds && f.savedSinceRound) || f.purchases > rounds ||
           (f.purchases == rounds && f.savedSincePurchase);
}

// Offline nothing is posted, so the retry rule drops nothing: the queue last stored must
// still be there, in order and unchanged, followed only by reports the session queued (the
// scenes track their entry), each new and due at once. At the cap the oldest give way.
std::optional<std::string> QueueProblem(const std::vector<game::ReportData>& before,
                                        const std::vector<game::ReportData>& after) {
    std::set<std::string> guids;
    for (const auto& r : after)
        if (!guids.insert(r.guid).second) return "report " + r.guid + " queued twice";
    size_t kept = 0;  // how many of `before` survive at the front of `after`
    size_t skip = 0;  // the oldest dropped for the cap
    if (after.size() == game::ReportDataManager::kMaxCount && !after.empty())
        while (skip < before.size() && !(before[skip] == after[0]))
            ++skip;
    for (size_t i = skip; i < before.size(); ++i, ++kept) {
        if (kept >= after.size()) return "report " + before[i].guid + " lost";
        if (!(after[kept] == before[i]))
            return "report " + before[i].guid + " lost or changed (found " + after[kept].guid +
                   ", " + std::to_string(after[kept].retryCount) + " posts)";
    }
    for (size_t i = kept; i < after.size(); ++i) {
        const auto& r = after[i];
        if (r.table != "UserAction" || r.retryCount != 0 || r.retryMaxCount != 2 ||
            !(r.PostTime == game::DateTime{}))
            return "report " + r.guid + " appeared with " + std::to_string(r.retryCount) + " posts";
    }
    return std::nullopt;
}

struct LaneResult {
    int64_t spanMs = 0;  // the time the kills were spread over
    int kills = 0;
    int rounds = 0;
    int killedInSave = 0;
    int savesConfirmed = 0;
    int killedLocked = 0, killedFull = 0;
    int purchases = 0;  // orders credited by the end
    std::vector<std::string> failures;
};

// What a troubled lane does to its store during a launch, from just before the start for a
// random time of up to two spans.
enum class Trouble { None, Locked, Full };

class Lane {
  public:
    Lane(fs::path dir, unsigned seed, bool troubled = false, bool purchases = false)
        : dir_(std::move(dir)), rng_(seed), troubled_(troubled), purchases_(purchases) {}

    void Seed() {
        fs::create_directories(dir_ / "data");
        auto store = engine::SqliteKeyValueStore::OpenInFolder(dir_ / "data");
        game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        record.TutorialIndex = 23;
        record.PlayerChip = kStartChips;
        record.Version = 120;
        store->SetString(game::GameDataManager::DataKey, game::SaveDataHelper::Encode(record));
        queue_ = SeededQueue();
        store->SetString(game::ReportDataManager::DataKey, game::SaveDataHelper::Encode(queue_));
        ASSERT_TRUE(store->Flush());
        expected_ = kStartChips;
    }

    // The clock and configuration server the launches use (empty: offline).
    void UseServices(std::string base) { services_ = std::move(base); }

    void Run(int kills, LaneResult& out) {
        const char* build = std::getenv("P38_BUILD_DIR");
        const std::string exe = std::string(build ? build : "build") + "/pocket38";
        using Clock = std::chrono::steady_clock;
        // Kills land in the start-up, the menu, bets, spins, credits and saves alike: they are
        // spread over the time a launch takes to settle and save its first rounds on this
        // machine and build (a sanitizer build starts several times slower than an optimised
        // one, and a busy machine slows both). The first launches are timed to that point and
        // killed there; the quicker of them sets the span, so one slowed by a passing load
        // does not stretch every later wait.
        Clock::duration span = Clock::duration::max();
        for (int k = 0; k < kills && out.failures.size() < 5; ++k) {
            const fs::path script = dir_ / "session.txt", log = dir_ / "child.log";
            std::ofstream(script) << (purchases_ ? PurchaseScript() : SessionScript(rng_));
            // The timed launches run untroubled; then a third each plain, locked and full.
            const Trouble trouble = !troubled_ || k < kTimedLaunches
                                        ? Trouble::None
                                        : static_cast<Trouble>(k % (full_ ? 3 : 2));
            std::thread troubleMaker;
            if (trouble != Trouble::None) {
                std::uniform_int_distribution<int64_t> hold(0, 2 * span.count());
                std::promise<void> started;
                auto ready = started.get_future();
                troubleMaker = std::thread(&Lane::Trouble_, this, trouble,
                                           Clock::duration(hold(rng_)), std::move(started));
                ready.wait();
            }
            const Clock::time_point start = Clock::now();
            const pid_t pid = Spawn(exe, script, log);
            if (pid <= 0) {
                out.failures.push_back("could not start " + exe);
                return;
            }
            if (k < kTimedLaunches) {
                if (!AwaitSettled(pid, log, kTimedRounds, start, out)) return;
                span = std::min(span, Clock::now() - start);
                out.spanMs = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
            } else {
                // Every other untroubled launch is first let reach the table's saves (a round,
                // or a purchase, settled and saved) and killed a random moment later: on a
                // loaded machine a launch may run well behind the quickest timed one, and
                // kills timed from the start alone would then all fall in the start-up.
                std::uniform_int_distribution<int64_t> delay(0, span.count());
                Clock::time_point from = start;
                if (trouble == Trouble::None && plainLaunches_++ % 2 == 1) {
                    if (!AwaitSettled(pid, log, 1, start, out)) return;
                    from = Clock::now();
                }
                std::this_thread::sleep_until(from + Clock::duration(delay(rng_)));
            }
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            if (troubleMaker.joinable()) troubleMaker.join();  // the trouble has passed
            ++out.kills;
            if (trouble == Trouble::Locked) ++out.killedLocked;
            if (trouble == Trouble::Full) ++out.killedFull;
            Check(k, ReadLog(log, troubled_), out);
        }
    }

    // Puts the data folder on a small disk of its own (root only), so it can be filled.
    bool MountSmallDisk() {
        full_ = mount("tmpfs", (dir_ / "data").c_str(), "tmpfs", 0, "size=8m") == 0;
        return full_;
    }
    ~Lane() {
        if (full_) umount2((dir_ / "data").c_str(), MNT_DETACH);
    }

  private:
    // Waits until the launch has settled `rounds` rounds and saved them (SettledRounds); a
    // launch that ends first, or whose log stays the same for two minutes (stuck: a slow
    // machine only makes it slower), is killed and counted as a failure.
    static bool AwaitSettled(pid_t pid, const fs::path& log, int rounds,
                             std::chrono::steady_clock::time_point start, LaneResult& out) {
        std::error_code ec;
        auto lastSize = fs::file_size(log, ec);
        auto lastChange = start;
        while (!SettledRounds(ReadLog(log), rounds)) {
            const bool ended = waitpid(pid, nullptr, WNOHANG) == pid;
            const auto size = fs::file_size(log, ec);
            const auto now = std::chrono::steady_clock::now();
            if (size != lastSize) {
                lastSize = size;
                lastChange = now;
            }
            if (ended || now - lastChange > std::chrono::seconds(120)) {
                if (!ended) {
                    kill(pid, SIGKILL);
                    waitpid(pid, nullptr, 0);
                }
                out.failures.push_back(
                    "a launch " + std::string(ended ? "ended before it" : "stopped before it") +
                    " settled " + std::to_string(rounds) + " rounds; its log ends:\n" +
                    LogTail(log));
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    void Trouble_(Trouble trouble, std::chrono::steady_clock::duration hold,
                  std::promise<void> started) {
        const fs::path file = dir_ / "data" / engine::SqliteKeyValueStore::kFileName;
        const fs::path filler = dir_ / "data" / "filler";
        sqlite3* other = nullptr;
        if (trouble == Trouble::Locked) {
            sqlite3_open(file.c_str(), &other);
            sqlite3_busy_timeout(other, 2000);
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        } else {
            std::ofstream fill(filler, std::ios::binary);
            const std::string block(64 * 1024, 'f');
            while (fill && fill.write(block.data(), block.size()) && fill.flush()) {
            }
        }
        started.set_value();
        std::this_thread::sleep_for(hold);
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        std::error_code ec;
        fs::remove(filler, ec);
    }

    pid_t Spawn(const std::string& exe, const fs::path& script, const fs::path& log) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        // Reports offline; the purchase lane's simulated store signs with the development
        // build's own key, which its settings accept.
        for (const char* offline : {"P38_ReportBaseUrl=", "P38_TracingBaseUrl=",
                                    "P38_UserCenterHost=", "P38_StoreTestKey="})
            env.emplace_back(offline);
        env.push_back("P38_TimeUrl=" + (services_.empty() ? "" : services_ + "/time"));
        env.push_back("P38_ConfigBaseUrl=" + (services_.empty() ? "" : services_ + "/cdn/"));
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string data = (dir_ / "data").string(), s = script.string();
        std::vector<std::string> args = {exe, "--headless", "--data-dir", data, "--script", s};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }

    void Check(int k, const LogFacts& facts, LaneResult& out) {
        auto fail = [&](const std::string& what) {
            out.failures.push_back("kill " + std::to_string(k + 1) + " in " + dir_.string() + ": " +
                                   what);
        };
        for (const auto& p : facts.problems)
            fail(p + "\n" + LogTail(dir_ / "child.log"));
        // The timed launches are killed where they were timed, not at random: they do not count.
        if (k >= kTimedLaunches) {
            out.rounds += facts.rounds;
            if (facts.anyConfirmed) ++out.savesConfirmed;
            if (facts.inFlight) ++out.killedInSave;
        }

        auto store = engine::SqliteKeyValueStore::OpenInFolder(dir_ / "data");
        if (store->GetState() != engine::SqliteKeyValueStore::State::Persistent)
            return fail("the store did not open as a working file");
        if (store->HasKey(std::string(game::GameDataManager::DataKey) + ".Unreadable"))
            return fail("the program found its record unreadable");
        auto text = store->GetString(game::GameDataManager::DataKey);
        if (!text) return fail("no record stored");
        int64_t stored = 0;
        try {
            stored = game::SaveDataHelper::Decode<game::GameData>(*text).PlayerChip;
        } catch (const std::exception& e) {
            return fail(std::string("the record does not decode: ") + e.what());
        }
        const int64_t lastSaved = facts.anyConfirmed ? facts.confirmed : expected_;
        if (stored != lastSaved && !(facts.inFlight && stored == facts.pending))
            fail("stored balance " + std::to_string(stored) + ", last save " +
                 std::to_string(lastSaved) +
                 (facts.inFlight ? ", save in flight " + std::to_string(facts.pending) : ""));
        expected_ = stored;
        if (purchases_) {
            const auto record = game::SaveDataHelper::Decode<game::GameData>(*text);
            const auto& orders = record.CreditedOrderList;
            const std::set<std::string> distinct(orders.begin(), orders.end());
            if (distinct.size() != orders.size()) fail("an order is listed as credited twice");
            const int64_t owed = kStartChips + kPackChips * static_cast<int64_t>(orders.size());
            if (stored != owed)
                fail("stored balance " + std::to_string(stored) + " for " +
                     std::to_string(orders.size()) + " credited orders (" + std::to_string(owed) +
                     " owed)");
            out.purchases = static_cast<int>(orders.size());
        }

        auto queueText = store->GetString(game::ReportDataManager::DataKey);
        if (!queueText) return fail("the report queue is gone");
        try {
            auto queue = game::SaveDataHelper::Decode<std::vector<game::ReportData>>(*queueText);
            if (auto why = QueueProblem(queue_, queue)) fail(*why);
            queue_ = std::move(queue);
        } catch (const std::exception& e) {
            fail(std::string("the report queue does not decode: ") + e.what());
        }
    }

    fs::path dir_;
    std::string services_;
    std::mt19937 rng_;
    bool troubled_ = false;
    bool purchases_ = false;
    bool full_ = false;
    int plainLaunches_ = 0;  // untroubled launches past the timed ones
    int64_t expected_ = 0;
    std::vector<game::ReportData> queue_;
};

TEST(KillHarness, EveryKillLeavesTheLastSavedBalanceAndTheQueue) {
    const fs::path root = fs::temp_directory_path() / ("p38-kill-" + engine::NewUuidV4());
    const int kills = Kills();
    // Two lanes, each on its own folder, keep both cores busy.
    std::random_device seed;
    const unsigned base = seed();
    Lane lanes[2] = {Lane(root / "a", base), Lane(root / "b", base + 1)};
    fs::create_directories(root);
    p38test::ServicesProcess services(
        root / "services.db",
        {"--config-file", (p38test::BuildDir() / "assets" / "Data" / "config").string()});
    for (auto& lane : lanes) {
        lane.Seed();
        lane.UseServices(services.Url(""));
    }
    LaneResult results[2];
    std::thread other([&] { lanes[1].Run(kills / 2, results[1]); });
    lanes[0].Run(kills - kills / 2, results[0]);
    other.join();

    LaneResult total;
    for (auto& r : results) {
        total.kills += r.kills;
        total.rounds += r.rounds;
        total.killedInSave += r.killedInSave;
        total.savesConfirmed += r.savesConfirmed;
        for (auto& f : r.failures)
            ADD_FAILURE() << f;
    }
    std::printf(
        "kill harness (seed %u): %d kills over %lld/%lld ms, %d rounds settled, %d kills after a "
        "confirmed save, %d kills inside a save\n",
        base, total.kills, static_cast<long long>(results[0].spanMs),
        static_cast<long long>(results[1].spanMs), total.rounds, total.savesConfirmed,
        total.killedInSave);
    EXPECT_EQ(total.kills, kills);
    // The harness must reach the table: rounds were played and saves were cut off mid-way.
    EXPECT_GT(total.rounds, 0);
    EXPECT_GT(total.savesConfirmed, 0);
    fs::remove_all(root);
}

TEST(KillHarness, KillsWhileTheStoreIsLockedOrFullLoseNoConfirmedSave) {
    const fs::path root = fs::temp_directory_path() / ("p38-kill-" + engine::NewUuidV4());
    const int kills = std::max(30, Kills() / 5);
    std::random_device seed;
    const unsigned base = seed();
    LaneResult result;
    {
        Lane lane(root / "c", base, true);
        fs::create_directories(root / "c" / "data");
        const bool full = lane.MountSmallDisk();
        if (!full) std::printf("kill harness: no small disk (mounting needs root); locks only\n");
        lane.Seed();
        lane.Run(kills, result);
        std::printf(
            "kill harness, troubled store (seed %u): %d kills over %lld ms, %d while locked, %d "
            "while full, %d rounds, %d kills after a confirmed save, %d inside a save\n",
            base, result.kills, static_cast<long long>(result.spanMs), result.killedLocked,
            result.killedFull, result.rounds, result.savesConfirmed, result.killedInSave);
        for (auto& f : result.failures)
            ADD_FAILURE() << f;
        EXPECT_EQ(result.kills, kills);
        EXPECT_GT(result.killedLocked, 0);
        EXPECT_TRUE(!full || result.killedFull > 0);
        EXPECT_GT(result.savesConfirmed, 0);
    }
    fs::remove_all(root);
}

TEST(KillHarness, KillsDuringAPurchaseCreditEachOrderOnce) {
    const fs::path root = fs::temp_directory_path() / ("p38-kill-" + engine::NewUuidV4());
    const int kills = std::max(30, Kills() / 5);
    std::random_device seed;
    const unsigned base = seed();
    LaneResult result;
    Lane lane(root / "d", base, false, true);
    lane.Seed();
    lane.Run(kills, result);
    std::printf(
        "kill harness, purchases (seed %u): %d kills over %lld ms, %d orders credited, %d kills "
        "after a confirmed save, %d inside a save\n",
        base, result.kills, static_cast<long long>(result.spanMs), result.purchases,
        result.savesConfirmed, result.killedInSave);
    for (auto& f : result.failures)
        ADD_FAILURE() << f;
    EXPECT_EQ(result.kills, kills);
    EXPECT_GT(result.purchases, 2);
    fs::remove_all(root);
}

}  // namespace
