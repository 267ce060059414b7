#pragma once
// Launches of the real program for start-up tests: a fresh data folder per test, a player
// record written into (or read back from) its store before or after a session, and the
// session itself (build/pocket38 --headless --data-dir D --script S, offline unless the test
// names a service).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/codec/Uuid.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"

namespace p38e2e {

namespace fs = std::filesystem;

struct Session {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

class LaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("p38-launch-" + engine::NewUuidV4());
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        engine::SetKeyValueStore(nullptr);
        fs::remove_all(dir_);
    }

    fs::path DataDir() const { return dir_ / "data"; }

    // Runs a session; `env` is put before the command ("P38_TimeUrl=... "), `args` after it
    // ("--size 1440x720"). A `launcher` ("scripts/with-services --db F") runs the program and
    // decides its services; without one the session is offline unless `env` names a service.
    Session Run(const std::string& script, const std::string& env = "",
                const std::string& args = "", const std::string& launcher = "") {
        const fs::path s = dir_ / "session.txt";
        std::ofstream(s) << script;
        const char* build = std::getenv("P38_BUILD_DIR");
        const std::string exe = std::string(build ? build : "build") + "/" + program_;
        // Offline unless the test says otherwise: no time or configuration service.
        const std::string offline = launcher.empty() ? "P38_TimeUrl= P38_ConfigBaseUrl= " : "";
        const std::string cmd = "cd '" + dir_.string() + "' && " + offline + env + " " + launcher +
                                " '" + exe + "' --headless --data-dir '" + DataDir().string() +
                                "' --script '" + s.string() + "' " + args;
        return Shell(cmd);
    }
    // Runs a shell command line; its standard output and error together.
    static Session Shell(const std::string& command) {
        Session out;
        FILE* p = popen((command + " 2>&1").c_str(), "r");
        if (!p) return out;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.output.append(buf, n);
        const int status = pclose(p);
        out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return out;
    }

    // The command line of a session of `script` (a file), offline.
    std::string GameCommand(const fs::path& script) const {
        const char* build = std::getenv("P38_BUILD_DIR");
        const std::string exe = std::string(build ? build : "build") + "/pocket38";
        return "P38_TimeUrl= P38_ConfigBaseUrl= '" + exe + "' --headless --data-dir '" +
               DataDir().string() + "' --script '" + script.string() + "'";
    }
    // Runs `command` under bash (at most two minutes) and returns what it printed.
    std::string Bash(const std::string& command) {
        const fs::path file = dir_ / "command.sh";
        std::ofstream(file) << command << "\n";
        return Shell("timeout 120 bash '" + file.string() + "'").output;
    }
    // Runs a session in the background and sends it SIG`signal` ("KILL", "TERM", ...) once
    // its log has a line holding `line` (waiting at most a minute). The session's exit status
    // as the shell gives it (128 + the signal when the signal ended it), -1 when unknown.
    int RunAndSignal(const std::string& script, const std::string& line,
                     const std::string& signal) {
        const fs::path s = dir_ / "signalled.txt";
        std::ofstream(s) << script;
        const fs::path log = DataDir() / "pocket38.log";
        fs::remove(log);
        const std::string out =
            Bash(GameCommand(s) + " 2>/dev/null & pid=$!; for i in $(seq 1200); do grep -qF '" +
                 line + "' '" + log.string() + "' 2>/dev/null && break; sleep 0.05; done; kill -" +
                 signal + " $pid; wait $pid; echo exit=$?");
        const auto at = out.find("exit=");
        return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 5);
    }

    // Opens the data folder's store for this process, runs `f`, and closes it again (the
    // program must not share it while it runs).
    template <class F>
    void WithStore(F f) {
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(DataDir()));
        f();
        engine::SetKeyValueStore(nullptr);
    }

    // A record of a player past the tutorial on this version, holding `chips`.
    static game::GameData ReturningPlayer(int64_t chips) {
        game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        record.TutorialIndex = 23;
        record.PlayerChip = chips;
        record.Version = 120;
        return record;
    }
    void WriteRecord(const game::GameData& record) {
        WithStore([&] {
            ASSERT_TRUE(game::SaveDataHelper::SaveData(game::GameDataManager::DataKey, record));
        });
    }

    std::optional<game::GameData> ReadRecord() {
        std::optional<game::GameData> record;
        WithStore([&] {
            record = game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
        });
        return record;
    }

    fs::path dir_;
    std::string program_ = "pocket38";  // the flavour Run starts, in the build folder
};

}  // namespace p38e2e
