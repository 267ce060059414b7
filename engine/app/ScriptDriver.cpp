/*
 * Reads a script into a list of commands and plays it back one frame at a time. Load checks each
 * verb and its arguments up front, so a mistyped line stops the session before it starts.
 * BeforeFrame then decides before each frame whether to go on: it works off queued pointer steps,
 * then a pending waitfor, then frames still owed, and only then hands the next command to Execute.
 * Verbs are listed in both Load and Execute, so a new one has to be added to both.
 */
#include "engine/app/ScriptDriver.h"

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Splits a line into words; a double-quoted word may hold spaces (\" and \\ escape).
bool Split(const std::string& line, std::vector<std::string>& out, std::string& error) {
    // Quotes count only at the start of a word: "a b" in quotes is one word, while x"a b" splits
    // into x"a and b". An empty pair of quotes gives an empty word, which lets a script expect an
    // empty text.
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char ch = line[i++];
                if (ch == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (ch == '"') {
                    closed = true;
                    break;
                } else {
                    word += ch;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                word += line[i++];
        }
        out.push_back(word);
    }
    return true;
}

// The longest a wait or a frame count may run: a day of play. Anything longer is a slip in
// the script (and past the frame counter's range).
constexpr double kMaxWaitSeconds = 24 * 3600;
// 86400 s at 240 frames a second is 20,736,000, which fits the int that Execute casts a frame
// count to.
constexpr double kMaxFrames = kMaxWaitSeconds * 240;
// How long a waitfor waits when the script does not say.
constexpr double kDefaultWaitForSeconds = 60;

// The node at `path` is there and shown.
bool Shown(const std::string& path) {
    const Node* n = World::Find(path);
    return n && n->activeInHierarchy();
}

// A forced draw is a whole number a double holds exactly.
constexpr double kMaxForcedDraw = 9007199254740992.0;  // 2^53

// The whole word must be a number, so "5s" is refused because stod stops after one character.
// Words that stod cannot convert, or that overflow a double, throw and end up as false; isfinite
// turns away "inf" and "nan".
bool ParseNumber(const std::string& s, double& v, double max) {
    try {
        size_t used = 0;
        v = std::stod(s, &used);
        return used == s.size() && std::isfinite(v) && v >= 0 && v <= max;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::optional<ScriptDriver> ScriptDriver::Load(const std::string& file, std::string& error) {
    std::error_code ec;
    // On Linux an ifstream can open a folder and then read nothing, which would pass for an empty
    // script.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "the script " + file + " is not a file";
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the script " + file;
        return std::nullopt;
    }
    ScriptDriver d;
    d.file_ = file;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the '\r' of a CRLF file in place. Kept, it would end up in log messages,
        // and a blank line would no longer count as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        Command c;
        c.line = number;
        std::vector<std::string> words;
        std::string why;
        // Handled ahead of Split so the message stays raw: quotes, backslashes and runs of spaces
        // are logged as written, and a lone quote is no error. A bare "log" gets an empty message.
        if (line.compare(first, 4, "log ") == 0 || line.substr(first) == "log") {
            c.verb = "log";
            c.args = {line.size() > first + 4 ? line.substr(first + 4) : ""};
            d.commands_.push_back(c);
            continue;
        }
        if (!Split(line, words, why)) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        c.verb = words[0];
        c.args.assign(words.begin() + 1, words.end());
        const std::string& v = c.verb;
        const size_t n = c.args.size();
        // Used for the check alone. The argument is stored as text and Execute converts it again,
        // relying on this check for stod not to throw.
        double num = 0;
        bool ok = true;
        std::string want;  // what the verb takes, when it is a range
        if (v == "wait") {
            want = "0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) + " seconds";
            ok = n == 1 && ParseNumber(c.args[0], num, kMaxWaitSeconds);
        } else if (v == "frames") {
            want = "0 to " + std::to_string(static_cast<int64_t>(kMaxFrames)) + " frames";
            ok = n == 1 && ParseNumber(c.args[0], num, kMaxFrames);
        } else if (v == "tap" || v == "tapif") {
            ok = n == 1;
        } else if (v == "waitfor") {
            want =
                "a node and 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) + " seconds";
            ok = n == 1 || (n == 2 && ParseNumber(c.args[1], num, kMaxWaitSeconds));
        } else if (v == "drag")
            ok = n == 2;
        else if (v == "back" || v == "pause" || v == "resume" || v == "quit")
            ok = n == 0;
        else if (v == "expect")
            ok = (n == 2 && (c.args[1] == "visible" || c.args[1] == "hidden")) ||
                 (n == 3 && c.args[1] == "text");
        else if (v == "shot" || v == "type")
            ok = n == 1;
        else if (v == "key")
            ok = n == 1 && (c.args[0] == "return" || c.args[0] == "backspace");
        else if (v == "random")
            ok = n == 1 && ParseNumber(c.args[0], num, kMaxForcedDraw) && num == std::floor(num);
        else {
            error = file + ":" + std::to_string(number) + ": unknown command \"" + v + "\"";
            return std::nullopt;
        }
        if (!ok) {
            error = file + ":" + std::to_string(number) + ": bad arguments for \"" + v + "\"" +
                    (want.empty() ? "" : " (it takes " + want + ")");
            return std::nullopt;
        }
        d.commands_.push_back(c);
    }
    return d;
}

// Ends the session: over_ makes this and later BeforeFrame calls return false. The result is false
// for callers that return a bool; Execute drops it with a comma and returns -1 instead.
bool ScriptDriver::Fail(const Command& c, const std::string& what) {
    Debugger::LogError("script " + file_ + ":" + std::to_string(c.line) + ": " + c.verb + ": " +
                       what);
    exitCode_ = 1;
    over_ = true;
    return false;
}

// Returns how many frames must run before the next command, or -1 after a Fail. Taps, drags and
// waitfor return 0 because BeforeFrame works off the state they leave before it fetches another
// command.
int ScriptDriver::Execute(const Command& c) {
    const auto& a = c.args;
    auto node = [&](const std::string& path) -> Node* {
        Node* n = World::Find(path);
        if (!n) Fail(c, "no node \"" + path + "\"");
        return n;
    };
    auto visibleNode = [&](const std::string& path) -> Node* {
        Node* n = node(path);
        if (n && !n->activeInHierarchy()) {
            Fail(c, "the node \"" + path + "\" is hidden");
            return nullptr;
        }
        return n;
    };
    const int fps = std::max(1, Time::targetFrameRate);
    if (c.verb == "wait") {
        const double s = std::stod(a[0]);
        // No frames run while paused, so a frame count would never pass the time. The virtual
        // clock is moved directly instead; on another kind of clock the wait ends at once.
        if (App::paused()) {
            if (auto* vc = dynamic_cast<VirtualClock*>(&GetClock())) vc->Advance(s);
            return 0;
        }
        // The product can land a hair above a whole number: 0.07 s at 100 frames a second gives
        // 7.000000000000001, which ceil alone would turn into 8 frames. A real fraction still
        // rounds up, as 1.01 s at 60 gives 61.
        return std::max(0,
                        static_cast<int>(std::ceil(s * fps - 1e-6)));  // never shorter than asked
    }
    if (c.verb == "frames") return static_cast<int>(std::stod(a[0]));
    if (c.verb == "random") {
        GetRandom().ForceNext(static_cast<int64_t>(std::stod(a[0])));
        return 0;
    }
    if (c.verb == "tap" || c.verb == "tapif") {
        // A missing or hidden node is skipped here without failing the script, unlike a plain tap.
        if (c.verb == "tapif" && !Shown(a[0])) return 0;
        Node* n = visibleNode(a[0]);
        if (!n) return -1;
        const Vector2 p = n->rect().ScreenCenter();
        // Step kinds are 0 for down, 1 for move and 2 for up. Both points are fixed now, so the
        // release lands on the same spot even if the node moves after the press.
        pointer_ = {{0, p.x, p.y}, {2, p.x, p.y}};
        pointerNext_ = 0;
        return 0;
    }
    if (c.verb == "drag") {
        Node* from = visibleNode(a[0]);
        if (!from) return -1;
        // Only the start has to be visible; the target may be hidden, since just its position is
        // used.
        Node* to = node(a[1]);
        if (!to) return -1;
        const Vector2 p = from->rect().ScreenCenter(), q = to->rect().ScreenCenter();
        pointer_ = {{0, p.x, p.y}};
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) {
            // From x 100 to 300 the moves go 120, 140 and so on to 300, so the last one is on the
            // target before the release. With the press and the release, a drag takes 12 frames.
            const Vector2 m = Vector2::Lerp(p, q, static_cast<float>(i) / kSteps);
            pointer_.push_back({1, m.x, m.y});
        }
        pointer_.push_back({2, q.x, q.y});
        pointerNext_ = 0;
        return 0;
    }
    if (c.verb == "waitfor") {
        // Recovers the index from the address, so c must be an element of commands_ and not a
        // copy.
        waiting_ = static_cast<size_t>(&c - commands_.data());
        waitSeen_ = false;
        waitUntil_ =
            Time::realtimeSinceStartup + (a.size() > 1 ? std::stod(a[1]) : kDefaultWaitForSeconds);
        return 0;
    }
    if (c.verb == "back") {
        Input::QueueKeyDown(KeyCode::Escape);
        // The one frame runs between the key press and the next command, which can then see its
        // effect.
        return 1;
    }
    if (c.verb == "type" || c.verb == "key") {
        // As the keyboard would: only a text field with the focus gets typing.
        if (!Input::textInput()) return Fail(c, "no text field has the focus"), -1;
        if (c.verb == "type")
            Input::QueueText(a[0]);
        else
            Input::QueueKeyDown(a[0] == "return" ? KeyCode::Return : KeyCode::Backspace);
        return 1;
    }
    if (c.verb == "pause") {
        App::SetPaused(true);
        return 0;
    }
    if (c.verb == "resume") {
        App::SetPaused(false);
        return 0;
    }
    if (c.verb == "quit") {
        over_ = true;
        return 0;
    }
    // The node must exist even for "hidden": a missing one fails. The "text" form compares exactly
    // and ignores visibility, so a hidden node's text can match.
    if (c.verb == "expect") {
        Node* n = node(a[0]);
        if (!n) return -1;
        if (a[1] == "visible" && !n->activeInHierarchy())
            return Fail(c, "\"" + a[0] + "\" is hidden"), -1;
        if (a[1] == "hidden" && n->activeInHierarchy())
            return Fail(c, "\"" + a[0] + "\" is visible"), -1;
        if (a[1] == "text") {
            auto* t = n->GetComponent<Text>();
            if (!t) return Fail(c, "\"" + a[0] + "\" has no Text"), -1;
            if (t->text != a[2])
                return Fail(c, "\"" + a[0] + "\" shows \"" + t->text + "\", not \"" + a[2] + "\""),
                       -1;
        }
        return 0;
    }
    if (c.verb == "shot") {
        if (!App::Screenshot(a[0])) return Fail(c, "cannot save " + a[0]), -1;
        Debugger::Log("script: saved " + a[0]);
        return 0;
    }
    if (c.verb == "log") {
        Debugger::Log("script: " + a[0]);
        return 0;
    }
    return Fail(c, "unknown command"), -1;
}

// Returns true to let one frame run and false when the session is over. Commands that need no
// frame run back to back within a single call.
bool ScriptDriver::BeforeFrame() {
    if (over_) return false;
    for (;;) {
        if (pointerNext_ < pointer_.size()) {
            // Without frames to take them, the remaining steps are dropped and the script moves
            // on.
            if (App::paused()) {
                pointer_.clear();
                pointerNext_ = 0;
                continue;
            }
            const PointerStep s = pointer_[pointerNext_++];
            const Vector2 p{s.x, s.y};
            if (s.kind == 0)
                Input::QueuePointerDown(p);
            else if (s.kind == 1)
                Input::QueuePointerMove(p);
            else
                Input::QueuePointerUp(p);
            return true;
        }
        if (waiting_) {
            const Command& w = commands_[*waiting_];
            // Shown for a whole frame: laid out and drawn where a tap would find it (a scene
            // swapped in at a frame's end has not been yet).
            const bool shown = Shown(w.args[0]);
            // Passing takes two calls in a row that find the node shown, hence at least one frame
            // in between; a call that finds it hidden starts the count again. This test precedes
            // the deadline, so a second sighting right at the limit still passes.
            if (shown && waitSeen_) {
                waiting_.reset();
                continue;
            }
            waitSeen_ = shown;
            // Paused, no frame runs that could show it.
            if (App::paused() || Time::realtimeSinceStartup >= waitUntil_) {
                const std::string limit =
                    w.args.size() > 1 ? w.args[1]
                                      : std::to_string(static_cast<int>(kDefaultWaitForSeconds));
                return Fail(w, "\"" + w.args[0] + "\" not shown within " + limit + " s" +
                                   (App::paused() ? " (the app is paused)" : ""));
            }
            return true;
        }
        if (framesLeft_ > 0) {
            if (App::paused()) {
                framesLeft_ = 0;
                continue;
            }
            --framesLeft_;
            return true;
        }
        if (next_ >= commands_.size() || over_) {
            over_ = true;
            return false;
        }
        const Command& c = commands_[next_++];
        const int frames = Execute(c);
        // Also catches "quit", which returns 0 but sets over_, so no further frame runs. Otherwise
        // the loop goes round: 3 frames give three true results, and 0 leads straight on to new
        // pointer steps, a new wait or the next command.
        if (frames < 0 || over_) return false;
        framesLeft_ = frames;
    }
}

}  // namespace engine
