#pragma once
// The program around the game: command line, clock, renderer, audio, data folder, and the
// main loop. Each frame, in order:
//   1. platform events (pointer, back key, pause/resume, quit) and the frame hooks;
//   2. routines whose waits are over;
//   3. Update of every active component in tree order, then LateUpdate;
//   4. tweens (game time and real time);
//   5. layout, drawing, present; then deferred destroys and scene swaps.
// The window build runs on the real clock at Time::targetFrameRate without busy-waiting; the
// headless build runs on a virtual clock advanced exactly 1 / targetFrameRate per frame
// (paced to real time when no script drives it, and while a scripted session waits on a web
// request: RealTimeHold.h).
#include "engine/app/AppOptions.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class AudioPlayer;
class Renderer;

class App {
  public:
    // The log in the data folder.
    static constexpr const char* kLogFileName = "pocket38.log";

    // Runs the program; `firstScene` unless --scene names another. Returns the exit code.
    static int Run(int argc, char** argv, const std::string& firstScene);

    static const AppOptions& options();
    static bool headless();
    // The data folder (created at start-up).
    static const std::filesystem::path& dataDir();
    static Renderer* renderer();
    static AudioPlayer* audio();

    // Ends the program after the current frame (OnApplicationQuit runs first).
    static void Quit(int exitCode = 0);
    static bool quitRequested();

    // Runs `hook` at step 1 of every frame (web clients poll here). Returns an id.
    static int AddFrameHook(std::function<void()> hook);
    static void RemoveFrameHook(int id);
    // Runs `listener` when the back key (Escape, Android back) is pressed. Returns an id.
    // Components may also poll Input::GetKeyDown(KeyCode::Escape).
    static int AddBackKeyListener(std::function<void()> listener);
    static void RemoveBackKeyListener(int id);

    // The app going to the background (true) or coming back: OnApplicationPause on every
    // active component, audio held. No frames run while paused.
    static void SetPaused(bool paused);
    static bool paused();

    // One frame of the loop (the driver and tests). `draw` renders it.
    static void RunFrame(bool draw);
    // Draws the current state (layout first) without running a frame, and saves it as PNG.
    static bool Screenshot(const std::string& pngPath);
};

}  // namespace engine
