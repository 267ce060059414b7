/*
 * Waking the first scene has GameDataManager run its check for the Amazon flavour.
 */
#include "game/boot/SplashScene.h"

#include "game/shell/GameDataManager.h"

namespace game {

P38_REGISTER_COMPONENT(SplashScene);

void SplashScene::Awake() {
    GameDataManager::Instance()->CheckAmazonVisible();
}

}  // namespace game
