// The pocket38 program: the engine's main loop with the game's first scene, "SplashScene",
// whose service objects run the start-up (LoadingOrder). Before the loop starts, the
// key/value store is opened in the data folder and the web client is polled once per frame.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/AppOptions.h"
#include "engine/net/WebClient.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SqliteKeyValueStore.h"

int main(int argc, char** argv) {
    // A bad command line is reported by App::Run; only a good one names a data folder.
    std::string error;
    if (auto options =
            engine::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::filesystem::path folder = engine::ResolveDataFolder(options->dataDir);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(folder));
    }
    engine::App::AddFrameHook([] { engine::GetWebClient().Poll(); });
    int code = engine::App::Run(argc, argv, "SplashScene");
    // Closing the store flushes what the game left pending.
    engine::SetKeyValueStore(nullptr);
    return code;
}
