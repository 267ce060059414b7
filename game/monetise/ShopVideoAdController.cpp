/*
 * Switches the shop's video row between its "watch" and "no video" looks. Init does the switching
 * and is reached two ways: once from OnStarted with the service's present state, and afterwards
 * from the playable event whenever availability is reported. Both paths must go through Init so
 * that text, button and icons agree.
 */
#include "game/monetise/ShopVideoAdController.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/monetise/GroupedNumber.h"
#include "game/monetise/VungleHelper.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/DialogPanel.h"

namespace game {

P38_REGISTER_COMPONENT(ShopVideoAdController);

namespace {

// Read again at each call, so the label follows the configuration loaded at that moment; without
// one the reward shows as 0.
std::string Reward() {
    auto config = XmlConfigManager::Instance()->XmlConfig;
    return GroupedNumber(config ? config->VideoPlayReward : 0);
}

}  // namespace

void ShopVideoAdController::OnStarted() {
    DialogPanel::SetLabel(VideoAdDescText, "WatchAdTextInShop", {Reward()});
    Init(VungleHelper::Instance && VungleHelper::Instance->Playable());
    // The tips dialog opens inside the shop.
    for (engine::Node* n = node(); n; n = n->parent())
        if (n->name() == "ShopPanel") {
            // The search begins at this node and stops at the nearest match; with no match
            // UIParent keeps its earlier value.
            UIParent = n;
            break;
        }
}

void ShopVideoAdController::Init(bool play) {
    if (play)
        DialogPanel::SetLabel(VideoAdDescText, "WatchAdTextInShop", {Reward()});
    else
        DialogPanel::SetLabel(VideoAdDescText, "Shop.VideoTips");
    if (watchBtn) watchBtn->SetActive(play);
    if (videoIcon) videoIcon->SetActive(play);
    // The tip icon is the inverse of the other two, so exactly one look shows.
    if (tipIcon) tipIcon->SetActive(!play);
}

void ShopVideoAdController::VungleHelperOnAdPlayableEvent(VungleHelper*, ADEventArgs e) {
    // Before Start the row's references may not be set up yet; Start applies Init itself.
    if (VideoAdDescText) Init(e.Result);
}

void ShopVideoAdController::Fields(engine::FieldTable& f) {
    BaseVideoAdController::Fields(f);
    f.Add("VideoAdDescText", &ShopVideoAdController::VideoAdDescText);
    f.Add("watchBtn", &ShopVideoAdController::watchBtn);
    f.Add("videoIcon", &ShopVideoAdController::videoIcon);
    f.Add("tipIcon", &ShopVideoAdController::tipIcon);
}

}  // namespace game
