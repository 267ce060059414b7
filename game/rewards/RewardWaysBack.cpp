// The gift box's chips and the free bonus as ways back to chips on the not-enough-chips
// notice: the box when it holds chips, the bonus when it is ready (in the menu, where its
// button is) or the time still to wait for it.
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/rewards/FreeBonusClock.h"
#include "game/rewards/GiftBoxController.h"
#include "game/rewards/GiftBoxRule.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/XmlConfig.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/IBaseClick.h"
#include "game/ui/WaysBack.h"

namespace game {
namespace {

std::optional<WaysBack::Offer> GiftBox() {
    const GameData* record = rewards::Record();
    const auto config = rewards::Config();
    const int64_t worth = record && config ? GiftBoxRule::Worth(*record, *config) : 0;
    if (worth <= 0) return std::nullopt;
    return WaysBack::Offer{
        "Textures/UI/Icons/icon_gift", "Broke.GiftBox", {rewards::N0(worth)}, [] {
            DialogPanel::OpenLayout(GiftBoxController::PanelPath);
        }};
}

std::optional<WaysBack::Offer> FreeBonus() {
    const GameData* record = rewards::Record();
    const auto config = rewards::Config();
    // Without the synchronised clock there is no free bonus.
    if (!record || !config || !StartupHooks::Synced()) return std::nullopt;
    const DateTime now = StartupHooks::CurrentTime();
    if (!FreeBonusClock::CanCollect(record->LastFreeBonus, now, config->BonusTime)) {
        const int64_t remaining =
            FreeBonusClock::RemainingTicks(record->LastFreeBonus, now, config->BonusTime);
        return WaysBack::Offer{"Textures/UI/Icons/icon_bonus",
                               "Broke.BonusWait",
                               {FreeBonusClock::Countdown(remaining)},
                               {}};
    }
    return WaysBack::Offer{
        "Textures/UI/Icons/icon_bonus", "Broke.BonusReady", {rewards::N0(config->BonusReward)}, [] {
            // The bonus is collected in the menu: from the table its back button leads there.
            engine::Node* canvas = engine::World::Find("Canvas");
            if (auto* table = canvas ? canvas->GetComponent<IBaseClick>() : nullptr)
                table->OnBaseClick(0);
        }};
}

const bool kGiftBox = WaysBack::Add(2, GiftBox);
const bool kFreeBonus = WaysBack::Add(3, FreeBonus);

}  // namespace
}  // namespace game
