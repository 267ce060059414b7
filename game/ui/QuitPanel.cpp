/*
 * Picks a banner once when the dialog wakes, shows it only if its picture can be located, and then
 * answers the buttons by index. The choice is kept in adItem, which the link button reads later.
 */
#include "game/ui/QuitPanel.h"

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/device/AppQuit.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Image.h"

namespace game {

P38_REGISTER_COMPONENT(QuitPanel);

void QuitPanel::Awake() {
    DialogPanel::Awake();
    // An empty std::function throws when called, hence the test. The chooser must be plugged in
    // before the dialog wakes, and it can write its index into FullRdm.
    if (ChooseRecommendation) adItem = ChooseRecommendation(FullRdm);
    engine::Node* btn = node()->Find("quit/Btn_Rec");
    engine::Image* picture = btn ? btn->GetComponent<engine::Image>() : nullptr;
    // The order matters: adItem is tested before it is dereferenced, and an empty name never
    // reaches the lookup.
    const bool found = adItem && !adItem->Image.empty() &&
                       engine::Resources::Locate(adItem->Image, {".svg", ".png"}).has_value();
    if (adItem && !found) engine::Debugger::Warn("Quit banner picture missing: " + adItem->Image);
    if (picture) picture->sprite = found ? adItem->Image : "";
    // Without a banner the recommendation block is left out; quitting still works.
    if (adFull) adFull->SetActive(found);
}

void QuitPanel::OnBtnClick(int index) {
    PlayClick();
    switch (index) {
        case 0:
            Close();
            break;
        case 1:
            // Without a choice or a link the press only plays the click.
            if (adItem && !adItem->Link.empty()) engine::GetUrlOpener().Open(adItem->Link);
            break;
        case 2:
            engine::RequestQuit();
            break;
        default:
            break;
    }
}

void QuitPanel::Fields(engine::FieldTable& f) {
    f.Add("adFull", &QuitPanel::adFull);
    f.Method("OnBtnClick", &QuitPanel::OnBtnClick);
}

}  // namespace game
