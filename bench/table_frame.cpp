// The table in play, after the real start-up (offline, shipped configuration, fresh record;
// bench/TableSession.h; the memory of 100 rounds is bench/table_session.cpp):
//
// BM_TableSpinFrame: the table's frame cost during a spin against the bare frame of
// bench/frame.cpp, offscreen at 1280x720, both measured in one run. A frame is what the main
// loop does (events, routines, updates, tweens, layout) plus drawing "PlayScene" into the
// offscreen renderer; only the 6 s of each spin are timed (wheel and ball turning, the table
// slid right, five stacks riding on it). The counter "x_bare" is the spin frame's cost over the
// bare frame's.
//
// The same run also replays each timed frame's draw calls, recorded as the engine made them,
// straight into the same offscreen backend with nothing of the engine around them (no
// updates, tweens, layout or UI pass): "x_replay" is the engine's frame over that replay
// (goal 1.2). "max_ms" is the slowest timed frame and "budget_pct" the mean frame's share of
// the 33 ms a frame has at 30 fps (goal: no frame over 33 ms on a 2-core machine).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "engine/render/RendererFactory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/ui/UiPass.h"
#include "game/shell/GameDataManager.h"
#include "game/table/BasePlayerScene.h"

namespace {

using bench::TableSession;

// Passes every call on to the backend and keeps the frame's draws for a replay.
class RecordingRenderer final : public engine::Renderer {
  public:
    explicit RecordingRenderer(engine::Renderer& real) : real_(real) {}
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

    // The recorded frame drawn again into the backend alone.
    void Replay() {
        real_.BeginFrame({16, 60, 32, 255});
        for (const Call& c : calls) {
            switch (c.kind) {
                case 0:
                    real_.DrawImage(c.image);
                    break;
                case 1:
                    real_.DrawRect(c.rect, c.color);
                    break;
                case 2:
                    real_.DrawText(c.text);
                    break;
                default:
                    real_.SetClip(c.clip);
                    break;
            }
        }
        real_.EndFrame();
    }

  private:
    engine::Renderer& real_;
};

double SecondsPerFrame(int frames, const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_TableSpinFrame(benchmark::State& state) {
    const int w = 1280, h = 720;
    TableSession table(w, h);
    engine::RendererOptions options;
    options.mode = engine::RenderMode::Offscreen;
    options.width = w;
    options.height = h;
    options.assetsRoot = engine::Resources::Root();
    auto backend = engine::CreateRenderer(options);
    RecordingRenderer recorder(*backend);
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
    for (int i = 0; i < 60; ++i)
        frame();  // warm the picture and text caches as a running table has them
    const double bare = SecondsPerFrame(200, [&] {
        r->BeginFrame({16, 60, 32, 255});
        r->EndFrame();
    });
    spinFrame = 60;
    double total = 0, replayed = 0, slowest = 0;
    int over = 0;
    for (auto _ : state) {
        if (spinFrame >= 6 * 30) nextSpin();  // only the turning wheel is timed
        recorder.calls.clear();
        recorder.recording = true;
        const auto start = std::chrono::steady_clock::now();
        frame();
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        recorder.recording = false;
        total += took;
        slowest = std::max(slowest, took);
        if (took > 1.0 / 30) ++over;
        const auto replayStart = std::chrono::steady_clock::now();
        recorder.Replay();
        replayed +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - replayStart).count();
        ++spinFrame;
    }
    const double perFrame = total / static_cast<double>(state.iterations());
    state.counters["x_replay"] = total / replayed;
    state.counters["replay_ms"] = replayed / static_cast<double>(state.iterations()) * 1e3;
    state.counters["frame_ms"] = perFrame * 1e3;
    state.counters["max_ms"] = slowest * 1e3;
    state.counters["over_33ms"] = over;
    state.counters["budget_pct"] = perFrame / (1.0 / 30) * 100;
    state.counters["draws"] = static_cast<double>(recorder.calls.size());
    state.counters["x_bare"] = perFrame / bare;
    state.counters["bare_ms"] = bare * 1e3;
    state.counters["rounds"] = round;
    state.SetLabel("PlayScene during a spin (5 stacks), update + offscreen draw");
    if (const char* shot = std::getenv("P38_BENCH_SHOT")) r->SaveScreenshot(shot);
    engine::UiPass::renderer = nullptr;
}

}  // namespace

BENCHMARK(BM_TableSpinFrame)->Iterations(3 * 6 * 30)->Unit(benchmark::kMillisecond);  // three spins
BENCHMARK_MAIN();
