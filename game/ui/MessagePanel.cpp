/*
 * Fills a one-button notice and closes it on a click. The field table registers the two text
 * members and the click handler under string names, so a rename here has to keep those names in
 * step.
 */
#include "game/ui/MessagePanel.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Text.h"

namespace game {

P38_REGISTER_COMPONENT(MessagePanel);

void MessagePanel::Init(std::string_view desc, std::string_view btn) {
    // The caller's texts are already in the player's language.
    SetPlain(DescText, desc);
    if (btn.empty())
        SetLabel(BtnText, "OK");
    else
        SetPlain(BtnText, btn);
}

void MessagePanel::OnBtnClick(int /*index*/) {
    PlayClick();
    Close();
}

void MessagePanel::Fields(engine::FieldTable& f) {
    f.Add("DescText", &MessagePanel::DescText);
    f.Add("BtnText", &MessagePanel::BtnText);
    f.Method("OnBtnClick", &MessagePanel::OnBtnClick);
}

}  // namespace game
