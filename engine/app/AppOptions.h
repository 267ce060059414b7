#pragma once
// The program's command line:
//   --headless        no window: virtual clock, offscreen drawing at --size
//   --size WxH        screen size in pixels (default 1280x720)
//   --data-dir DIR    where the store and the log live (default $XDG_DATA_HOME/pocket38,
//                     else ~/.local/share/pocket38)
//   --script FILE     run a scripted session (headless), see ScriptDriver.h
//   --scene NAME      the first scene (default: the program's own)
//   --help            print the usage on stdout and stop (exit 0)
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string dataDir;
    std::string script;
    std::string scene;
    bool help = false;

    // Parses argv; nullopt with `error` set on an unknown option or a bad value.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args,
                                           std::string& error);
    static const char* Usage();
};

}  // namespace engine
