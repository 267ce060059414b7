/*
 * Fills one row of the pay table: Init turns the row's index and the table's current wheel into
 * three localised texts and a computed return. The wheel is read only at that moment, so a row
 * does not follow a later change.
 */
#include "game/table/PayTableItem.h"

#include <string>

#include "engine/core/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/XmlConfigManager.h"
#include "game/table/PayTableReturn.h"
#include "game/ui/DialogPanel.h"

namespace game {

P38_REGISTER_COMPONENT(PayTableItem);

void PayTableItem::Init(int32_t index) {
    const Wheel& wheel = Wheel::Of(Tombstone::Instance().TableWheel);
    const std::string i = std::to_string(index);
    DialogPanel::SetLabel(BetNameText, PayTableTextKey("PayTable", index, wheel));
    DialogPanel::SetLabel(WinningText, PayTableTextKey("PayTablewin", index, wheel));
    DialogPanel::SetLabel(PayouText, PayTableTextKey("PayTablepayout", index, wheel));
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    // Needs both the optional text and a loaded configuration; otherwise the return text keeps
    // what the layout gave it, and the three labels are set regardless.
    if (ReturnText && config)
        DialogPanel::SetPlain(ReturnText, FormatReturnPercent(PayTableReturnPercent(
                                              index, config->BetRewardList, wheel)));
}

void PayTableItem::Fields(engine::FieldTable& f) {
    f.Add("BetNameText", &PayTableItem::BetNameText);
    f.Add("WinningText", &PayTableItem::WinningText);
    f.Add("PayouText", &PayTableItem::PayouText);
    f.Add("ReturnText", &PayTableItem::ReturnText);
}

}  // namespace game
