#pragma once
// The game's log. Every line goes to one sink: stderr and the log file in the data folder
// (set by the app), and to a test's capture when one is installed. Lines of the record's
// lifecycle are written by their callers starting with "###".
//
//   Debugger::Log("### LoadData");
//   Debugger::Error("config {0} failed: {1}", version, reason);   // "{0}" composite args
#include "engine/core/CompositeFormat.h"

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debugger {
  public:
    static void Log(std::string_view message);
    static void Warn(std::string_view message);
    static void LogError(std::string_view message);

    // Composite formatting: "{0}" is the first argument. Numbers in decimal, bools as
    // "True"/"False", strings as they are.
    template <class A, class... Rest>
    static void Error(std::string_view format, const A& a, const Rest&... rest) {
        LogError(CompositeFormat(format, Args(a, rest...)));
    }
    template <class A, class... Rest>
    static void Warn(std::string_view format, const A& a, const Rest&... rest) {
        Warn(CompositeFormat(format, Args(a, rest...)));
    }
    template <class A, class... Rest>
    static void Log(std::string_view format, const A& a, const Rest&... rest) {
        Log(CompositeFormat(format, Args(a, rest...)));
    }

    // Writes lines also to this file (appending; a file past 4 MB is first moved to
    // "<path>.1"); empty closes it. Returns false when it cannot be opened.
    static bool SetLogFile(const std::string& path);
    // Off: lines go only to the file and captures (tests keep stderr quiet this way).
    static void SetStderr(bool on);

    using Sink = std::function<void(LogLevel, const std::string&)>;
    // Sends every line also to `sink` until the returned id is removed.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else {
            std::ostringstream os;
            os << v;
            return os.str();
        }
    }

  private:
    template <class... A>
    static std::vector<std::string> Args(const A&... a) {
        return {ToText(a)...};
    }
    static void Write(LogLevel level, std::string_view message);
};

// Captures log lines while alive (tests).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    // True when some line (of `level`, or any level) contains `needle`.
    bool Contains(std::string_view needle) const;
    bool ContainsError(std::string_view needle) const;
    int ErrorCount() const;

  private:
    std::vector<Line> lines_;
    int id_;
};

}  // namespace engine
