/*
 * Starts the program, drives its frames and shuts it down, with the shared state in one AppState
 * that the static App methods read and change. App::Run sets up the data folder, log, clock,
 * renderer and audio in that order, loads the first scene and hands RunMainLoop a step and a
 * closing function. Each step turns signals and window events into queued input or flags, then
 * calls RunFrame, which advances time and runs hooks, updates, tweens and layout. The loop tests
 * the quit and pause flags between frames, so neither cuts short a frame under way.
 */
#include "engine/app/App.h"

#include "engine/app/MainLoop.h"
#include "engine/app/RealTimeHold.h"
#include "engine/app/ScriptDriver.h"
#include "engine/app/TextBox.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Debugger.h"
#include "engine/core/LateAssets.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/net/WebClient.h"
#include "engine/render/RendererFactory.h"
#include "engine/render/WindowRenderer.h"
#include "engine/store/DataFolder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiPass.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <deque>
#include <map>

namespace engine {
namespace {

// virtualClock is set only in a headless run, and window is a non-owning view of renderer, null
// unless that is a WindowRenderer. Both maps draw their ids from nextId, so a frame hook and a
// back listener never share one.
struct AppState {
    AppOptions options;
    std::filesystem::path dataDir;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioPlayer> audio;
    std::shared_ptr<VirtualClock> virtualClock;
    RealTimeHold requestHold;  // a scripted session's clock while requests are in flight
    std::map<int, std::function<void()>> frameHooks;
    std::map<int, std::function<void()>> backListeners;
    int nextId = 1;
    bool quit = false;
    int exitCode = 0;
    bool paused = false;
    bool screenSaverOff = false;
    WindowRenderer* window = nullptr;
};

// Built on first use, so hooks and listeners can be registered before Run is called.
AppState& S() {
    static AppState s;
    return s;
}

std::atomic<bool> gSignalled{false};

// Only sets the flag, because logging, saving or allocating is not allowed inside a signal
// handler; the main loop's step reads it and quits from normal code.
void OnSignal(int) {
    gSignalled = true;
}

const Color kClear{12, 40, 24, 255};

// Window events → input queue, back key, pause, quit.
void PollWindowEvents() {
    auto& s = S();
    SDL_Event ev;
    // Mouse positions are in window points; the renderer works in drawable pixels.
    float kx = 1, ky = 1;
    // Without a window size to compare, the scale stays 1 and the flip uses the screen height.
    int winH = Screen::height;
    if (s.window && s.window->window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(s.window->window(), &ww, &wh);
        if (ww > 0 && wh > 0) {
            kx = static_cast<float>(s.renderer->Width()) / static_cast<float>(ww);
            ky = static_cast<float>(s.renderer->Height()) / static_cast<float>(wh);
            winH = wh;
        }
    }
    if (s.window) SyncTextBox();
    // Flips y, since SDL counts down from the top and the screen counts up from the bottom. In a
    // 360-point window drawn at 720 pixels, ky is 2: y = 0 gives 360 * 2 - 1 = 719, the top pixel
    // row, and y = 359 gives 1.
    auto toScreen = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * kx, static_cast<float>(winH - y) * ky - 1};
    };
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                App::Quit(0);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    Input::QueuePointerDown(toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    Input::QueuePointerUp(toScreen(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION:
                Input::QueuePointerMove(toScreen(ev.motion.x, ev.motion.y));
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored here, so holding the back key counts as one press.
                if (!ev.key.repeat &&
                    (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK))
                    Input::QueueKeyDown(KeyCode::Escape);
                else if (ev.key.keysym.sym == SDLK_BACKSPACE)  // repeats while held
                    Input::QueueKeyDown(KeyCode::Backspace);
                else if (!ev.key.repeat &&
                         (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER))
                    Input::QueueKeyDown(KeyCode::Return);
                break;
            case SDL_TEXTINPUT:
                if (Input::textInput()) Input::QueueText(ev.text.text);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                App::SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                App::SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    App::SetPaused(true);
                else if (ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    App::SetPaused(false);
                break;
            default:
                break;
        }
    }
}

void ApplyScreen() {
    auto& s = S();
    if (s.renderer) {
        // At least 1 each way, so code that divides by the screen size is spared a zero when the
        // drawable has none.
        Screen::width = std::max(1, s.renderer->Width());
        Screen::height = std::max(1, s.renderer->Height());
    }
    // screenSaverOff remembers what SDL was last told, so SDL is called only when neverSleep
    // changes and not on every frame.
    if (s.window && Screen::neverSleep != s.screenSaverOff) {
        s.screenSaverOff = Screen::neverSleep;
        if (Screen::neverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
}

void Draw() {
    auto& s = S();
    if (!s.renderer) return;
    s.renderer->BeginFrame(kClear);
    UiPass::Draw(*s.renderer);
    s.renderer->EndFrame();
}

}  // namespace

const AppOptions& App::options() {
    return S().options;
}
bool App::headless() {
    return S().options.headless;
}
const std::filesystem::path& App::dataDir() {
    return S().dataDir;
}
Renderer* App::renderer() {
    return S().renderer.get();
}
AudioPlayer* App::audio() {
    return S().audio.get();
}

// Only records the request: the loop's step sees the flag before it starts another frame. A later
// call replaces the exit code of an earlier one.
void App::Quit(int exitCode) {
    S().quit = true;
    S().exitCode = exitCode;
}

bool App::quitRequested() {
    return S().quit;
}

int App::AddFrameHook(std::function<void()> hook) {
    const int id = S().nextId++;
    S().frameHooks[id] = std::move(hook);
    return id;
}

void App::RemoveFrameHook(int id) {
    S().frameHooks.erase(id);
}

int App::AddBackKeyListener(std::function<void()> listener) {
    const int id = S().nextId++;
    S().backListeners[id] = std::move(listener);
    return id;
}

void App::RemoveBackKeyListener(int id) {
    S().backListeners.erase(id);
}

void App::SetPaused(bool paused) {
    auto& s = S();
    // Minimizing and going to the background can both report the same pause; components and audio
    // hear of it once per change.
    if (s.paused == paused) return;
    s.paused = paused;
    Debugger::Log(paused ? "app: paused" : "app: resumed");
    if (s.audio) s.audio->SetAppPaused(paused);
    World::SendApplicationPause(paused);
}

bool App::paused() {
    return S().paused;
}

void App::RunFrame(bool draw) {
    auto& s = S();
    // The clock must move before Time::BeginFrame reads it. At a target of 30 a frame adds 1/30 s;
    // a target of 0 or less counts as 1, which avoids dividing by zero and adds a whole second.
    if (s.virtualClock) s.virtualClock->Advance(1.0 / std::max(1, Time::targetFrameRate));
    ApplyScreen();
    Time::BeginFrame();
    World::inFrame = true;

    // 1. Events and frame hooks.
    UiPass::Layout();  // hit tests see this frame's places
    std::deque<Input::PointerEvent> applied;
    Input::BeginFrame(applied);
    for (const auto& e : applied)
        EventSystem::Process(e);
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Iterates over a copy, so a listener may remove itself or add others without invalidating
        // the loop. One removed during this pass is still called this time, and one added waits
        // for the next press.
        const auto listeners = s.backListeners;
        for (const auto& [id, l] : listeners)
            World::Guard(nullptr, "a back-key listener", l);
    }
    // Copied for the same reason as the back listeners. The map is ordered by id, so hooks run in
    // the order they were registered.
    const auto hooks = s.frameHooks;
    for (const auto& [id, h] : hooks)
        World::Guard(nullptr, "a frame hook", h);

    // 2-4. Routines, updates, tweens.
    Routines::Step();
    World::UpdatePass();
    World::LateUpdatePass();
    TweenManager::Instance().Step(Time::deltaTime, Time::unscaledDeltaTime);

    // 5. Layout and drawing.
    UiPass::Layout();
    // The layout above runs even when nothing is drawn, because the updates and tweens may have
    // moved things since the one at the start of the frame.
    if (draw) Draw();

    // Deferred destroys come after the drawing and scene changes come last, so no object goes away
    // while the passes above are still walking the tree.
    World::inFrame = false;
    World::FlushDestroyed();
    SceneManager::EndOfFrame();
}

bool App::Screenshot(const std::string& pngPath) {
    auto& s = S();
    if (!s.renderer) return false;
    // Size and layout are refreshed first, since scripted frames run without drawing and the
    // picture is made only here.
    ApplyScreen();
    UiPass::Layout();
    Draw();
    return s.renderer->SaveScreenshot(pngPath);
}

int App::Run(int argc, char** argv, const std::string& firstScene) {
    auto& s = S();
    // Skips argv[0], the program's own name. Bad options or an unusable data folder return 2, and
    // a script that does not load returns 1, all before a renderer exists.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = AppOptions::Parse(args, error);
    if (!parsed) {
        std::fprintf(stderr, "pocket38: %s\n%s\n", error.c_str(), AppOptions::Usage());
        return 2;
    }
    s.options = *parsed;
    const AppOptions& o = s.options;
    if (o.help) {
        std::printf("%s\n", AppOptions::Usage());
        return 0;
    }

    std::error_code ec;
    s.dataDir = ResolveDataFolder(o.dataDir);
    // A folder that already exists is no error; ec is set when the path cannot be made a
    // directory. This has to come before the log file, which lives inside it.
    std::filesystem::create_directories(s.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "pocket38: cannot create the data folder %s: %s\n", s.dataDir.c_str(),
                     ec.message().c_str());
        return 2;
    }
    Debugger::SetLogFile((s.dataDir / kLogFileName).string());
    Debugger::Log("app: start, data folder " + s.dataDir.string() + ", assets " +
                  Resources::Root());

    // The clock is installed before Time::Start, so time is measured from the right one. AppState
    // keeps the virtual clock as well, because RunFrame has to advance it.
    if (o.headless) {
        s.virtualClock = std::make_shared<VirtualClock>();
        SetClock(s.virtualClock);
    } else {
        SetClock(std::make_shared<RealClock>());
    }
    Time::Start();
    LateAssets::ExpectFromEnvironment();  // the browser page's assets still on their way

    std::optional<ScriptDriver> driver;
    if (!o.script.empty()) {
        driver = ScriptDriver::Load(o.script, error);
        if (!driver) {
            Debugger::LogError("script: " + error);
            return 1;
        }
    }

    RendererOptions ro;
    ro.mode = o.headless ? RenderMode::Offscreen : RenderMode::Window;
    ro.width = o.width;
    ro.height = o.height;
    ro.title = "Pocket 38";
    ro.assetsRoot = Resources::Root();
    s.renderer = CreateRenderer(ro);
    // Null for an offscreen renderer, which turns off event polling, the DPI query and the screen
    // saver calls.
    s.window = dynamic_cast<WindowRenderer*>(s.renderer.get());
    UiPass::renderer = s.renderer.get();
    if (s.window) {
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::dpi = ddpi;
    }
    AudioOptions ao;
    ao.silent = o.headless;
    ao.assetsRoot = Resources::Root();
    s.audio = CreateAudioPlayer(ao);

    // Each of these ends the game as its own quit does, with the quit save; a closed terminal
    // (SIGHUP) too.
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        std::signal(sig, OnSignal);
    // A write to a closed pipe or connection (a closed stdout, a server that hung up) is an
    // error for that write alone: by default it would kill the game on the spot, unsaved.
    std::signal(SIGPIPE, SIG_IGN);

    // Gives the first scene the renderer's real size while it loads, before any frame has run.
    ApplyScreen();
    const std::string scene = o.scene.empty() ? firstScene : o.scene;
    // Without a script the loop still starts after a failed load; with one, the quit flag ends it
    // at the first step with exit code 1.
    if (!SceneManager::Load(scene)) {
        Debugger::LogError("app: the first scene \"" + scene + "\" cannot be loaded");
        if (driver) Quit(1);  // a scripted session cannot check anything
    }

    // The loop owns the driver: in the browser this function unwinds before the first frame.
    auto script = std::make_shared<std::optional<ScriptDriver>>(std::move(driver));
    RunMainLoop(
        !script->has_value(),
        [script] {
            // Signals and window events come before the quit test, so a close request ends the
            // loop without one more frame.
            auto& st = S();
            if (gSignalled) Quit(0);
            if (st.window) PollWindowEvents();
            if (st.quit) return false;
            if (*script) {
                // The driver is asked even while the app is paused, and when it is done its own
                // exit code becomes the program's.
                if (!(*script)->BeforeFrame()) {
                    st.exitCode = (*script)->exitCode();
                    return false;
                }
                if (!st.paused) {
                    if (st.virtualClock)
                        st.requestHold.BeforeFrame(GetWebClient().InFlight() > 0,
                                                   st.virtualClock->RealSeconds(),
                                                   1.0 / std::max(1, Time::targetFrameRate));
                    RunFrame(false);
                }
                return true;
            }
            // A headless run without a script goes through the same frames but skips drawing them.
            if (!st.paused) RunFrame(!st.options.headless);
            return true;
        },
        [] {
            // The order matters: components get their quit call while the world still exists, then
            // the world, routines and tweens are cleared while audio and renderer are still alive.
            // UiPass drops its pointer before the renderer is destroyed, and the exit code is
            // logged before the log file is let go.
            auto& st = S();
            World::SendApplicationQuit();
            World::Clear();
            Routines::Clear();
            TweenManager::Instance().KillAll();
            if (st.audio) st.audio->StopAll();
            UiPass::renderer = nullptr;
            Debugger::Log("app: quit with exit code " + std::to_string(st.exitCode));
            Debugger::SetLogFile("");
            st.audio.reset();
            st.renderer.reset();
        });
    return s.exitCode;
}

}  // namespace engine
