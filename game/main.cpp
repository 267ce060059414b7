// The pocket38 program: the engine's main loop with the game's first scene, "SplashScene",
// whose service objects run the start-up (LoadingOrder). Around the loop, the platform
// services (InstallPlatformServices): the data folder's lock, the key/value store in it, the
// web client polled once per frame, quit requests ending the loop, the URL opener; after the
// loop the store is flushed and closed. A second game on a held folder stops at once; a quit
// whose save did not reach the store exits with 3.
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/AppOptions.h"
#include "engine/app/PlatformServices.h"
#include "engine/store/DataFolder.h"

namespace {
// The exit status of a session whose last save did not reach the store.
constexpr int kUnsaved = 3;
}  // namespace

int main(int argc, char** argv) {
    // A bad command line is reported by App::Run; only a good one names a data folder.
    std::string error;
    const auto options =
        engine::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    const bool plays = options && !options->help;
    if (plays && !engine::InstallPlatformServices(engine::ResolveDataFolder(options->dataDir),
                                                  options->headless))
        return 1;  // another game holds the folder: it said so, and nothing was written
    const int code = engine::App::Run(argc, argv, "SplashScene");
    // A quit whose save never reached the store is not a clean exit (the player was told
    // where the progress is kept).
    if (plays && !engine::ShutdownPlatformServices() && code == 0) return kUnsaved;
    return code;
}
