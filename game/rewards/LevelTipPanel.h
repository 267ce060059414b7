#pragma once
// The level tip: the experience still missing to the next level, and the next level that
// pays with its chips. Game time stands still while it is up.
#include "game/ui/DialogPanel.h"

namespace game {

class LevelTipPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/LevelTipPanel";

    engine::Text* ExpTipText = nullptr;
    engine::Text* LevelTipText = nullptr;
    engine::Text* ChipCounText = nullptr;
    engine::Text* NextLevelText = nullptr;

    // 0 (and the back key): the click, then the dialog goes.
    void OnBtnClick(int index);

    void Awake() override;
    std::string_view BackKey() const override { return "LevelTipPanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
