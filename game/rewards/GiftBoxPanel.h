#pragma once
// The gift box's panel ("Prefabs/UI/FBNativePanel"): the opened box, the spins counted
// ("12/20") and the chips they are worth (GiftBoxRule). Collect moves them into PlayerRunGift
// and asks the table to pay them (its button 5: pending "Giftbox", the chips' flight, credited
// 1 s later); the box starts counting again from 0. Close and the back key leave it as it is.
#include <cstdint>

#include "game/ui/DialogPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GiftBoxPanel : public DialogPanel {
  public:
    engine::Text* CountText = nullptr;
    engine::Text* ChipsText = nullptr;
    engine::Text* RuleText = nullptr;  // the rule, with the chips per spin
    engine::Button* CollectBtn = nullptr;

    // 0 close, 1 collect.
    void OnClick(int index);
    void Refresh();

    void Start() override;
    std::string_view BackKey() const override { return "FBNativePanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
