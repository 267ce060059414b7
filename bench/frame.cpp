// Frame cost of a busy UI screen against a bare frame, offscreen at 1280x720. The bare frame
// only clears and presents. BM_UiScene200 runs a frame of a 200-node UI scene the way the
// main loop does (routines, updates, tweens, layout, drawing): 140 Images of the game's own
// art and 60 Texts under a Canvas, each with a looping scale or fade tween, and a tenth of
// the texts changing every frame like a counting balance. BM_Draws200 draws the same mix
// straight through the Renderer, which shows what the node tree adds. The counter "x_bare"
// is each frame's cost over the bare frame's, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RendererFactory.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<engine::Renderer> Offscreen(const std::string& root) {
    engine::RendererOptions options;
    options.mode = engine::RenderMode::Offscreen;
    options.assetsRoot = root;
    return engine::CreateRenderer(options);
}

std::string AssetsRoot() {
    if (const char* env = std::getenv("P38_ASSETS")) return env;
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

// Up to `count` picture paths of the game's art ("Textures/..." without extension).
std::vector<std::string> Pictures(const std::string& root, std::size_t count) {
    std::vector<std::string> paths;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(root) / "Textures", ec)) {
        if (e.path().extension() != ".svg" && e.path().extension() != ".png") continue;
        paths.push_back(fs::relative(e.path(), root).replace_extension().string());
    }
    std::sort(paths.begin(), paths.end());
    if (paths.size() > count) paths.resize(count);
    return paths;
}

struct Element {
    bool text = false;
    engine::ImageDraw image;
    engine::TextDraw label;
    float scale = 1;
    float alpha = 1;
};

// 200 elements on a grid, 140 pictures and 60 texts; each has a looping tween on its scale
// or alpha, so the update does as much work as a lively screen.
std::vector<std::unique_ptr<Element>> MakeScene(const std::string& root) {
    const auto pictures = Pictures(root, 40);
    std::vector<std::unique_ptr<Element>> scene;
    for (int i = 0; i < 200; ++i) {
        auto e = std::make_unique<Element>();
        const float x = static_cast<float>(i % 20) * 64, y = static_cast<float>(i / 20) * 72;
        e->text = i % 10 >= 7 || pictures.empty();
        if (e->text) {
            e->label.text = "Bet " + std::to_string(i * 25);
            e->label.style.font = "Fonts/NotoSansCJK-Bold.ttc";
            e->label.style.size = 14 + i % 3 * 4;
            e->label.style.outline = engine::Color{0, 0, 0, 255};
            e->label.box = {x, y, 64, 72};
        } else {
            e->image.path = pictures[static_cast<std::size_t>(i) % pictures.size()];
            e->image.dst = {x, y, 48.f + static_cast<float>(i % 4) * 8, 48};
            // A few turn (a spinning chip, a tilted badge), as on a real screen.
            if (i % 10 == 3) e->image.rotationDeg = static_cast<float>(i % 7) * 15;
        }
        Element* raw = e.get();
        if (i % 2 == 0) {
            engine::To<float>([raw] { return raw->scale; }, [raw](float v) { raw->scale = v; },
                              1.2f, 0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            engine::To<float>([raw] { return raw->alpha; }, [raw](float v) { raw->alpha = v; },
                              0.4f, 0.7f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine);
        }
        scene.push_back(std::move(e));
    }
    return scene;
}

void DrawScene(engine::Renderer& r, std::vector<std::unique_ptr<Element>>& scene, int64_t frame) {
    r.BeginFrame({16, 60, 32, 255});
    for (std::size_t i = 0; i < scene.size(); ++i) {
        Element& e = *scene[i];
        const auto alpha = static_cast<uint8_t>(e.alpha * 255);
        if (e.text) {
            engine::TextDraw t = e.label;
            // Every tenth text counts up each frame, like a balance being paid out.
            if (i % 10 == 7) t.text = std::to_string(1000 + frame % 500);
            t.style.color.a = alpha;
            r.DrawText(t);
        } else {
            engine::ImageDraw d = e.image;
            d.dst.w *= e.scale;
            d.dst.h *= e.scale;
            d.tint.a = alpha;
            r.DrawImage(d);
        }
    }
    r.EndFrame();
}

double SecondsPerFrame(int frames, const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_BareFrame(benchmark::State& state) {
    auto r = Offscreen(AssetsRoot());
    for (auto _ : state) {
        r->BeginFrame({16, 60, 32, 255});
        r->EndFrame();
    }
}

void BM_Draws200(benchmark::State& state) {
    auto r = Offscreen(AssetsRoot());
    engine::TweenManager::Instance().KillAll();
    auto scene = MakeScene(AssetsRoot());
    int64_t frame = 0;
    auto uiFrame = [&] {
        engine::TweenManager::Instance().Step(1.f / 30, 1.f / 30);
        DrawScene(*r, scene, frame++);
    };
    for (int i = 0; i < 60; ++i)
        uiFrame();  // warm the caches as a running screen has them
    const double bare = SecondsPerFrame(200, [&] {
        r->BeginFrame({16, 60, 32, 255});
        r->EndFrame();
    });
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        uiFrame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perFrame = total / static_cast<double>(state.iterations());
    state.counters["x_bare"] = perFrame / bare;
    state.counters["bare_ms"] = bare * 1e3;
    state.SetLabel("200 draws through the Renderer (140 pictures, 60 texts) + 200 tweens");
    engine::TweenManager::Instance().KillAll();
}

void BM_UiScene200(benchmark::State& state) {
    const std::string root = AssetsRoot();
    auto r = Offscreen(root);
    auto clock = std::make_shared<engine::VirtualClock>();
    engine::SetClock(clock);
    engine::World::Clear();
    engine::TweenManager::Instance().KillAll();
    engine::World::SetDeleteHook(
        [](const void* p) { engine::TweenManager::Instance().KillTarget(p); });
    engine::Screen::width = r->Width();
    engine::Screen::height = r->Height();
    engine::UiPass::renderer = r.get();
    engine::Time::Reset();
    engine::Time::Start();

    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    const auto pictures = Pictures(root, 40);
    std::vector<engine::Text*> counters;
    for (int i = 0; i < 200; ++i) {
        engine::Node* n = engine::Node::Create("item" + std::to_string(i), canvas);
        auto& rt = n->rect();
        rt.anchorMin = rt.anchorMax = {0, 1};  // laid out from the top left corner
        rt.anchoredPosition = {32.f + static_cast<float>(i % 20) * 64,
                               -36.f - static_cast<float>(i / 20) * 72};
        engine::Graphic* graphic;
        if (i % 10 >= 7 || pictures.empty()) {
            auto* text = n->AddComponent<engine::Text>();
            text->text = "Bet " + std::to_string(i * 25);
            text->font = "Fonts/NotoSansCJK-Bold.ttc";
            text->fontSize = 14 + i % 3 * 4;
            text->outline = true;
            rt.sizeDelta = {64, 72};
            if (i % 10 == 7) counters.push_back(text);
            graphic = text;
        } else {
            auto* image = n->AddComponent<engine::Image>();
            image->sprite = pictures[static_cast<std::size_t>(i) % pictures.size()];
            rt.sizeDelta = {48.f + static_cast<float>(i % 4) * 8, 48};
            if (i % 10 == 3) rt.localRotation = static_cast<float>(i % 7) * 15;
            graphic = image;
        }
        if (i % 2 == 0) {
            engine::Scale(n, 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            engine::Fade(graphic, 0.4f, 0.7f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine);
        }
    }

    int64_t frame = 0;
    auto uiFrame = [&] {
        clock->Advance(1.0 / 30);
        engine::Time::BeginFrame();
        engine::World::inFrame = true;
        for (engine::Text* t : counters)
            t->text = std::to_string(1000 + frame % 500);
        engine::Routines::Step();
        engine::World::UpdatePass();
        engine::World::LateUpdatePass();
        engine::TweenManager::Instance().Step(engine::Time::deltaTime,
                                              engine::Time::unscaledDeltaTime);
        engine::UiPass::Layout();
        r->BeginFrame({16, 60, 32, 255});
        engine::UiPass::Draw(*r);
        r->EndFrame();
        engine::World::inFrame = false;
        engine::World::FlushDestroyed();
        ++frame;
    };
    for (int i = 0; i < 60; ++i)
        uiFrame();  // warm the caches as a running screen has them
    const double bare = SecondsPerFrame(200, [&] {
        r->BeginFrame({16, 60, 32, 255});
        r->EndFrame();
    });
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        uiFrame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perFrame = total / static_cast<double>(state.iterations());
    state.counters["x_bare"] = perFrame / bare;
    state.counters["bare_ms"] = bare * 1e3;
    state.SetLabel("200-node UI scene (140 Images, 60 Texts, 200 tweens), update + draw");
    if (const char* shot = std::getenv("P38_BENCH_SHOT")) r->SaveScreenshot(shot);

    engine::UiPass::renderer = nullptr;
    engine::World::Clear();
    engine::TweenManager::Instance().KillAll();
    engine::World::SetDeleteHook(nullptr);
}

}  // namespace

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiScene200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draws200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
