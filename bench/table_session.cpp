// A 100-round headless session on the shipped table, after the real start-up (offline,
// shipped configuration, fresh record), as the program runs with --headless: five bets of
// five kinds placed from the tray, then each round re-placed with the rebet button, a spin on
// a fixed number, the whole result display on the virtual clock and the reward dialogs
// (level-ups) closed with the back key. Every frame is drawn offscreen (SDL's software
// renderer at 1280x720, as bench_table_frame draws) and timed, so a first-time cost anywhere
// in the session (a level-up's dialog, an achievement banner, a straight-up win's burst, a
// font size first used) shows as a slow frame. bench/run pins it to two cores.
//
// Counters: "frame_ms", "p99_ms", "max_ms" and "over_33ms" of every frame of the 100 rounds
// (goal: none over the 33 ms a frame has at 30 fps) and "slowest_round" the round of the
// slowest; "max_cpu_ms" the most CPU time the thread spent on one frame (what the frame cost,
// however busy the machine was); the process's peak resident size when the table had opened and
// after the 100 rounds (MB) and the growth between them, the resident size at both points, the
// balance change, the level-ups, and the spins counted (all rounds must have been played, or the
// benchmark fails). P38_BENCH_SHORT=1 plays 12 rounds (./check).
// P38_BENCH_SLOW_MS=N logs each frame over N ms to stderr: its round, its frame in the round,
// how much of it was drawing, the CPU time the thread had, the dialog up, and its monotonic start
// and end (seconds, the clock `perf record -k CLOCK_MONOTONIC` stamps samples with, to pick out
// what it did).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "bench/BenchMode.h"
#include "bench/TableSession.h"
#include "engine/app/App.h"
#include "engine/core/Resources.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/UiPass.h"
#include "game/rules/AchievementStatus.h"
#include "game/shell/GameDataManager.h"

namespace {

// Draws every frame into `r` once its updates are done and times frame to frame while on.
class FrameClock {
  public:
    explicit FrameClock(engine::Renderer& r) : renderer_(r) {
        if (const char* slow = std::getenv("P38_BENCH_SLOW_MS")) slowMs_ = std::atof(slow);
        hook_ = engine::App::AddFrameHook([this] { Tick(); });
    }
    ~FrameClock() { engine::App::RemoveFrameHook(hook_); }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    void Start(int round) {
        round_ = round;
        if (!on_) last_ = std::chrono::steady_clock::now();
        on_ = true;
        inRound_ = 0;
    }
    std::vector<double> took;  // seconds
    std::vector<int> rounds;   // the round of each
    double maxCpu = 0;         // seconds, the most CPU time one frame took

  private:
    // The frame hook runs at the start of each frame, after its layout: it draws what the last
    // frame left, so from one call to the next is one whole frame, updates and drawing.
    void Tick() {
        const auto drawStart = std::chrono::steady_clock::now();
        renderer_.BeginFrame({16, 60, 32, 255});
        engine::UiPass::Draw(renderer_);
        renderer_.EndFrame();
        const auto now = std::chrono::steady_clock::now();
        const double cpu = ThreadCpuSeconds();
        if (on_) {
            const double t = std::chrono::duration<double>(now - last_).count();
            took.push_back(t);
            rounds.push_back(round_);
            maxCpu = std::max(maxCpu, cpu - lastCpu_);
            if (slowMs_ > 0 && t * 1e3 > slowMs_) LogSlow(t, now - drawStart, cpu - lastCpu_);
            ++inRound_;
        }
        last_ = now;
        lastCpu_ = cpu;
    }
    static double ThreadCpuSeconds() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
    void LogSlow(double t, std::chrono::steady_clock::duration drawn, double cpu) const {
        const engine::Node* dialog = bench::TableSession::OpenDialog();
        const auto seconds = [](std::chrono::steady_clock::time_point p) {
            return std::chrono::duration<double>(p.time_since_epoch()).count();
        };
        std::fprintf(stderr,
                     "slow frame: round %d frame %d %.1f ms (drawing %.1f ms, CPU %.1f ms), "
                     "dialog %s, monotonic %.6f-%.6f\n",
                     round_, inRound_, t * 1e3, std::chrono::duration<double>(drawn).count() * 1e3,
                     cpu * 1e3, dialog ? dialog->name().c_str() : "none", seconds(last_),
                     seconds(std::chrono::steady_clock::now()));
    }
    engine::Renderer& renderer_;
    int hook_ = 0;
    bool on_ = false;
    int round_ = 0;
    int inRound_ = 0;
    double slowMs_ = 0;
    double lastCpu_ = 0;
    std::chrono::steady_clock::time_point last_;
};

void BM_HundredRounds(benchmark::State& state) {
    const int rounds = bench::ShortRun() ? 12 : 100;
    for (auto _ : state) {
        const int w = 1280, h = 720;
        bench::TableSession table(w, h);
        engine::OffscreenRenderer backend(w, h, engine::Resources::Root());
        engine::UiPass::renderer = &backend;
        FrameClock clock(backend);
        if (!table.Open()) {
            state.SkipWithError("the table does not open");
            engine::UiPass::renderer = nullptr;
            return;
        }
        const double peakOpened = bench::StatusMB("VmHWM");
        const double opened = bench::StatusMB("VmRSS");
        const int32_t level = game::GameDataManager::GameData->PlayerLevel;
        table.PlaceBets();
        const int64_t start = table.Balance();
        for (int round = 0; round < rounds; ++round) {
            clock.Start(round);
            table.Spin(round * 7 % 38, round > 0);
            table.FinishRound();
        }
        engine::UiPass::renderer = nullptr;
        const double peak = bench::StatusMB("VmHWM");
        std::vector<double> sorted = clock.took;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty()) {
            state.SkipWithError("no frame was timed");
            return;
        }
        double total = 0;
        int over = 0;
        for (double t : sorted) {
            total += t;
            over += t > 1.0 / 30;
        }
        const auto slowest = std::max_element(clock.took.begin(), clock.took.end());
        const std::size_t p99 = static_cast<std::size_t>(std::ceil(0.99 * sorted.size())) - 1;
        state.counters["frame_ms"] = total / static_cast<double>(sorted.size()) * 1e3;
        state.counters["p99_ms"] = sorted[std::min(p99, sorted.size() - 1)] * 1e3;
        state.counters["max_ms"] = sorted.back() * 1e3;
        state.counters["over_33ms"] = over;
        state.counters["max_cpu_ms"] = clock.maxCpu * 1e3;
        state.counters["slowest_round"] =
            clock.rounds[static_cast<std::size_t>(slowest - clock.took.begin())];
        state.counters["frames"] = static_cast<double>(sorted.size());
        state.counters["peak_MB_open"] = peakOpened;
        state.counters["peak_MB"] = peak;
        state.counters["growth_MB"] = peak - peakOpened;
        state.counters["opened_MB"] = opened;
        state.counters["after_MB"] = bench::StatusMB("VmRSS");
        state.counters["balance_delta"] = static_cast<double>(table.Balance() - start);
        state.counters["level_ups"] = game::GameDataManager::GameData->PlayerLevel - level;
        const int32_t spins =
            game::GameDataManager::GameData
                ->AchieveCompleteInfoList[static_cast<size_t>(game::AchievementStatus::SpinFever)]
                .FinishCount;
        state.counters["spins"] = spins;
        // A reward dialog left open stops the table: every round must have been spun.
        if (spins != rounds) state.SkipWithError("not every round was spun");
    }
    state.SetLabel(std::to_string(rounds) +
                   " rounds of 5 bets on the virtual clock, every frame drawn offscreen");
}

}  // namespace

BENCHMARK(BM_HundredRounds)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
