#pragma once
// A scripted session for tests and bug reports, one command per line ('#' starts a comment):
//   wait 1.5                   run frames for 1.5 s of the virtual clock, rounded up to whole
//                              frames (while paused: the time passes with no frames, as in
//                              the background); at most a day (86400)
//   frames 10                  run 10 frames (at most a day's worth)
//   tap <path>                 pointer down at the node's screen centre, a frame, up, a frame
//   tapif <path>               the same when the node is there and shown, else nothing (a notice
//                              that may or may not have come up)
//   waitfor <path> [seconds]   runs frames until the node is there and has been shown for a
//                              whole frame (a screen that comes up after a service's reply); an
//                              error when it is not within the seconds of the virtual clock
//                              given, 60 by default
//   drag <path> <path>         press on the first node, move in 10 frames to the second, release
//   back                       the back key, then a frame
//   type "some text"           types the text into the text field with the focus, then a
//                              frame (an error when no field has the focus)
//   key return|backspace       presses that key in the focused text field, then a frame
//   pause / resume             the app goes to the background / comes back
//   quit                       ends the session (exit 0 when every step passed)
//   expect <path> visible      the node exists and is active in the hierarchy
//   expect <path> hidden       the node exists and is not
//   expect <path> text "..."   the node's Text shows exactly this
//   shot file.png              saves the screen as it is now (offscreen drawing)
//   log <text>                 writes the text to the log
//   random N                   the next integer draw of the random source returns N (queued
//                              in order: "random 17" then a spin lands on 17)
// While a web request is in flight the virtual clock keeps to real time (RealTimeHold.h), so a
// session against real services waits for their replies as a device would.
// Paths are from the scene root: "Canvas/TableParent/spinBtn". A step that names a node that
// does not exist, or whose check fails, ends the session with an error naming the script line
// and exit code 1. The end of the script quits.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ScriptDriver {
  public:
    // Reads and checks the script; nullopt (with `error`) when it cannot be read or a line is
    // not a command.
    static std::optional<ScriptDriver> Load(const std::string& file, std::string& error);

    // Called before each frame: runs commands up to one that needs frames. False when the
    // session is over (see exitCode()).
    bool BeforeFrame();
    int exitCode() const { return exitCode_; }

    struct Command {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;
    };

  private:
    bool Fail(const Command& c, const std::string& what);
    // Runs one command; returns frames it needs before the next one (0: none), or -1 on failure.
    int Execute(const Command& c);

    std::string file_;
    std::vector<Command> commands_;
    size_t next_ = 0;
    int framesLeft_ = 0;
    // Pointer moves still to play for a tap or drag (one per frame).
    struct PointerStep {
        int kind;  // 0 down, 1 move, 2 up
        float x, y;
    };
    std::vector<PointerStep> pointer_;
    size_t pointerNext_ = 0;
    // The waitfor command running (its index), the clock's reading it gives up at, and whether
    // its node was shown before the last frame.
    std::optional<size_t> waiting_;
    double waitUntil_ = 0;
    bool waitSeen_ = false;
    int exitCode_ = 0;
    bool over_ = false;
};

}  // namespace engine
