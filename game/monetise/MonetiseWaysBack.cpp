// The shop and a rewarded video as ways back to chips on the not-enough-chips notice.
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/monetise/BaseVideoAdController.h"
#include "game/monetise/GroupedNumber.h"
#include "game/monetise/VungleHelper.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/WaysBack.h"

namespace game {
namespace {

std::optional<WaysBack::Offer> Shop() {
    return WaysBack::Offer{"Textures/UI/Icons/icon_shop", "Broke.Shop", {}, [] {
                               DialogPanel::OpenLayout(ChipInfo::ShopPath);
                           }};
}

// The scene's own video button: it plays the video and pays through its tips dialog.
BaseVideoAdController* SceneVideoButton() {
    engine::Node* canvas = engine::World::Find("Canvas");
    return canvas ? canvas->GetComponentInChildren<BaseVideoAdController>(true) : nullptr;
}

std::optional<WaysBack::Offer> Video() {
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    if (!config || !VungleHelper::Instance || !VungleHelper::Instance->Playable() ||
        !SceneVideoButton())
        return std::nullopt;
    return WaysBack::Offer{"Textures/UI/Icons/icon_video",
                           "Broke.Video",
                           {GroupedNumber(config->VideoPlayReward)},
                           [] {
                               if (BaseVideoAdController* button = SceneVideoButton())
                                   button->OnClick();
                           }};
}

const bool kShop = WaysBack::Add(0, Shop);
const bool kVideo = WaysBack::Add(1, Video);

}  // namespace
}  // namespace game
