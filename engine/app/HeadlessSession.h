#pragma once
// The game in-process, for tests of scenes and dialogs: a fresh world on a virtual clock at a
// chosen screen size, frames run on demand, and the pointer driven by node path like the
// script driver does. One at a time; the destructor clears the world, routines and tweens.
//
//   engine::HeadlessSession s;                 // 1280 x 720
//   engine::SceneManager::Load("PlayScene");
//   s.Frames(2);
//   ASSERT_TRUE(s.Tap("Canvas/TableParent/spinBtn"));
//   s.Wait(6.5);
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace engine {

class HeadlessSession {
  public:
    // `assetsRoot` empty: $P38_ASSETS (or assets/ beside the program). Text and pictures are
    // measured by a no-pixel renderer.
    explicit HeadlessSession(int width = 1280, int height = 720,
                             const std::string& assetsRoot = "");
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    void Frames(int n);
    // Runs frames for `seconds` of the virtual clock (at Time::targetFrameRate).
    void Wait(double seconds);
    // Pointer down at the node's screen centre, a frame, up, a frame. False when the node
    // does not exist or is hidden (nothing is pressed then).
    bool Tap(const std::string& path);
    // Press on `from`, move to `to` over `steps` frames, release.
    bool Drag(const std::string& from, const std::string& to, int steps = 10);
    // The back key, then a frame.
    void Back();
    // The screen takes another size, as a resized window does; frames after it lay out for it.
    void Resize(int width, int height);

    VirtualClock& clock() { return *clock_; }

  private:
    std::shared_ptr<VirtualClock> clock_;
    std::unique_ptr<Renderer> renderer_;
    std::string previousRoot_;
};

}  // namespace engine
