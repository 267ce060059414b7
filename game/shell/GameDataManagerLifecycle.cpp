// GameDataManager's app-wide duties beside the record: the play-time counter, the record's
// state on pause and quit (SaveService saves), and the store flavour (the record side is in
// GameDataManager.cpp).
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Debugger.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/StartupHooks.h"

namespace game {

void GameDataManager::Update() {
    // Game time: a dialog that stands the game still stops the count too.
    if (tombstoneInit_ && StartupHooks::ledger.AddPlayTime)
        StartupHooks::ledger.AddPlayTime(engine::Time::deltaTime);
}

void GameDataManager::OnApplicationPause(bool paused) {
    engine::Debugger::Log(std::string("### OnApplicationPause ") + (paused ? "True" : "False"));
}

void GameDataManager::OnApplicationQuit() {
    if (GameData && GameData->TutorialIndex <= kLastTutorialStep)
        GameData->TutorialIndex = kTutorialSkipped;
}

void GameDataManager::CheckAmazonVisible() {
    AmazonVisible = false;
    std::optional<std::string> text = engine::Resources::LoadText("BillingMode");
    if (!text) return;
    try {
        nlohmann::json doc = nlohmann::json::parse(*text);
        // An object of strings only, as the build writes it; anything else is not read.
        if (!doc.is_object()) return;
        for (const auto& value : doc)
            if (!value.is_string()) return;
        auto it = doc.find("androidStore");
        AmazonVisible =
            it != doc.end() && it->is_string() && it->get<std::string>() == "AmazonAppStore";
    } catch (const std::exception& e) {
        engine::Debugger::Warn(std::string("BillingMode does not read: ") + e.what());
    }
}

}  // namespace game
