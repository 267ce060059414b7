#pragma once
// The pay table dialog: 19 rows copied from a template under the scrolling content. Game time
// stands still while it is up.
#include "game/ui/DialogPanel.h"

namespace game {

class PayTableItem;

class PayTablePanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/PayTablePanel";

    engine::Node* Contect = nullptr;             // the scrolling content
    game::PayTableItem* PayTableItem = nullptr;  // the row template (hidden)
    engine::Text* NoteText = nullptr;  // optional: where the outside bets lose (the zeros)

    void OnClick(int index);
    void BackKeyPressed() { OnClick(0); }

    void Awake() override;
    void OnBack() override { BackKeyPressed(); }
    std::string_view BackKey() const override { return "PayTablePanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
