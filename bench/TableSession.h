#pragma once
// The game started in-process for the table benchmarks and the soak: the real start-up
// (offline but for an optional time service, the shipped configuration, a fresh record in a
// temporary store) on a virtual clock with the program's platform services (the store, the
// web client polled every frame, the recording URL opener), then the shipped table
// "PlayScene" opened. One at a time; the destructor quits the game, shuts the services down
// and removes the store's folder. Also the assets root and the process's memory figures the
// benchmarks report.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/HeadlessSession.h"
#include "engine/app/PlatformServices.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/UrlOpener.h"
#include "engine/input/Input.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/TimeManager.h"
#include "game/table/BasePlayerScene.h"
#include "game/ui/ScreenFitPanel.h"

namespace bench {

// $P38_ASSETS, or build/assets beside build/bench/<program>.
inline std::string AssetsRoot() {
    if (const char* env = std::getenv("P38_ASSETS")) return env;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets")
        .string();
}

// A line of /proc/self/status in megabytes ("VmHWM" the peak resident size, "VmRSS").
inline double StatusMB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == field + ":") {
            double kb = 0;
            in >> kb;
            return kb / 1024;
        }
        std::getline(in, key);
    }
    return 0;
}

class TableSession {
  public:
    // The store's folder goes under `base` (the system's temporary folder when empty);
    // `timeUrl` is the time service (empty: the clock stays unsynchronised).
    TableSession(int w, int h, const std::filesystem::path& base = {},
                 const std::string& timeUrl = "")
        : folder_((base.empty() ? std::filesystem::temp_directory_path() : base) /
                  ("p38-bench-" + engine::NewUuidV4())),
          session_(w, h, AssetsRoot()) {
        std::filesystem::create_directories(folder_);
        ::setenv("P38_TimeUrl", timeUrl.c_str(), 1);
        ::setenv("P38_ConfigBaseUrl", "", 1);
        if (!engine::InstallPlatformServices(folder_, true)) std::abort();  // a fresh folder
        game::GameDataManager::GameData.reset();
    }
    ~TableSession() {
        engine::World::SendApplicationQuit();
        engine::World::Clear();
        engine::ShutdownPlatformServices();
        engine::SetUrlOpener(nullptr);
        game::GameDataManager::GameData.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TableSession(const TableSession&) = delete;
    TableSession& operator=(const TableSession&) = delete;

    // The start-up to the menu (or the tutorial), then the table. False when either fails.
    bool Open() {
        if (!engine::SceneManager::Load("SplashScene")) return false;
        // While the time service's answer is on its way the clock stands still (the answer
        // takes real time, the sync's time-out counts game time), 10 s of real time at most.
        int waits = 0;
        for (int i = 0; i < 120 && !Started();) {
            if (TimePending() && waits++ < 2000) {
                engine::App::RunFrame(false);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            session_.Frames(1);
            ++i;
        }
        return Started() && OpenTable();
    }
    // The table (again), waited for until the tray has hopped in.
    bool OpenTable() {
        if (!engine::SceneManager::Load("PlayScene")) return false;
        session_.Wait(1.6);
        return game::BasePlayerScene::Instance != nullptr;
    }
    // Five chips on five kinds of spot: picked from the tray, tapped beside the spot's
    // centre (a stack on it takes a tap on its centre).
    void PlaceBets() {
        const std::pair<int, const char*> bets[] = {{2, "Straight/1_17"},
                                                    {1, "Corner/4_13_16"},
                                                    {1, "Split/2_8_11"},
                                                    {3, "Outside/red"},
                                                    {3, "Outside/column_13"}};
        for (const auto& [chip, spot] : bets) {
            session_.Tap("Canvas/TableParent/chipBg/" + std::to_string(chip) + "chip");
            engine::Node* n =
                engine::World::Find(std::string("Canvas/TableParent/ColliderLayer/") + spot);
            if (!n) continue;
            const auto c = n->rect().ScreenCenter();
            engine::Input::QueuePointerDown({c.x + 8, c.y - 12});
            session_.Frames(1);
            engine::Input::QueuePointerUp({c.x + 8, c.y - 12});
            session_.Frames(1);
        }
    }
    // The last bets again, a spin on `number`.
    void Spin(int number, bool rebet) {
        if (rebet) session_.Tap("Canvas/TableParent/rebetBtn");
        engine::GetRandom().ForceNext(number);
        session_.Tap("Canvas/TableParent/spinBtn");
    }
    // From the press past the result display, the winners' flight and the tray's reopening,
    // then whatever dialog a reward opened (a level-up, a finished favo group) closed.
    void FinishRound() {
        session_.Wait(11.5);
        CloseDialogs();
    }
    // Closes the dialogs that are up with the back key, as a player would, a few at the most;
    // the favo box opening, which ignores the key, is waited out. Returns how many it closed.
    int CloseDialogs() {
        int closed = 0;
        for (int i = 0; i < 4; ++i) {
            engine::Node* d = OpenDialog();
            if (!d) break;
            if (d->name() == "FavoBoxPanel") {
                session_.Wait(1);
                continue;
            }
            session_.Back();
            session_.Frames(10);
            ++closed;
        }
        return closed;
    }
    // A dialog over the scene: a node whose name ends in "Panel", under the canvas or at the
    // root; the screen-fit cover, a long-lived root over every scene, is none.
    static engine::Node* OpenDialog() {
        const engine::Node* cover =
            game::ScreenFitPanel::Instance ? game::ScreenFitPanel::Instance->node() : nullptr;
        std::vector<engine::Node*> places = engine::World::Roots();
        if (engine::Node* canvas = engine::World::Find("Canvas"))
            for (const auto& n : canvas->children())
                places.push_back(n.get());
        for (engine::Node* n : places)
            if (n != cover && n->activeInHierarchy() && n->name().ends_with("Panel")) return n;
        return nullptr;
    }
    int64_t Balance() const {
        return game::GameDataManager::GameData ? game::GameDataManager::GameData->PlayerChip : 0;
    }
    engine::HeadlessSession& session() { return session_; }

  private:
    static bool TimePending() {
        return game::TimeManager::Init && game::TimeManager::Init->RequestPending();
    }
    static bool Started() {
        const std::string s = engine::SceneManager::ActiveSceneName();
        return s == "TutorialScene" || s == "MenuScene";
    }
    std::filesystem::path folder_;
    engine::HeadlessSession session_;
};

}  // namespace bench
