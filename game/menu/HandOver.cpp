/*
 * Works out the hand-over and done values from the last tutorial Id and tests or advances the
 * record's TutorialIndex against them. An empty tutorial list travels up as nullopt, so IsHandOver
 * is false and Finish changes nothing.
 */
#include "game/menu/HandOver.h"

#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfig.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

std::optional<int32_t> HandOver::LastTutorialId(const XmlConfig& config) {
    if (config.TutorialItemList.empty()) return std::nullopt;
    return config.TutorialItemList.back().Id;
}

std::optional<int32_t> HandOver::HandOverIndex(const XmlConfig& config) {
    const auto last = LastTutorialId(config);
    if (!last) return std::nullopt;
    // With a last Id of 7 this gives 8, and DoneIndex gives 9, however many entries the list
    // holds.
    return *last + 1;
}

std::optional<int32_t> HandOver::DoneIndex(const XmlConfig& config) {
    const auto last = LastTutorialId(config);
    if (!last) return std::nullopt;
    return *last + 2;
}

bool HandOver::IsHandOver(const XmlConfig& config, int32_t tutorialIndex) {
    const auto handOver = HandOverIndex(config);
    return handOver && tutorialIndex == *handOver;
}

bool HandOver::Active() {
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    return config && GameDataManager::GameData &&
           IsHandOver(*config, GameDataManager::GameData->TutorialIndex);
}

void HandOver::Finish() {
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    if (!config || !GameDataManager::GameData) return;
    if (!IsHandOver(*config, GameDataManager::GameData->TutorialIndex)) return;
    // IsHandOver was true just above, so a last Id exists and the dereference holds; a second call
    // finds the new value and returns.
    GameDataManager::GameData->TutorialIndex = *DoneIndex(*config);
}

}  // namespace game
