#include "game/ui/ScreenFitPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/SingleInstance.h"

namespace game {

P38_REGISTER_COMPONENT(ScreenFitPanel);

void ScreenFitPanel::Awake() {
    if (!engine::ClaimSingleInstance(Instance, this)) return;
    Show(ScreenFitOf(engine::Screen::width, engine::Screen::height));
}

void ScreenFitPanel::LateUpdate() {
    const ScreenFit fit = ScreenFitOf(engine::Screen::width, engine::Screen::height);
    if (fit != shown_) Show(fit);
    // Scene roots and top-level dialogs opened later are drawn (and hit) after it otherwise.
    if (fit != ScreenFit::Fits) node()->SetAsLastSibling();
}

void ScreenFitPanel::OnDestroy() {
    engine::ReleaseSingleInstance(Instance, this);
}

void ScreenFitPanel::Show(ScreenFit fit) {
    shown_ = fit;
    // Every child but the two notices is the cover.
    for (const auto& child : node()->children())
        if (child.get() != TurnGo && child.get() != SmallGo)
            child->SetActive(fit != ScreenFit::Fits);
    if (TurnGo) TurnGo->SetActive(fit == ScreenFit::Turn);
    if (SmallGo) SmallGo->SetActive(fit == ScreenFit::TooSmall);
}

void ScreenFitPanel::Fields(engine::FieldTable& f) {
    f.Add("TurnGo", &ScreenFitPanel::TurnGo);
    f.Add("SmallGo", &ScreenFitPanel::SmallGo);
}

}  // namespace game
