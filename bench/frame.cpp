// Frame cost of a busy UI screen against a bare frame, offscreen at 1280x720: the bare frame
// only clears and presents; the UI frame steps 200 tweens (the update) and draws 200
// elements — pictures of the game's own art at several sizes and texts, some of which change
// every frame like a counting balance. The counter "x_bare" is the ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RendererFactory.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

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

void BM_UiFrame200(benchmark::State& state) {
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

}  // namespace

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiFrame200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
