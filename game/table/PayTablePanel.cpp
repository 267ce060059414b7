/*
 * Builds the pay table's rows once, when the dialog wakes, by copying a template and letting each
 * copy fill itself from its index.
 */
#include "game/table/PayTablePanel.h"

#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/table/PayTableItem.h"
#include "game/table/PayTableReturn.h"

namespace game {

P38_REGISTER_COMPONENT(PayTablePanel);

void PayTablePanel::Awake() {
    DialogPanel::Awake();
    if (!Contect || !PayTableItem) return;
    engine::Node* templ = PayTableItem->node();
    for (int32_t index = 0; index < kPayTableRows; ++index) {
        engine::Node* row = engine::Instantiate(*templ, Contect);
        row->SetName("row" + std::to_string(index));
        // The copy is switched on explicitly, since the template may itself be hidden.
        row->SetActive(true);
        row->rect().localScale = {1, 1, 1};
        // Rows go down in steps of 40: row 0 at y = -30, row 18 at -750, within the content height
        // of 769.5 set below.
        row->rect().SetLocalPosition({588, -40.f * static_cast<float>(index) - 30, 0});
        if (auto* item = row->GetComponent<game::PayTableItem>()) item->Init(index);
    }
    templ->SetActive(false);
    if (Tombstone::Instance().TableWheel == WheelKind::European)
        SetLabel(NoteText, "PayTable.NoteEuropean");
    Contect->rect().sizeDelta = {0, 769.5f};
    // Runs in real time because game time is stopped while the dialog is up.
    engine::AnchoredMove(Contect, {0, -0.1f}, 0.2f).SetRealTime();
}

void PayTablePanel::OnClick(int index) {
    PlayClick();
    if (index == 0) Close();
}

void PayTablePanel::Fields(engine::FieldTable& f) {
    f.Add("Contect", &PayTablePanel::Contect);
    f.Add("PayTableItem", &PayTablePanel::PayTableItem);
    f.Add("NoteText", &PayTablePanel::NoteText);
    f.Method("OnClick", &PayTablePanel::OnClick);
    f.Method("BackKeyPressed", &PayTablePanel::BackKeyPressed);
}

}  // namespace game
