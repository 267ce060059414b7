// The table's frame cost during a spin against the bare frame of bench/frame.cpp, offscreen at
// 1280x720, both measured in one run. A frame is what the main loop does (events, routines,
// updates, tweens, layout) plus drawing the scene "PlayScene" into the offscreen renderer.
// BM_TableSpinFrame: eight stacks with their amounts on the layout, the wheel turning -450
// degrees over 6 s, the ball running to its pocket over 4.8 s, the table sliding 450 to the
// right and the tray cover shown: the busiest stretch of a round. The counter "x_bare" is the
// spin frame's cost over the bare frame's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/HeadlessSession.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/RendererFactory.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"

namespace {

using engine::Node;

std::unique_ptr<engine::Renderer> Offscreen(int w, int h) {
    engine::RendererOptions options;
    options.mode = engine::RenderMode::Offscreen;
    options.width = w;
    options.height = h;
    options.assetsRoot = engine::Resources::Root();
    return engine::CreateRenderer(options);
}

std::string AssetsRoot() {
    if (const char* env = std::getenv("P38_ASSETS")) return env;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets")
        .string();
}

double SecondsPerFrame(int frames, const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// Stacks as the table makes them: copies of the drag chips at spots, amount label showing.
void PlaceStacks() {
    const char* spots[] = {"Straight/1_17", "Split/2_5_8",       "Corner/4_1_4",    "Trio/3_0_2_37",
                           "Outside/red",   "Outside/column_13", "SixLine/6_28_31", "Outside/odd"};
    Node* layer = engine::World::Find("Canvas/MoveLayer");
    int k = 0;
    for (const char* spot : spots) {
        Node* target = engine::World::Find(std::string("Canvas/TableParent/ColliderLayer/") + spot);
        Node* drag = engine::World::Find("Canvas/MoveLayer/" + std::to_string(k % 5 + 1) + "chip");
        if (!target || !drag) continue;
        Node* stack = engine::Instantiate(*drag, layer);
        stack->rect().SetPosition(target->rect().position());
        stack->SetActive(true);
        if (Node* numbg = stack->Find("numbg")) {
            numbg->SetActive(true);
            if (auto* t = numbg->GetComponentInChildren<engine::Text>())
                t->text = std::to_string(50 * (k + 1));
        }
        ++k;
    }
}

// The spin's motions, with the durations and easings the controller uses.
void StartSpinMotions() {
    Node* table = engine::World::Find("Canvas/TableParent");
    Node* front = engine::World::Find("Canvas/TableParent/Wheel/Front");
    Node* ball = engine::World::Find("Canvas/TableParent/Wheel/Ball");
    Node* cover = engine::World::Find("Canvas/TableParent/chipBgMask");
    if (!table || !front || !ball) return;
    if (cover) cover->SetActive(true);
    front->rect().localRotation = 0;
    ball->rect().localRotation = 0;
    engine::LocalRotate(front, -450, 6).SetEase(engine::Ease::Linear);
    engine::LocalRotate(ball, 175.26f + 1080, 4.8f).SetEase(engine::Ease::Linear);
    engine::LocalMoveX(table, 450, 1).SetEase(engine::Ease::InOutBack);
}

void BM_TableSpinFrame(benchmark::State& state) {
    const int w = 1280, h = 720;
    engine::HeadlessSession session(w, h, AssetsRoot());
    auto r = Offscreen(w, h);
    engine::UiPass::renderer = r.get();
    const bool loaded = engine::SceneManager::Load("PlayScene");
    session.Frames(2);
    if (!loaded || !engine::World::Find("Canvas/TableParent")) {
        state.SkipWithError("PlayScene does not load");
        return;
    }
    PlaceStacks();
    // the stacks' layer goes under the table for the spin, so the stacks slide with it
    engine::World::Find("Canvas/MoveLayer")
        ->SetParent(engine::World::Find("Canvas/TableParent"), true);
    int frameInSpin = 0;
    auto frame = [&] {
        // A spin lasts 6 s; the next one starts where the wheel came to rest.
        if (frameInSpin++ % (6 * 30) == 0) StartSpinMotions();
        session.clock().Advance(1.0 / 30);
        engine::App::RunFrame(false);
        r->BeginFrame({16, 60, 32, 255});
        engine::UiPass::Draw(*r);
        r->EndFrame();
    };
    for (int i = 0; i < 60; ++i)
        frame();  // warm the picture and text caches as a running table has them
    const double bare = SecondsPerFrame(200, [&] {
        r->BeginFrame({16, 60, 32, 255});
        r->EndFrame();
    });
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perFrame = total / static_cast<double>(state.iterations());
    state.counters["x_bare"] = perFrame / bare;
    state.counters["bare_ms"] = bare * 1e3;
    state.SetLabel("PlayScene mid-spin: wheel, ball, slide, 8 stacks; update + offscreen draw");
    if (const char* shot = std::getenv("P38_BENCH_SHOT")) r->SaveScreenshot(shot);
    engine::UiPass::renderer = nullptr;
}

}  // namespace

BENCHMARK(BM_TableSpinFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
