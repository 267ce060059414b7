#pragma once
// A notice with one button (purchase results). The game goes on running underneath.
#include <string>
#include <string_view>

#include "game/ui/DialogPanel.h"

namespace game {

class MessagePanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/MessagePanel";

    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;

    // `desc` as given; the button says `btn`, or the localised "OK" when it is empty.
    void Init(std::string_view desc, std::string_view btn = "");
    // The button (and the back key) closes it.
    void OnBtnClick(int index);

    std::string_view BackKey() const override { return "MessagePanel"; }
    float BackTimeScale() const override { return 1; }
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
