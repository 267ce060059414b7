/*
 * Shows what the gift box holds and turns a collect tap into a payout. Start fills the labels once
 * through Refresh; OnClick then empties the box through GiftBoxRule and hands the payment to the
 * table, so no chips are credited here. The displayed worth and the collected amount come from the
 * same rule.
 */
#include "game/rewards/GiftBoxPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/GiftBoxRule.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"
#include "game/shell/XmlConfig.h"
#include "game/ui/IBaseClick.h"

namespace game {

P38_REGISTER_COMPONENT(GiftBoxPanel);

void GiftBoxPanel::Start() {
    Refresh();
}

void GiftBoxPanel::Refresh() {
    const GameData* record = rewards::Record();
    const auto config = rewards::Config();
    // Without a record or configuration the worth is 0, which also disables the collect button.
    // With 12 spins at 100 chips the worth is 1200 and the count reads "12/20".
    const int64_t worth = record && config ? GiftBoxRule::Worth(*record, *config) : 0;
    const int32_t spins = record ? record->PlayerGift : 0;
    rewards::SetPlain(CountText,
                      std::to_string(spins) + "/" + std::to_string(GiftBoxRule::kMaxSpins));
    rewards::SetPlain(ChipsText, rewards::N0(worth));
    if (CollectBtn) CollectBtn->SetInteractable(worth > 0);
    rewards::SetText(RuleText, "Common", "GiftBox.Rule",
                     {std::to_string(config ? config->GiftChipPerSpin : 0)});
}

void GiftBoxPanel::OnClick(int index) {
    if (index == 1) {
        GameData* record = rewards::Record();
        const auto config = rewards::Config();
        // Collect has to come first: it puts the amount into PlayerRunGift, from which the table
        // pays. A result of 0 asks for no payout and the panel just closes.
        if (record && config && GiftBoxRule::Collect(*record, *config) > 0) {
            // The table's gift-box payout plays the click.
            // Outside the table (the menu) there is none: just the click.
            engine::Node* canvas = engine::World::Find("Canvas");
            if (auto* table = canvas ? canvas->GetComponent<IBaseClick>() : nullptr)
                table->OnBaseClick(5);
            else
                PlayClick();
        }
        Close();
        return;
    }
    PlayClick();
    Close();
}

void GiftBoxPanel::Fields(engine::FieldTable& f) {
    f.Add("CountText", &GiftBoxPanel::CountText);
    f.Add("ChipsText", &GiftBoxPanel::ChipsText);
    f.Add("RuleText", &GiftBoxPanel::RuleText);
    f.Add("CollectBtn", &GiftBoxPanel::CollectBtn);
    f.Method("OnClick", &GiftBoxPanel::OnClick);
}

}  // namespace game
