#pragma once
// Owner of the player record. Start-up (step 4) calls InitStart, which loads or creates the
// record and fixes it up against the configuration; SaveData writes it back (on pause, quit
// and after an achievement reward). Every Part reads and writes GameDataManager::GameData
// directly.
#include <memory>

#include "game/shell/GameData.h"

namespace game {

class GameDataManager {
  public:
    // The key of the record in the key/value store.
    static constexpr const char* DataKey = "GameData";

    static GameDataManager* Instance();

    // The record; null until InitStart ran.
    static std::unique_ptr<::game::GameData> GameData;

    bool AmazonVisible = false;  // the Amazon Appstore flavour of the build
};

}  // namespace game
