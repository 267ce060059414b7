/*
 * Fills the table's notice for one of two reasons and closes it on button 0. Init chooses the text
 * and decides whether the limits line is visible.
 */
#include "game/ui/AlertPanel.h"

#include <string>

#include "engine/core/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

P38_REGISTER_COMPONENT(AlertPanel);

void AlertPanel::Init(int type) {
    if (type == 1) {
        if (BetLimitText) BetLimitText->node()->SetActive(false);
        SetLabel(DescText, "NOTENOUGHCHIPS");
    } else if (type == 0) {
        SetLabel(DescText, "Alert.Desc");
        std::string limits;
        const auto config = XmlConfigManager::Instance()->XmlConfig;
        // The room number is checked against the list before use; without a valid room the limits
        // stay blank and the notice still appears. A room with MinBet 10 and MaxBet 500 gives
        // "10-500".
        const int32_t room = Tombstone::Instance().PlayModeId;
        if (config && room >= 0 && room < static_cast<int32_t>(config->PlayModeList.size())) {
            const PlayMode& mode = config->PlayModeList[room];
            limits = std::to_string(mode.MinBet) + "-" + std::to_string(mode.MaxBet);
        }
        // Switched on explicitly, since a type 1 call on the same panel hides this line.
        if (BetLimitText) BetLimitText->node()->SetActive(true);
        SetLabel(BetLimitText, "Alert.BetLimit", {limits});
    }
}

void AlertPanel::OnBtnClick(int index) {
    PlayClick();
    if (index == 0) Close();
}

void AlertPanel::Fields(engine::FieldTable& f) {
    f.Add("DescText", &AlertPanel::DescText);
    f.Add("BetLimitText", &AlertPanel::BetLimitText);
    f.Method("OnBtnClick", &AlertPanel::OnBtnClick);
}

}  // namespace game
