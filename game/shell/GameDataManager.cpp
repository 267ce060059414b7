#include "game/shell/GameDataManager.h"

namespace game {

std::unique_ptr<GameData> GameDataManager::GameData;

GameDataManager* GameDataManager::Instance() {
    static GameDataManager detached;
    return &detached;
}

}  // namespace game
