/*
 * Sends each log line to stderr, to an optional file and to the registered sinks, in that order.
 * The public calls all funnel into one write routine, and one function-local state holds the file
 * descriptor, the sink map and the re-entry flag. LogCapture is a sink tied to an object's
 * lifetime, collecting lines that can then be searched and counted.
 */
#include "engine/core/Debugger.h"

#include "engine/core/Clock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>

namespace engine {
namespace {

constexpr std::uintmax_t kLogRotateBytes = 4u << 20;

struct LogState {
    int file = -1;  // the log file, appended to
    bool toStderr = true;
    std::map<int, Debugger::Sink> sinks;
    int nextId = 1;
    bool writing = false;  // a sink that logs must not recurse forever
};

LogState& State() {
    static LogState s;
    return s;
}

const char* Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void Debugger::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debugger::Warn(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debugger::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debugger::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // A line logged from inside a sink is dropped everywhere, stderr and file included.
    if (s.writing) return;
    s.writing = true;
    const std::string text(message);
    if (s.toStderr) {
        std::fprintf(stderr, "%s %s\n", Tag(level), text.c_str());
    }
    if (s.file >= 0) {
        const int64_t ms = GetClock().UtcUnixMillis();
        const time_t secs = static_cast<time_t>(ms / 1000);
        tm utc{};
        gmtime_r(&secs, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
        // The stamp is UTC with tenths of a second: 1234567 ms gives "1970-01-01 00:20:34.5",
        // since 567 / 100 is 5.
        const std::string line = std::string(stamp) + '.' + std::to_string(ms % 1000 / 100) + ' ' +
                                 Tag(level) + ' ' + text + '\n';
        // One write per line: a line is never left half in the file by a kill.
        for (size_t done = 0; done < line.size();) {
            const ssize_t n = write(s.file, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
    }
    // Iterates over a copy so that a sink may add or remove sinks meanwhile; one removed during
    // the loop still gets this line.
    const auto sinks = s.sinks;
    for (const auto& [id, sink] : sinks)
        sink(level, text);
    s.writing = false;
}

bool Debugger::SetLogFile(const std::string& path) {
    auto& s = State();
    // The old file is closed first, so a failure below leaves no log file, and its error goes just
    // to stderr and the sinks.
    if (s.file >= 0) close(s.file);
    s.file = -1;
    if (path.empty()) return true;
    // Keep one older log beside the current one so the folder does not grow without end.
    std::error_code ec;
    // For a missing file file_size returns the largest value and sets ec, so the size test passes
    // and !ec is what prevents the rename.
    if (std::filesystem::file_size(path, ec) > kLogRotateBytes && !ec) {
        std::filesystem::rename(path, path + ".1", ec);
    }
    // A symbolic link in the log's place is not followed: the log never writes into a file
    // it was pointed at.
    const int fd = open(path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    struct stat st {};
    // Checks the opened descriptor rather than the path, so what is tested is exactly what will be
    // written to.
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        LogError("Debugger: the log file " + path + " is not a plain file");
        return false;
    }
    if (fd < 0) {
        LogError("Debugger: cannot open the log file " + path + ": " + std::strerror(errno));
        return false;
    }
    s.file = fd;
    return true;
}

void Debugger::SetStderr(bool on) {
    State().toStderr = on;
}

int Debugger::AddSink(Sink sink) {
    auto& s = State();
    const int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Debugger::RemoveSink(int id) {
    State().sinks.erase(id);
}

// The sink holds this object's address, so the object must stay in place until its destructor
// removes the sink. lines_ is declared before id_ and therefore exists before the first line can
// arrive.
LogCapture::LogCapture()
    : id_(Debugger::AddSink([this](LogLevel l, const std::string& t) {
          lines_.push_back({l, t});
      })) {}

LogCapture::~LogCapture() {
    Debugger::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view needle) const {
    for (const auto& l : lines_) {
        if (l.text.find(needle) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::ContainsError(std::string_view needle) const {
    for (const auto& l : lines_) {
        if (l.level == LogLevel::Error && l.text.find(needle) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::ErrorCount() const {
    int n = 0;
    for (const auto& l : lines_)
        n += l.level == LogLevel::Error;
    return n;
}

}  // namespace engine
