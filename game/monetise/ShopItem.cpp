/*
 * Fills one shop row from the configured packs and passes a tap on to the purchase manager. Start
 * uses StoreItemId as an index into StoreItemList and OnClick hands the same number to Buy, so the
 * configuration and the purchase catalogue must list the packs in the same order.
 */
#include "game/monetise/ShopItem.h"

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/monetise/GroupedNumber.h"
#include "game/monetise/IAPHelper.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/DialogPanel.h"

namespace game {

P38_REGISTER_COMPONENT(ShopItem);

void ShopItem::Start() {
    auto config = XmlConfigManager::Instance()->XmlConfig;
    // With five packs, ids 0 to 4 pass, while -1 and 5 leave the texts and xmlData as they were.
    // The null test must come first, since the size is read through config.
    if (!config || StoreItemId < 0 ||
        static_cast<size_t>(StoreItemId) >= config->StoreItemList.size()) {
        engine::Debugger::Warn("Shop row {0} has no pack in the configuration", StoreItemId);
        return;
    }
    xmlData = config->StoreItemList[static_cast<size_t>(StoreItemId)];
    DialogPanel::SetPlain(IntialAmoutText, GroupedNumber(xmlData.Coin));
    DialogPanel::SetPlain(FreeAmountTopText, xmlData.Bouns);
    DialogPanel::SetPlain(AmountText, GroupedNumber(xmlData.TotalCoin));
    DialogPanel::SetPlain(PriceText, xmlData.Price);
}

void ShopItem::OnClick() {
    DialogPanel::PlayClick();
    if (IAPHelper::Instance) IAPHelper::Instance->Buy(StoreItemId);
}

void ShopItem::Fields(engine::FieldTable& f) {
    f.Add("IntialAmoutText", &ShopItem::IntialAmoutText);
    f.Add("FreeAmountTopText", &ShopItem::FreeAmountTopText);
    f.Add("AmountText", &ShopItem::AmountText);
    f.Add("PriceText", &ShopItem::PriceText);
    f.Add("StoreItemId", &ShopItem::StoreItemId);
    f.Method("OnClick", &ShopItem::OnClick);
}

}  // namespace game
