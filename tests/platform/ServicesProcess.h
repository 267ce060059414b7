/*
 * The constructor forks, connects the child's standard output to a pipe and learns the port from
 * the line the server prints, so a test can send requests as soon as construction returns. If that
 * line does not come, it throws and leaves no child behind. The object owns the process: Stop()
 * ends it and collects its status, and the destructor does the same if the test has not.
 */
#pragma once
// Starts build/p38-services on a free loopback port for one test and stops it at the end.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace p38test {

inline std::filesystem::path BuildDir() {
    const char* dir = std::getenv("P38_BUILD_DIR");
    return dir ? dir : "build";
}

class ServicesProcess {
  public:
    // `dbFile` is the request log; `extraArgs` are appended (e.g. --config-file F).
    explicit ServicesProcess(const std::filesystem::path& dbFile,
                             std::vector<std::string> extraArgs = {}) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        // Port 0 lets the system pick a free port, so servers in one test cannot collide.
        std::vector<std::string> args = {(BuildDir() / "p38-services").string(), "--port", "0",
                                         "--db", dbFile.string()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if execv fails. _exit skips the exit handlers and buffered output
            // copied from the parent.
            _exit(127);
        }
        // While the parent holds this end open, a dead child would never show up as end of file.
        close(out[1]);
        // Wait (at most 10 s) for "listening 127.0.0.1:<port>\n".
        std::string line;
        pollfd pfd{out[0], POLLIN, 0};
        while (line.find('\n') == std::string::npos && poll(&pfd, 1, 10000) == 1) {
            char buf[128];
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<size_t>(n));
        }
        close(out[0]);
        auto colon = line.rfind(':');
        if (line.rfind("listening 127.0.0.1:", 0) != 0 || colon == std::string::npos) {
            // The destructor does not run for a constructor that throws.
            Stop();
            throw std::runtime_error("p38-services did not start: " + line);
        }
        port_ = std::atoi(line.c_str() + colon + 1);
    }
    ~ServicesProcess() { Stop(); }
    ServicesProcess(const ServicesProcess&) = delete;
    ServicesProcess& operator=(const ServicesProcess&) = delete;

    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Stops the server; its exit status (or -1 when already stopped).
    int Stop() {
        if (pid_ <= 0) return -1;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // Makes a second call harmless, since the system may reuse the old process number.
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace p38test
