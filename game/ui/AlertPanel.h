#pragma once
// The table's notice: the bet-limit alert (type 0, with the room's limits) or "not enough
// chips" (type 1). Game time stands still while it is up.
#include "game/ui/DialogPanel.h"

namespace game {

class AlertPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/AlertPanel";

    engine::Text* DescText = nullptr;
    engine::Text* BetLimitText = nullptr;

    // 0: the bet-limit notice with "MinBet-MaxBet" of the current room; 1: not enough chips.
    // Other types change nothing.
    void Init(int type);
    // 0 closes (so does the back key); the others only click.
    void OnBtnClick(int index);

    std::string_view BackKey() const override { return "AlertPanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
