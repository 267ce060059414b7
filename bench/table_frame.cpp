// The table in play, after the real start-up (offline, shipped configuration, fresh record;
// bench/TableSession.h; the memory of 100 rounds is bench/table_session.cpp):
//
// BM_TableSpinFrame: the table's frame cost during a spin, offscreen (SDL's software renderer)
// at 1280x720. A frame is what the main loop does (events, routines, updates, tweens, layout)
// plus drawing "PlayScene" into the offscreen renderer; only the 6 s of each spin are timed
// (wheel and ball turning, the table slid right, five stacks riding on it; the slide itself is
// in the timed frames of every spin but the first). bench/run pins it to two cores.
//
// Each timed frame is replayed twice with nothing of the engine around it (no updates,
// tweens, layout or UI pass):
//   x_replay: the engine's frame over its draw calls replayed into a second offscreen backend
//             of the engine that has seen the same frames (its caches and kept texture alike);
//   x_bare:   the engine's frame over the SDL calls the backend made for it (textures, source
//             and target rectangles, angles, colours, blend modes, target switches) replayed
//             straight into the same SDL software renderer (goal 1.2: the engine adds little
//             over raw SDL), the big turned pictures (the wheel) turned by SDL as a program
//             using SDL alone would have them;
//   x_bare_same: the same, but those pictures copied already turned, as the backend did after
//             turning them itself: the same SDL work, so this is all the engine adds.
// "frame_ms" is the mean frame, "p99_ms" and "max_ms" the 99th percentile and slowest frame,
// "over_33ms" the frames over the 33 ms a frame has at 30 fps (goal: none, on two cores),
// "budget_pct" the mean frame's share of it, "load1" the machine's load average at the end,
// "others_on_cores_pct" how busy the cores it ran on ("cores") were with other programs
// meanwhile and "steal_pct" the time the virtual machine's host took from them (the machine is
// shared: figures under load are worse). "kept_pct" is the share of frames whose unchanged start
// came from the backend's kept texture. P38_BENCH_KEEP=0 draws every call, P38_BENCH_OWN_TURNS=0
// leaves every turn to SDL (both: the frame as it was drawn before either); P38_BENCH_SHOT=file.png
// saves a frame of the last spin with the wheel turning.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/BenchMode.h"
#include "bench/TableSession.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessSession.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SdlCall.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/ui/UiPass.h"
#include "game/shell/GameDataManager.h"
#include "game/table/BasePlayerScene.h"

namespace {

using bench::TableSession;

// Passes every call on to the backend and keeps the frame's draws for a replay into a twin.
class RecordingRenderer final : public engine::Renderer {
  public:
    RecordingRenderer(engine::Renderer& real, engine::Renderer& twin) : real_(real), twin_(twin) {}
    struct Call {
        int kind;  // 0 image, 1 rect, 2 text, 3 clip
        engine::ImageDraw image;
        engine::RectF rect;
        engine::Color color;
        engine::TextDraw text;
        std::optional<engine::RectF> clip;
    };
    std::vector<Call> calls;
    bool recording = false;

    int Width() const override { return real_.Width(); }
    int Height() const override { return real_.Height(); }
    void BeginFrame(engine::Color clear) override { real_.BeginFrame(clear); }
    void EndFrame() override { real_.EndFrame(); }
    void Prepare(const std::string& path, engine::SizeF drawn) override {
        real_.Prepare(path, drawn);
        twin_.Prepare(path, drawn);
    }
    void PrepareText(const engine::TextStyle& style, const std::string& sample) override {
        real_.PrepareText(style, sample);
        twin_.PrepareText(style, sample);
    }
    void DrawImage(const engine::ImageDraw& d) override {
        if (recording) calls.push_back({0, d, {}, {}, {}, {}});
        real_.DrawImage(d);
    }
    void DrawRect(const engine::RectF& r, engine::Color c) override {
        if (recording) calls.push_back({1, {}, r, c, {}, {}});
        real_.DrawRect(r, c);
    }
    void DrawText(const engine::TextDraw& d) override {
        if (recording) calls.push_back({2, {}, {}, {}, d, {}});
        real_.DrawText(d);
    }
    void SetClip(std::optional<engine::RectF> r) override {
        if (recording) calls.push_back({3, {}, {}, {}, {}, r});
        real_.SetClip(r);
    }
    engine::SizeF ImageSize(const std::string& path) override { return real_.ImageSize(path); }
    engine::SizeF MeasureText(const std::string& text, const engine::TextStyle& style,
                              float wrapWidth) override {
        return real_.MeasureText(text, style, wrapWidth);
    }
    bool SaveScreenshot(const std::string& png) override { return real_.SaveScreenshot(png); }

    // The recorded frame drawn again into the twin backend alone.
    void Replay() {
        twin_.BeginFrame({16, 60, 32, 255});
        for (const Call& c : calls) {
            switch (c.kind) {
                case 0:
                    twin_.DrawImage(c.image);
                    break;
                case 1:
                    twin_.DrawRect(c.rect, c.color);
                    break;
                case 2:
                    twin_.DrawText(c.text);
                    break;
                default:
                    twin_.SetClip(c.clip);
                    break;
            }
        }
        twin_.EndFrame();
    }

  private:
    engine::Renderer& real_;
    engine::Renderer& twin_;
};

// The backend's SDL calls of one frame made again on its SDL renderer, as a program using SDL
// directly would make them, and the frame presented.
// `sdlTurns`: pictures the backend turned itself are turned by SDL instead (what SDL alone
// does for the frame); else their turned pixels are copied as the backend did.
void ReplayBare(SDL_Renderer* sdl, const std::vector<engine::SdlCall>& calls, bool sdlTurns) {
    using Kind = engine::SdlCall::Kind;
    for (const engine::SdlCall& c : calls) {
        if (sdlTurns ? c.turnedHere : c.sdlAlone) continue;
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(sdl, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(sdl);
                break;
            case Kind::Copy:
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_RenderCopyExF(sdl, c.texture, c.wholeSource ? nullptr : &c.src, &c.dst, c.angle,
                                  &c.centre, c.flip);
                break;
            case Kind::Fill:
                SDL_SetRenderDrawColor(sdl, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(sdl, &c.dst);
                break;
            case Kind::Clip:
                SDL_RenderSetClipRect(sdl, c.clipped ? &c.clip : nullptr);
                break;
            case Kind::Target:
                SDL_SetRenderTarget(sdl, c.texture);
                break;
        }
    }
    SDL_RenderPresent(sdl);
}

// Busy and stolen time of the cores this process may run on (bench/run pins it to two), in
// seconds, and how many they are.
struct CoreTimes {
    double busy = 0, steal = 0;
    int cores = 0;
};
CoreTimes PinnedCoreTimes() {
    CoreTimes t;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return t;
    std::ifstream in("/proc/stat");
    std::string name;
    while (in >> name) {
        if (name.rfind("cpu", 0) == 0 && name.size() > 3 &&
            CPU_ISSET(std::atoi(name.c_str() + 3), &allowed)) {
            ++t.cores;
            double user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0,
                   steal = 0;
            in >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
            const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
            t.busy += (user + nice + system + irq + softirq) / tick;
            t.steal += steal / tick;
        }
        std::getline(in, name);
    }
    return t;
}

double OwnCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double LoadAverage() {
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    return load;
}

double SecondsPerFrame(int frames, const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_TableSpinFrame(benchmark::State& state) {
    const int w = 1280, h = 720;
    TableSession table(w, h);
    const std::string assets = engine::Resources::Root();
    engine::OffscreenRenderer backend(w, h, assets), twin(w, h, assets);
    const char* keepEnv = std::getenv("P38_BENCH_KEEP");
    const bool keep = !(keepEnv && std::string(keepEnv) == "0");
    backend.SetKeepUnchanged(keep);
    twin.SetKeepUnchanged(keep);
    const char* turnsEnv = std::getenv("P38_BENCH_OWN_TURNS");
    const bool ownTurns = !(turnsEnv && std::string(turnsEnv) == "0");
    backend.SetOwnTurns(ownTurns);
    twin.SetOwnTurns(ownTurns);
    RecordingRenderer recorder(backend, twin);
    engine::Renderer* r = &recorder;
    engine::UiPass::renderer = r;
    if (!table.Open()) {
        state.SkipWithError("the table does not open");
        engine::UiPass::renderer = nullptr;
        return;
    }
    table.PlaceBets();
    auto frame = [&] {
        table.session().clock().Advance(1.0 / 30);
        engine::App::RunFrame(false);
        r->BeginFrame({16, 60, 32, 255});
        engine::UiPass::Draw(*r);
        r->EndFrame();
    };
    int spinFrame = 0, round = 0;
    auto nextSpin = [&] {
        if (round > 0) table.FinishRound();
        table.Spin(round * 11 % 38, round > 0);
        ++round;
        spinFrame = 0;
    };
    nextSpin();
    for (int i = 0; i < 60; ++i) {  // warm the picture and text caches as a running table has them
        recorder.calls.clear();
        recorder.recording = true;
        frame();
        recorder.recording = false;
        recorder.Replay();
    }
    const double empty = SecondsPerFrame(200, [&] {
        twin.BeginFrame({16, 60, 32, 255});
        twin.EndFrame();
    });
    spinFrame = 60;
    std::vector<double> took;
    double replayed = 0, bare = 0, bareSame = 0;
    const uint64_t keptBefore = backend.FramesFromKept();
    const CoreTimes coresBefore = PinnedCoreTimes();
    const double ownBefore = OwnCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    std::vector<engine::SdlCall> sdlCalls;
    const char* shot = std::getenv("P38_BENCH_SHOT");
    for (auto _ : state) {
        if (spinFrame >= 6 * 30) nextSpin();  // only the turning wheel is timed
        recorder.calls.clear();
        recorder.recording = true;
        sdlCalls.clear();
        backend.LogSdlCalls(&sdlCalls);
        const auto start = std::chrono::steady_clock::now();
        frame();
        took.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        backend.LogSdlCalls(nullptr);
        recorder.recording = false;
        const auto replayStart = std::chrono::steady_clock::now();
        recorder.Replay();
        const auto bareStart = std::chrono::steady_clock::now();
        ReplayBare(backend.sdlRenderer(), sdlCalls, true);
        const auto sameStart = std::chrono::steady_clock::now();
        ReplayBare(backend.sdlRenderer(), sdlCalls, false);
        const auto sameEnd = std::chrono::steady_clock::now();
        replayed += std::chrono::duration<double>(bareStart - replayStart).count();
        bare += std::chrono::duration<double>(sameStart - bareStart).count();
        bareSame += std::chrono::duration<double>(sameEnd - sameStart).count();
        if (shot && spinFrame == 45) twin.SaveScreenshot(shot);  // the wheel mid-turn
        ++spinFrame;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const CoreTimes coresAfter = PinnedCoreTimes();
    const double own = OwnCpuSeconds() - ownBefore;
    const auto frames = static_cast<double>(took.size());
    double total = 0;
    int over = 0;
    for (double t : took) {
        total += t;
        over += t > 1.0 / 30;
    }
    std::vector<double> sorted = took;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) {
        const auto i = static_cast<std::size_t>(std::ceil(q * frames)) - 1;
        return sorted[std::min(i, sorted.size() - 1)];
    };
    const double perFrame = total / frames;
    state.counters["frame_ms"] = perFrame * 1e3;
    state.counters["p99_ms"] = at(0.99) * 1e3;
    state.counters["max_ms"] = sorted.back() * 1e3;
    state.counters["over_33ms"] = over;
    state.counters["budget_pct"] = perFrame / (1.0 / 30) * 100;
    state.counters["x_replay"] = total / replayed;
    state.counters["replay_ms"] = replayed / frames * 1e3;
    state.counters["x_bare"] = total / bare;
    state.counters["bare_ms"] = bare / frames * 1e3;
    state.counters["x_bare_same"] = total / bareSame;
    state.counters["bare_same_ms"] = bareSame / frames * 1e3;
    state.counters["empty_ms"] = empty * 1e3;
    state.counters["draws"] = static_cast<double>(recorder.calls.size());
    state.counters["sdl_calls"] = static_cast<double>(sdlCalls.size());
    state.counters["kept_pct"] =
        static_cast<double>(backend.FramesFromKept() - keptBefore) / frames * 100;
    state.counters["rounds"] = round;
    state.counters["load1"] = LoadAverage();
    // What else ran on the cores it was pinned to meanwhile, and what the host took from them.
    const double coreSeconds = std::max(1, coresAfter.cores) * wall;
    state.counters["cores"] = coresAfter.cores;
    state.counters["others_on_cores_pct"] =
        std::max(0.0, (coresAfter.busy - coresBefore.busy - own) / coreSeconds * 100);
    state.counters["steal_pct"] = (coresAfter.steal - coresBefore.steal) / coreSeconds * 100;
    state.SetLabel(std::string("PlayScene during a spin (5 stacks), update + offscreen draw") +
                   (keep ? "" : ", every call drawn") + (ownTurns ? "" : ", SDL turns"));
    engine::UiPass::renderer = nullptr;
}

}  // namespace

// Three spins; the short form two, so the next round's start is still in it.
BENCHMARK(BM_TableSpinFrame)
    ->Iterations((bench::ShortRun() ? 2 : 3) * 6 * 30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
