// The key/value store: durability across process restarts and kills, and the memory-only
// fallback for files that cannot be used.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/app/PlatformServices.h"
#include "engine/core/Debugger.h"
#include "engine/store/DataFolder.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteKeyValueStore;
using State = SqliteKeyValueStore::State;

// Runs `body` in a child process and returns its wait status. The child ends with _exit(0)
// after `body` unless `body` kills it first.
int InChild(const std::function<void()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// The test's folder as the unprivileged user of a child sees it (whatever the umask).
fs::perms OthersMayEnter() {
    return fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(KeyValueStore, ReadsSeeWritesAtOnce) {
    p38test::TempFolder dir;
    auto store = SqliteKeyValueStore::OpenInFolder(dir.Path());
    ASSERT_EQ(store->GetState(), State::Persistent);
    EXPECT_FALSE(store->HasKey("GameData"));
    EXPECT_EQ(store->GetString("GameData", "none"), "none");
    store->SetString("GameData", "v1");
    store->SetString("GameData", "v2");
    EXPECT_EQ(store->GetString("GameData"), "v2");
    store->DeleteKey("GameData");
    EXPECT_FALSE(store->GetString("GameData"));
    store->SetString("Language", "en");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("Language"));
    store->SetString("Language", "zh-CN");
    EXPECT_EQ(store->GetString("Language"), "zh-CN");
}

TEST(KeyValueStore, SurvivesRestartAndLosesUnflushedOnlyWhenKilled) {
    const std::string odd = std::string("'); DROP TABLE kv; --\0\xe4\xb8\xad", 25);
    struct Case {
        const char* what;
        std::function<void(engine::KeyValueStore&)> act;
        bool killAfter;  // SIGKILL while the store is still open
        std::vector<std::pair<std::string, std::optional<std::string>>> expect;
    } cases[] = {
        {"flushed, then killed",
         [&](auto& s) { s.SetString("GameData", odd), s.SetString(odd, "k"), s.Flush(); },
         true,
         {{"GameData", odd}, {odd, "k"}}},
        {"not flushed, clean exit flushes",
         [](auto& s) { s.SetString("GameData", "quit"); },
         false,
         {{"GameData", "quit"}}},
        {"not flushed, killed",
         [](auto& s) { s.SetString("GameData", "lost"); },
         true,
         {{"GameData", std::nullopt}}},
        {"flushed, then changed and killed",
         [](auto& s) {
             s.SetString("GameData", "kept"), s.Flush(), s.SetString("GameData", "lost"),
                 s.DeleteKey("GameData");
         },
         true,
         {{"GameData", "kept"}}},
        {"delete flushed",
         [](auto& s) { s.SetString("a", "1"), s.Flush(), s.DeleteKey("a"), s.Flush(); },
         true,
         {{"a", std::nullopt}}},
        {"delete all, then set",
         [](auto& s) {
             s.SetString("a", "1"), s.SetString("b", "2"), s.Flush(), s.DeleteAll(),
                 s.SetString("b", "3"), s.Flush();
         },
         true,
         {{"a", std::nullopt}, {"b", "3"}}},
        {"64 KiB value",
         [](auto& s) { s.SetString("big", std::string(65536, 'x')), s.Flush(); },
         true,
         {{"big", std::string(65536, 'x')}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p38test::TempFolder dir;
        int status = InChild([&] {
            auto store = SqliteKeyValueStore::OpenInFolder(dir.Path());
            c.act(*store);
            if (c.killAfter) raise(SIGKILL);
        });
        ASSERT_EQ(c.killAfter, WIFSIGNALED(status));
        auto store = SqliteKeyValueStore::OpenInFolder(dir.Path());
        ASSERT_TRUE(store->IsPersistent());
        for (const auto& [key, value] : c.expect)
            EXPECT_EQ(store->GetString(key), value) << key;
    }
}

// The value written at step n: its length and content both depend on n, so a torn write or a
// mix of two steps cannot pass for a whole one.
std::string StepValue(long n) {
    std::string unit = std::to_string(n) + "|";
    std::string value;
    size_t length = 100 + static_cast<size_t>(n % 37) * 1500;
    while (value.size() < length)
        value += unit;
    return value;
}

TEST(KeyValueStore, KilledInALoopWhileFlushingNeverTearsAValue) {
    p38test::TempFolder dir;
    std::mt19937 rng(38);
    long lastStep = -1;
    int kills = 0;
    constexpr int kRounds = 220;
    for (int round = 0; round < kRounds; ++round) {
        // The child tells us after each flush; every other round we wait for one before the
        // kill, so the loop makes progress however slow the disk is today.
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        pid_t pid = fork();
        if (pid == 0) {
            close(flushed[0]);
            fcntl(flushed[1], F_SETFL, O_NONBLOCK);
            auto store = SqliteKeyValueStore::OpenInFolder(dir.Path());
            long n = std::stol(store->GetString("n", "-1"));
            for (;;) {
                ++n;
                std::string value = StepValue(n);
                store->SetString("a", value);
                store->SetString("b", value);
                store->SetString("n", std::to_string(n));
                if (store->Flush()) (void)!write(flushed[1], "f", 1);
            }
        }
        close(flushed[1]);
        if (round % 2 == 0) {
            pollfd pfd{flushed[0], POLLIN, 0};
            char byte;
            ASSERT_EQ(poll(&pfd, 1, 10000), 1) << "the child never flushed";
            ASSERT_EQ(read(flushed[0], &byte, 1), 1);
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(flushed[0]);
        kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

        auto store = SqliteKeyValueStore::OpenInFolder(dir.Path());
        ASSERT_TRUE(store->IsPersistent()) << "round " << round;
        if (!store->HasKey("n")) continue;  // killed before the first flush
        long n = std::stol(*store->GetString("n"));
        ASSERT_GE(n, lastStep) << "a flushed step went missing, round " << round;
        ASSERT_EQ(store->GetString("a"), StepValue(n)) << "round " << round;
        ASSERT_EQ(store->GetString("b"), StepValue(n)) << "round " << round;
        lastStep = n;
    }
    EXPECT_GE(kills, 200);
    EXPECT_GE(lastStep, kRounds / 2 - 1);  // at least the flushes we waited for
}

// A store file as a session leaves it: the record, a large configuration cache (on overflow
// pages of its own), and 200 smaller values; the log folded into the main file.
void WriteTypicalStore(const fs::path& file) {
    {
        auto s = SqliteKeyValueStore::Open(file);
        s->SetString("GameData", "record");
        s->SetString("GameConfig", std::string(40000, 'C'));
        for (int i = 0; i < 200; ++i) {
            char key[8];
            std::snprintf(key, sizeof key, "k%03d", i);
            s->SetString(key, key + std::string(500, 'v'));
        }
        s->Flush();
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Overwrites `bytes` at `offset` of the first 4 KiB page holding `needle`.
void DamagePageHolding(const fs::path& file, const std::string& needle, size_t offset,
                       const std::string& bytes) {
    const std::string all = ReadAll(file);
    size_t at = all.find(needle, 4096);
    ASSERT_NE(at, std::string::npos) << needle;
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(static_cast<std::streamoff>(at / 4096 * 4096 + offset));
    io << bytes;
}

TEST(KeyValueStore, DamagedFileIsMovedAsideAndEveryValueThatStillReadsIsKept) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        std::vector<std::string> kept, lost;
    } cases[] = {
        {"not a database",
         [](const fs::path& f) { std::ofstream(f) << std::string(8192, 'Z'); },
         {},
         {"GameData"}},
        // The next-page link of one of the cache's overflow pages: only the cache is lost.
        {"a page of the configuration cache",
         [](const fs::path& f) {
             WriteTypicalStore(f);
             DamagePageHolding(f, std::string(4000, 'C'), 0, "\x7f\xff\xff\xf0");
         },
         {"GameData", "k000", "k100", "k199"},
         {"GameConfig"}},
        // The header of the leaf page holding k100: the values before and after it are kept.
        {"a page of small values",
         [](const fs::path& f) {
             WriteTypicalStore(f);
             DamagePageHolding(f, "k100" + std::string(500, 'v'), 0, std::string(12, '\x5a'));
         },
         {"GameData", "GameConfig", "k000", "k199"},
         {"k100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p38test::TempFolder dir;
        fs::path file = dir / SqliteKeyValueStore::kFileName;
        c.damage(file);
        std::string damagedBytes = ReadAll(file);
        std::map<std::string, std::string> before;  // what the values were before the damage
        before["GameData"] = "record";
        before["GameConfig"] = std::string(40000, 'C');
        for (const char* k : {"k000", "k100", "k199"})
            before[k] = k + std::string(500, 'v');

        engine::LogCapture log;
        auto store = SqliteKeyValueStore::Open(file);
        EXPECT_TRUE(store->IsPersistent());
        ASSERT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.ContainsError("damaged"));
        for (const auto& key : c.lost)
            EXPECT_FALSE(store->HasKey(key)) << key;
        for (const auto& key : c.kept)
            EXPECT_EQ(store->GetString(key), before[key]) << key;
        ASSERT_FALSE(store->DamagedFileMovedTo().empty());
        EXPECT_EQ(ReadAll(store->DamagedFileMovedTo()), damagedBytes);

        store->SetString("Language", "session");
        EXPECT_TRUE(store->Flush());
        store.reset();

        auto next = SqliteKeyValueStore::Open(file);  // next launch: the fresh file in its place
        EXPECT_TRUE(next->IsPersistent());
        EXPECT_TRUE(next->DamagedFileMovedTo().empty());
        EXPECT_EQ(next->GetString("Language"), "session");
        for (const auto& key : c.kept)
            EXPECT_EQ(next->GetString(key), before[key]) << key;
    }
}

TEST(KeyValueStore, LockedFileIsWrittenOnceItFreesAndALaterLockFailsOnlyThatFlush) {
    p38test::TempFolder dir;
    fs::path file = dir / SqliteKeyValueStore::kFileName;
    {
        auto store = SqliteKeyValueStore::Open(file);
        store->SetString("GameData", "saved");
        store->SetString("Language", "en");
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::LogCapture log;
        auto store = SqliteKeyValueStore::Open(file);
        EXPECT_EQ(store->GetState(), State::Locked);
        EXPECT_EQ(store->GetString("GameData"), "saved");  // readable, just not writable
        EXPECT_EQ(log.ErrorCount(), 1);
        store->SetString("GameData", "changed");
        store->DeleteKey("Language");
        EXPECT_FALSE(store->Flush());
        // Locked at start-up is not memory-only for good: the first flush after it frees
        // writes what the session holds.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        EXPECT_TRUE(store->Flush());
        EXPECT_TRUE(store->IsPersistent());
    }

    auto store = SqliteKeyValueStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetString("GameData"), "changed");
    EXPECT_FALSE(store->HasKey("Language"));
    store->SetString("GameData", "second");
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    {
        engine::LogCapture log;
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    EXPECT_TRUE(store->Flush());  // the change was kept pending
    sqlite3_close(other);
    store.reset();
    EXPECT_EQ(SqliteKeyValueStore::Open(file)->GetString("GameData"), "second");
}

// A tmpfs of `kib` KiB mounted on a fresh folder (root only), unmounted at the end.
class SmallDisk {
  public:
    explicit SmallDisk(int kib) {
        const std::string options = "size=" + std::to_string(kib) + "k";
        mounted_ = mount("tmpfs", dir_.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) umount2(dir_.Path().c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    fs::path operator/(const std::string& name) const { return dir_ / name; }
    // Fills the disk up to `leaveKib` KiB free with a file of its own.
    void Fill(int leaveKib) {
        struct statvfs v {};
        statvfs(dir_.Path().c_str(), &v);
        const long long freeBytes = static_cast<long long>(v.f_bavail) * v.f_frsize;
        const long long fill = freeBytes - leaveKib * 1024LL;
        std::ofstream out(dir_ / "filler", std::ios::binary | std::ios::app);
        for (long long i = 0; i < fill / 4096; ++i)
            out << std::string(4096, 'f');
        out.flush();
        // A last partial block, so that even an exact fit cannot succeed.
        if (leaveKib == 0)
            for (int i = 0; i < 64 && out; ++i)
                out << std::string(1024, 'f'), out.flush();
    }
    void Unfill() { fs::remove(dir_ / "filler"); }

  private:
    p38test::TempFolder dir_;
    bool mounted_ = false;
};

TEST(KeyValueStore, ASmallDiskKeepsTakingSavesAndAFullOneIsWrittenOnceItFrees) {
    SmallDisk disk(640);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root (not permitted here)";
    const fs::path file = disk / SqliteKeyValueStore::kFileName;
    engine::Debugger::SetStderr(false);
    {
        // A player's saves with about 188 KiB free: the log must never grow past one save.
        auto store = SqliteKeyValueStore::Open(file);
        store->SetString("GameConfig", std::string(30000, 'C'));
        ASSERT_TRUE(store->Flush());
        disk.Fill(188);
        std::uintmax_t maxWal = 0;
        for (int round = 0; round < 300; ++round) {
            store->SetString("GameData", StepValue(round % 37 + 36 * 10));
            store->SetString("n", std::to_string(round));
            ASSERT_TRUE(store->Flush()) << "round " << round;
            std::error_code ec;
            const auto wal = fs::file_size(file.string() + "-wal", ec);
            maxWal = std::max<std::uintmax_t>(maxWal, ec ? 0 : wal);
        }
        EXPECT_LT(maxWal, 160u * 1024) << "the log grows with the saves";
        // A disk that fills up under a save larger than the log's room: the flush fails and
        // keeps the change, the next one after space frees writes it.
        disk.Fill(0);
        store->SetString("GameData", std::string(300000, 'x'));
        EXPECT_FALSE(store->Flush());
        disk.Unfill();
        EXPECT_TRUE(store->Flush());
    }
    EXPECT_EQ(SqliteKeyValueStore::Open(file)->GetString("GameData"), std::string(300000, 'x'));

    // Full already at start-up: the session runs in memory and is saved once space frees.
    for (const char* side : {"", "-wal", "-shm"})
        fs::remove(file.string() + side);
    disk.Fill(0);
    {
        auto store = SqliteKeyValueStore::Open(file);
        EXPECT_FALSE(store->IsPersistent());
        store->SetString("GameData", "while full");
        EXPECT_FALSE(store->Flush());
        disk.Unfill();
        EXPECT_TRUE(store->Flush());
        EXPECT_TRUE(store->IsPersistent());
    }
    EXPECT_EQ(SqliteKeyValueStore::Open(file)->GetString("GameData"), "while full");
    engine::Debugger::SetStderr(true);
}

TEST(KeyValueStore, ReadOnlyFileOrFolderFallsBack) {
    struct Case {
        const char* what;
        bool fileReadOnly, folderReadOnly;
    } cases[] = {{"read-only file", true, false}, {"read-only folder", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p38test::TempFolder dir;
        fs::path file = dir / SqliteKeyValueStore::kFileName;
        {
            auto store = SqliteKeyValueStore::Open(file);
            store->SetString("GameData", "saved");
        }
        fs::remove(file.string() + "-shm");
        fs::remove(file.string() + "-wal");
        if (c.fileReadOnly)
            fs::permissions(file,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (c.folderReadOnly)
            fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
        // Root may write anything, so the check runs as an ordinary user.
        int status = InChild([&] {
            if (geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                _exit(10);
            engine::Debugger::SetStderr(false);
            auto store = SqliteKeyValueStore::Open(file);
            if (store->IsPersistent()) _exit(11);
            if (store->GetState() != State::ReadOnly) _exit(12);
            store->SetString("GameData", "changed");
            if (store->GetString("GameData") != "changed") _exit(13);
            if (store->Flush()) _exit(14);
        });
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        fs::permissions(dir.Path(), fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_all);
        EXPECT_EQ(SqliteKeyValueStore::Open(file)->GetString("GameData"), "saved");
    }
}

TEST(KeyValueStore, ProcessStoreIsMemoryOnlyUntilInstalled) {
    EXPECT_FALSE(engine::GetKeyValueStore().IsPersistent());
    {
        engine::LogCapture log;
        EXPECT_FALSE(engine::GetKeyValueStore().Flush());
    }
    p38test::TempFolder dir;
    engine::SetKeyValueStore(SqliteKeyValueStore::OpenInFolder(dir / "nested"));
    engine::GetKeyValueStore().SetString("Language", "en");
    EXPECT_TRUE(engine::GetKeyValueStore().Flush());
    engine::SetKeyValueStore(nullptr);
    EXPECT_EQ(SqliteKeyValueStore::OpenInFolder(dir / "nested")->GetString("Language"), "en");
}

TEST(DataFolderLock, OneGameHoldsAFolderUntilItEndsHoweverItEnds) {
    using engine::DataFolderLock;
    using Outcome = DataFolderLock::Outcome;
    p38test::TempFolder dir;
    const fs::path folder = dir / "data";
    Outcome outcome;
    std::string why;
    // Another process holds the folder until it is killed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    if (holder == 0) {
        Outcome o;
        std::string w;
        auto lock = DataFolderLock::Acquire(folder, o, w);
        (void)!write(ready[1], o == Outcome::Held ? "h" : "x", 1);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'h');
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(DataFolderLock::Acquire(folder, outcome, why), nullptr);
    EXPECT_EQ(outcome, Outcome::HeldByOther);
    EXPECT_NE(why.find("Pocket 38 is already running"), std::string::npos) << why;
    EXPECT_NE(why.find("process " + std::to_string(holder)), std::string::npos) << why;
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    // The kill let it go; while this process holds it, a second hold here fails too.
    auto lock = DataFolderLock::Acquire(folder, outcome, why);
    ASSERT_NE(lock, nullptr) << why;
    EXPECT_EQ(outcome, Outcome::Held);
    EXPECT_EQ(DataFolderLock::Acquire(folder, outcome, why), nullptr);
    EXPECT_EQ(outcome, Outcome::HeldByOther);
    lock.reset();
    EXPECT_NE(DataFolderLock::Acquire(folder, outcome, why), nullptr) << why;

    // A folder nobody can write still gets its lock (the folder's own): a second game that
    // could not save anyway is kept out as well.
    fs::remove(folder / DataFolderLock::kFileName);
    fs::permissions(dir.Path(), OthersMayEnter());
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    int status = InChild([&] {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(10);
        Outcome o;
        std::string w;
        auto held = DataFolderLock::Acquire(folder, o, w);
        if (!held || o != Outcome::Held) _exit(11);
        if (DataFolderLock::Acquire(folder, o, w) || o != Outcome::HeldByOther) _exit(12);
    });
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Whatever stands in the lock file's place, it is never followed nor written through, and a
// second game is still refused.
TEST(DataFolderLock, WhatStandsInTheLockFilesPlaceNeitherLetsASecondGameInNorIsWritten) {
    using engine::DataFolderLock;
    using Outcome = DataFolderLock::Outcome;
    p38test::TempFolder dir;
    const fs::path folder = dir / "data";
    const fs::path lockFile = folder / DataFolderLock::kFileName;
    const fs::path target = dir / "elsewhere.txt";
    struct Case {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a dangling symbolic link", [&] { fs::create_symlink(dir / "nowhere" / "x", lockFile); }},
        {"a link to a file of the player's",
         [&] {
             std::ofstream(target) << "the player's own text";
             fs::create_symlink(target, lockFile);
         }},
        {"a folder", [&] { fs::create_directories(lockFile / "inside"); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lockFile.c_str(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::remove_all(target);
        fs::create_directories(folder);
        c.plant();
        Outcome outcome;
        std::string why;
        auto first = DataFolderLock::Acquire(folder, outcome, why);
        ASSERT_NE(first, nullptr) << why;
        EXPECT_EQ(outcome, Outcome::Held);
        EXPECT_NE(why.find("cannot make the lock file"), std::string::npos) << why;
        const int status = InChild([&] {
            Outcome o;
            std::string w;
            if (DataFolderLock::Acquire(folder, o, w) || o != Outcome::HeldByOther) _exit(11);
        });
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a second game got the folder";
        EXPECT_FALSE(fs::exists(dir / "nowhere"));
        if (fs::exists(target)) {
            EXPECT_EQ(ReadAll(target), "the player's own text");
        }
    }
}

// Where no lock can be taken at all, a folder the store can be written in is not shared: the
// game refuses to start there. One it cannot write in may still be played from (unsaved).
TEST(DataFolderLock, NoLockWhereTheStoreCanBeWrittenRefusesTheGame) {
    using engine::DataFolderLock;
    p38test::TempFolder dir;
    const fs::path folder = dir / "data";
    fs::create_directories(folder);
    fs::create_symlink(dir / "nowhere", folder / DataFolderLock::kFileName);
    fs::permissions(dir.Path(), OthersMayEnter());
    // Write and search but no read: the folder cannot be opened for its own lock.
    for (const auto& [perms, mayRun] :
         {std::pair{fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write |
                        fs::perms::others_exec,
                    false},
          std::pair{fs::perms::owner_exec | fs::perms::others_exec, true}}) {
        fs::permissions(folder, perms);
        const int status = InChild([&, mayRun = mayRun] {
            if (geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                _exit(10);
            engine::Debugger::SetStderr(false);
            const bool installed = engine::InstallPlatformServices(folder, true);
            _exit(installed == mayRun ? 0 : 11);
        });
        fs::permissions(folder, fs::perms::owner_all);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "may run: " << mayRun;
    }
}

TEST(DataFolder, OptionThenXdgThenHome) {
    struct Case {
        const char* option;
        const char* xdg;  // nullptr: unset
        const char* home;
        const char* expect;
    } cases[] = {
        {"/tmp/d", "/x", "/h", "/tmp/d"},
        {"", "/x", "/h", "/x/pocket38"},
        {"", "relative", "/h", "/h/.local/share/pocket38"},
        {"", nullptr, "/h", "/h/.local/share/pocket38"},
    };
    std::string savedXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    for (const auto& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(engine::ResolveDataFolder(c.option), fs::path(c.expect)) << c.option << c.xdg;
    }
    if (savedXdg.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
