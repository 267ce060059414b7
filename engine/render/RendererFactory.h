#pragma once
// Creates the process's renderer. The main loop picks the mode from the command line:
// Window for play, Offscreen for scripted sessions that take screenshots, None for tests
// that only lay out. Offscreen and None need no display at all.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

enum class RenderMode { Window, Offscreen, None };

struct RendererOptions {
    RenderMode mode = RenderMode::None;
    int width = 1280;  // window size in screen points, or the offscreen picture's pixels
    int height = 720;
    std::string title = "Pocket 38";
    std::string assetsRoot;  // folder that "Textures/..." and "Fonts/..." are relative to
    bool resizable = true;
};

// Never null: a window that cannot be opened (no display) falls back to Offscreen with a
// logged line.
std::unique_ptr<Renderer> CreateRenderer(const RendererOptions& options);

}  // namespace engine
