/*
 * Runs a three-page help whose state is currentIndex, kept between 1 and 3. Init opens it at the
 * first page and sets the example pictures the first time; OnClick moves the index and ShowPage
 * then brings pages and arrows into line with it. Closing only deactivates the node, so the
 * component and its pictures are still there at the next opening.
 */
#include "game/rewards/FavoHelpPanel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rewards/FavoGroupInfo.h"
#include "game/rewards/FavoPanel.h"
#include "game/rewards/FavoPanelResource.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/XmlConfig.h"

namespace game {

P38_REGISTER_COMPONENT(FavoHelpPanel);

void FavoHelpPanel::Init() {
    node()->SetActive(true);
    currentIndex = 1;
    ShowPage();
    // The page is reset on each opening, but the pictures are set up once.
    if (init) return;
    init = true;
    const auto config = rewards::Config();
    // The examples use items 0 and 2, so at least three must be configured.
    if (!config || config->FavoItemList.size() < 3) return;
    // Goes through the album's picture cache while there is one, else uses the plain path.
    const auto picture = [&](size_t i) {
        const FavoInfo& item = config->FavoItemList[i];
        return FavoPanelResource::Instance
                   ? FavoPanelResource::Instance->LoadFavoItemIcon(item.Group, item.Name)
                   : rewards::FavoPicture(item.Group, item.Name);
    };
    if (Step1_Icon1) Step1_Icon1->sprite = picture(0);
    if (Step1_Icon2) Step1_Icon2->sprite = picture(2);
    if (Step1_GroupIcon) {
        const FavoPanel* album = FavoPanel::Instance;
        Step1_GroupIcon->sprite =
            album && !album->FavoGroupInfoList.empty() && album->FavoGroupInfoList[0]
                ? album->FavoGroupInfoList[0]->GetSprite()
                : rewards::GroupIconPicture(0);
    }
    if (Step3_Icon1) Step3_Icon1->sprite = picture(2);
    if (Step3_Icon2) Step3_Icon2->sprite = picture(0);
}

void FavoHelpPanel::ShowPage() {
    rewards::SetActive(Step1Go, currentIndex == 1);
    rewards::SetActive(Step2Go, currentIndex == 2);
    rewards::SetActive(Step3Go, currentIndex == 3);
    // Both arrows are restored first, since the previous page may have hidden one; then page 1
    // loses the left and page 3 the right.
    for (engine::Button* b : {LeftBtn, RightBtn}) {
        if (!b) continue;
        b->node()->SetActive(true);
        b->SetInteractable(true);
    }
    if (currentIndex == 1 && LeftBtn) {
        LeftBtn->node()->SetActive(false);
        LeftBtn->SetInteractable(false);
    }
    if (currentIndex == 3 && RightBtn) {
        RightBtn->node()->SetActive(false);
        RightBtn->SetInteractable(false);
    }
}

void FavoHelpPanel::OnClick(int index) {
    rewards::PlayClick();
    // The limits keep the index in range: next works from 1 or 2, previous from 2 or 3, and at the
    // ends the click only makes its sound.
    if (index == 2 && currentIndex <= 2) {
        ++currentIndex;
        ShowPage();
    } else if (index == 1 && currentIndex >= 2) {
        --currentIndex;
        ShowPage();
    } else if (index == 0) {
        node()->SetActive(false);
    }
}

void FavoHelpPanel::Fields(engine::FieldTable& f) {
    f.Add("Step1_Icon1", &FavoHelpPanel::Step1_Icon1);
    f.Add("Step1_Icon2", &FavoHelpPanel::Step1_Icon2);
    f.Add("Step1_GroupIcon", &FavoHelpPanel::Step1_GroupIcon);
    f.Add("Step3_Icon1", &FavoHelpPanel::Step3_Icon1);
    f.Add("Step3_Icon2", &FavoHelpPanel::Step3_Icon2);
    f.Add("Step1Go", &FavoHelpPanel::Step1Go);
    f.Add("Step2Go", &FavoHelpPanel::Step2Go);
    f.Add("Step3Go", &FavoHelpPanel::Step3Go);
    f.Add("LeftBtn", &FavoHelpPanel::LeftBtn);
    f.Add("RightBtn", &FavoHelpPanel::RightBtn);
    f.Method("OnClick", &FavoHelpPanel::OnClick);
}

}  // namespace game
