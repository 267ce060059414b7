#pragma once
// The history dialog of the current room: the five hot and five cold numbers and the count of
// every number over the room's last 200 spins (Tombstone::HistorySpinList), with a line that
// past spins do not predict the next. Game time stands still while it is up.
#include <cstdint>
#include <map>
#include <vector>

#include "game/menu/DialogPanel.h"

namespace game {

class HotNumberSprite;

class HistoryPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/HistoryPanel";

    std::vector<HotNumberSprite*> HotNumberSpriteList;   // most frequent first
    std::vector<HotNumberSprite*> ColdNumberSpriteList;  // least frequent first
    std::vector<engine::Text*> NormalNumberTextList;     // 38 counts, position = number
    std::map<int32_t, int32_t> NumberHistoryList;        // number -> count

    // The click; 0 (and the back key) closes, other indices do nothing more.
    void OnClick(int index);
    void BackKeyPressed() { OnClick(0); }

    void Awake() override;
    void OnBack() override { BackKeyPressed(); }
    std::string_view BackKey() const override { return "HistoryPanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
