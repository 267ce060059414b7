#include "game/table/HistoryPanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/table/HotNumberSprite.h"
#include "game/table/SpinStatistics.h"

namespace game {

P38_REGISTER_COMPONENT(HistoryPanel);

void HistoryPanel::Awake() {
    DialogPanel::Awake();
    const Tombstone& ledger = Tombstone::Instance();
    const auto spins = ledger.HistorySpinList.find(ledger.PlayModeId);
    const HotCold ranked =
        RankHotCold(spins == ledger.HistorySpinList.end() ? std::vector<int32_t>{} : spins->second);
    NumberHistoryList.clear();
    for (int32_t n = 0; n < 38; ++n)
        NumberHistoryList[n] = ranked.Counts[static_cast<size_t>(n)];
    for (size_t i = 0; i < 5; ++i) {
        if (i < HotNumberSpriteList.size() && HotNumberSpriteList[i])
            HotNumberSpriteList[i]->Init(ranked.Hot[i]);
        if (i < ColdNumberSpriteList.size() && ColdNumberSpriteList[i])
            ColdNumberSpriteList[i]->Init(ranked.Cold[i]);
    }
    for (size_t n = 0; n < NormalNumberTextList.size() && n < 38; ++n)
        SetPlain(NormalNumberTextList[n], std::to_string(ranked.Counts[n]));
}

void HistoryPanel::OnClick(int index) {
    PlayClick();
    if (index == 0) Close();
}

void HistoryPanel::Fields(engine::FieldTable& f) {
    f.Add("HotNumberSpriteList", &HistoryPanel::HotNumberSpriteList);
    f.Add("ColdNumberSpriteList", &HistoryPanel::ColdNumberSpriteList);
    f.Add("NormalNumberTextList", &HistoryPanel::NormalNumberTextList);
    f.Method("OnClick", &HistoryPanel::OnClick);
    f.Method("BackKeyPressed", &HistoryPanel::BackKeyPressed);
}

}  // namespace game
