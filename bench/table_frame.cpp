// The table in play, after the real start-up (offline, shipped configuration, fresh record):
//
// BM_HundredRounds: memory of a headless session playing 100 rounds on the shipped table
// (five bets re-placed with the rebet button, a spin, the whole result display), as the
// program runs with --headless: peak resident memory of the process (VmHWM), resident memory
// when the table had opened and after the last round, and the virtual frames run.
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
//
// BM_HundredRounds runs first, so its peak is not the drawing benchmark's.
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

namespace fs = std::filesystem;
using engine::World;

std::string AssetsRoot() {
    if (const char* env = std::getenv("P38_ASSETS")) return env;
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS").
double StatusMB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == field + ":") {
            double kb = 0;
            in >> kb;
            return kb / 1024;
        }
        std::getline(in, key);
    }
    return 0;
}

// The game started in-process on a virtual clock, then the table opened.
class TableSession {
  public:
    TableSession(int w, int h)
        : folder_(fs::temp_directory_path() / ("p38-bench-" + engine::NewUuidV4())),
          session_(w, h, AssetsRoot()) {
        fs::create_directories(folder_);
        ::setenv("P38_TimeUrl", "", 1);
        ::setenv("P38_ConfigBaseUrl", "", 1);
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(folder_));
        game::GameDataManager::GameData.reset();
    }
    ~TableSession() {
        World::SendApplicationQuit();
        World::Clear();
        engine::SetKeyValueStore(nullptr);
        game::GameDataManager::GameData.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    bool Open() {
        if (!engine::SceneManager::Load("SplashScene")) return false;
        for (int i = 0; i < 120 && !Started(); ++i)
            session_.Frames(1);
        if (!Started() || !engine::SceneManager::Load("PlayScene")) return false;
        session_.Wait(1.6);  // the table opens, the tray hops
        return game::BasePlayerScene::Instance != nullptr;
    }
    // Five chips on five kinds of spot: picked from the tray, tapped beside the spot's
    // centre (a stack on it takes a tap on its centre).
    void PlaceBets() {
        const std::pair<int, const char*> bets[] = {{2, "Straight/1_17"},
                                                    {1, "Corner/4_13_16"},
                                                    {1, "Split/2_8_11"},
                                                    {3, "Outside/red"},
                                                    {3, "Outside/column_13"}};
        for (const auto& [chip, spot] : bets) {
            session_.Tap("Canvas/TableParent/chipBg/" + std::to_string(chip) + "chip");
            Node* n = World::Find(std::string("Canvas/TableParent/ColliderLayer/") + spot);
            if (!n) continue;
            const auto c = n->rect().ScreenCenter();
            engine::Input::QueuePointerDown({c.x + 8, c.y - 12});
            session_.Frames(1);
            engine::Input::QueuePointerUp({c.x + 8, c.y - 12});
            session_.Frames(1);
        }
    }
    // The last bets again, a spin on `number`.
    void Spin(int number, bool rebet) {
        if (rebet) session_.Tap("Canvas/TableParent/rebetBtn");
        engine::GetRandom().ForceNext(number);
        session_.Tap("Canvas/TableParent/spinBtn");
    }
    // From the press past the result display, the winners' flight and the tray's reopening.
    void FinishRound() { session_.Wait(11.5); }
    int64_t Balance() const {
        return game::GameDataManager::GameData ? game::GameDataManager::GameData->PlayerChip : 0;
    }
    engine::HeadlessSession& session() { return session_; }

  private:
    using Node = engine::Node;
    static bool Started() {
        const std::string s = engine::SceneManager::ActiveSceneName();
        return s == "TutorialScene" || s == "MenuScene";
    }
    fs::path folder_;
    engine::HeadlessSession session_;
};

void BM_HundredRounds(benchmark::State& state) {
    for (auto _ : state) {
        TableSession table(1280, 720);
        if (!table.Open()) {
            state.SkipWithError("the table does not open");
            return;
        }
        const double opened = StatusMB("VmRSS");
        table.PlaceBets();
        const int64_t start = table.Balance();
        for (int round = 0; round < 100; ++round) {
            table.Spin(round * 7 % 38, round > 0);
            table.FinishRound();
        }
        state.counters["peak_MB"] = StatusMB("VmHWM");
        state.counters["opened_MB"] = opened;
        state.counters["after_MB"] = StatusMB("VmRSS");
        state.counters["balance_delta"] = static_cast<double>(table.Balance() - start);
    }
    state.SetLabel("100 rounds of 5 bets, headless, on the virtual clock");
}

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

BENCHMARK(BM_HundredRounds)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_TableSpinFrame)->Iterations(3 * 6 * 30)->Unit(benchmark::kMillisecond);  // three spins
BENCHMARK_MAIN();
