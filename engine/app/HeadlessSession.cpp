/*
 * Runs the engine without a window for code that drives it step by step. The constructor empties
 * the shared engine state and installs a virtual clock and a renderer that draws nothing; Tap,
 * Drag and Back then queue input and run the frames that consume it. The state is process-wide, so
 * sessions must not overlap, and the destructor puts back the earlier assets root and a real
 * clock.
 */
#include "engine/app/HeadlessSession.h"

#include "engine/app/App.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/RendererFactory.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiPass.h"

#include <cmath>

namespace engine {
namespace {

// Called at both ends of a session, so nodes, routines, tweens or half-finished input do not carry
// over into the next one.
void ClearAll() {
    World::inFrame = false;
    World::Clear();
    Routines::Clear();
    TweenManager::Instance().KillAll();
    Input::Reset();
    EventSystem::Reset();
}

}  // namespace

// The earlier assets root is read in the initialiser list, before the body replaces it, so the
// destructor can restore it.
HeadlessSession::HeadlessSession(int width, int height, const std::string& assetsRoot)
    : clock_(std::make_shared<VirtualClock>()), previousRoot_(Resources::Root()) {
    ClearAll();
    Resources::SetRoot(assetsRoot.empty() ? Resources::DefaultRoot() : assetsRoot);
    SetClock(clock_);
    Time::Reset();
    Time::Start();
    Resize(width, height);
}

void HeadlessSession::Resize(int width, int height) {
    Screen::width = width;
    Screen::height = height;
    RendererOptions ro;
    ro.mode = RenderMode::None;
    ro.width = width;
    ro.height = height;
    ro.assetsRoot = Resources::Root();
    // Decided before the old renderer is replaced. If other code has pointed UiPass at a different
    // renderer, a resize leaves that choice alone.
    const bool drawing = renderer_ == nullptr || UiPass::renderer == renderer_.get();
    renderer_ = CreateRenderer(ro);
    if (drawing) UiPass::renderer = renderer_.get();
}

// The world is cleared while the session's renderer and clock are still in place.
HeadlessSession::~HeadlessSession() {
    ClearAll();
    if (UiPass::renderer == renderer_.get()) UiPass::renderer = nullptr;
    Resources::SetRoot(previousRoot_);
    SetClock(std::make_shared<RealClock>());
    Time::Reset();
}

void HeadlessSession::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        clock_->Advance(1.0 / std::max(1, Time::targetFrameRate));
        App::RunFrame(false);
    }
}

void HeadlessSession::Wait(double seconds) {
    // Whole frames covering the time: a wait is never shorter than asked.
    Frames(static_cast<int>(std::ceil(seconds * std::max(1, Time::targetFrameRate) - 1e-6)));
}

// Press and release get a frame each, so the game sees them as separate steps. True means that the
// node was found and active, not that anything reacted to the tap.
bool HeadlessSession::Tap(const std::string& path) {
    Node* n = World::Find(path);
    if (!n || !n->activeInHierarchy()) return false;
    const Vector2 p = n->rect().ScreenCenter();
    Input::QueuePointerDown(p);
    Frames(1);
    Input::QueuePointerUp(p);
    Frames(1);
    return true;
}

bool HeadlessSession::Drag(const std::string& from, const std::string& to, int steps) {
    Node* a = World::Find(from);
    Node* b = World::Find(to);
    if (!a || !b || !a->activeInHierarchy()) return false;
    const Vector2 p = a->rect().ScreenCenter(), q = b->rect().ScreenCenter();
    Input::QueuePointerDown(p);
    Frames(1);
    steps = std::max(1, steps);
    // With 4 steps the pointer stops at 25, 50, 75 and 100 percent of the way, so it is already on
    // the target before the release. The whole drag takes steps + 2 frames.
    for (int i = 1; i <= steps; ++i) {
        Input::QueuePointerMove(
            Vector2::Lerp(p, q, static_cast<float>(i) / static_cast<float>(steps)));
        Frames(1);
    }
    Input::QueuePointerUp(q);
    Frames(1);
    return true;
}

void HeadlessSession::Back() {
    Input::QueueKeyDown(KeyCode::Escape);
    Frames(1);
}

}  // namespace engine
