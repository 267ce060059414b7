// Cold start: from process start to the first frame of the menu scene, headless, offline
// (no time or configuration service) on the virtual clock, for a returning player. The start
// runs the first scene's steps: time sync (offline: at once), the shipped configuration
// (decipher, parse, check), the player record (load, fix-up, ledger) and the menu's load.
// The engine-only start is the same program started on the menu scene itself (--scene
// MenuScene): the engine loading that scene and its assets with nothing of the start-up. The
// two alternate within the one benchmark; "x_engine" is the median cold start over the median
// engine-only start.
//
// Each start is timed until the session logs its marker line after the checked first menu
// frame; the shutdown after it (the quit save) is not counted.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchMode.h"

namespace {

namespace fs = std::filesystem;

fs::path BuildDir() {
    // build/bench/bench_cold_start → build
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

struct Folder {
    fs::path path = fs::temp_directory_path() / ("p38-cold-start-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

// Runs pocket38 with `args`; the seconds until it printed `marker` (the rest of its run is
// waited for but not counted). Throws when it never prints it or fails.
double TimedStart(const std::vector<std::string>& args, const std::string& marker) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<std::string> a = args;
        std::vector<char*> argv;
        for (auto& s : a)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string seen;
    double seconds = -1;
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        seen.append(buf, static_cast<size_t>(n));
        if (seconds < 0 && seen.find(marker) != std::string::npos)
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (seconds < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("pocket38 did not reach the menu:\n" + seen);
    return seconds;
}

struct Starts {
    Folder folder;
    std::string exe = (BuildDir() / "pocket38").string();
    std::string data = (folder.path / "data").string();
    std::string coldScript = (folder.path / "cold.txt").string();
    std::string engineScript = (folder.path / "engine.txt").string();

    Starts() {
        ::setenv("P38_TimeUrl", "", 1);
        ::setenv("P38_ConfigBaseUrl", "", 1);
        ::setenv("P38_ASSETS", (BuildDir() / "assets").c_str(), 1);
        // The first launch makes the record and, closed in the tutorial, skips it: from then
        // on every start goes to the menu.
        std::ofstream(folder.path / "first.txt") << "frames 10\n";
        TimedStartOrNothing({exe, "--headless", "--data-dir", data, "--script",
                             (folder.path / "first.txt").string()});
        // Steps 0, 2, 4 and 6 take a frame each; the menu's first frame is the fifth.
        std::ofstream(coldScript) << "frames 5\nexpect Canvas/RoomItems visible\nlog menu-ready\n";
        std::ofstream(engineScript)
            << "frames 1\nexpect Canvas/RoomItems visible\nlog menu-ready\n";
    }
    static void TimedStartOrNothing(const std::vector<std::string>& args) {
        pid_t pid = fork();
        if (pid == 0) {
            std::vector<std::string> a = args;
            std::vector<char*> argv;
            for (auto& s : a)
                argv.push_back(s.data());
            argv.push_back(nullptr);
            freopen("/dev/null", "w", stderr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    double Cold() {
        return TimedStart({exe, "--headless", "--data-dir", data, "--script", coldScript},
                          "menu-ready");
    }
    double EngineOnly() {
        return TimedStart({exe, "--headless", "--data-dir", data + "-engine", "--scene",
                           "MenuScene", "--script", engineScript},
                          "menu-ready");
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_ColdStart(benchmark::State& state) {
    Starts starts;
    try {
        starts.EngineOnly();  // warm the file cache as a second start has it
        starts.Cold();
        // The two starts alternate, so that both meet the same load of the machine.
        std::vector<double> cold, engine;
        for (auto _ : state) {
            engine.push_back(starts.EngineOnly());
            cold.push_back(starts.Cold());
            state.SetIterationTime(cold.back());
        }
        state.counters["x_engine"] = Median(cold) / Median(engine);
        state.counters["cold_ms"] = Median(cold) * 1e3;
        state.counters["engine_ms"] = Median(engine) * 1e3;
        state.SetLabel("medians; process start to the first menu frame, offline, virtual clock");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_ColdStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::ShortRun() ? 3 : 30);

}  // namespace

BENCHMARK_MAIN();
