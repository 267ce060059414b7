#include "game/menu/MoreGamePanel.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/MoreGameItem.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

P38_REGISTER_COMPONENT(MoreGamePanel);

int MoreGamePanel::PageOf(float contentX) {
    const double whole = std::trunc(static_cast<double>(contentX) / -230.0);
    return static_cast<int>(std::nearbyint(whole / 3.0));  // the default mode rounds to even
}

std::string MoreGamePanel::PictureFor(size_t position, const MoreGameInfo& info) const {
    // The entry's own picture when the configuration names one that ships; else the layout's
    // picture for that display position, and none past the end of the layout's list (a
    // configuration may list more games than the layout has pictures).
    if (!info.Icon.empty()) {
        const std::string own = "Textures/MoreGame/" + info.Icon;
        if (engine::Resources::Locate(own, {".svg", ".png"})) return own;
    }
    return position < IconList.size() ? IconList[position] : "";
}

void MoreGamePanel::Awake() {
    DialogPanel::Awake();
    std::vector<MoreGameInfo> entries;
    const bool amazon = GameDataManager::Instance()->AmazonVisible;
    if (const auto config = XmlConfigManager::Instance()->XmlConfig) {
        for (const MoreGameInfo& info : config->MoreGameList) {
            if (amazon ? info.Amazon : info.Google) entries.push_back(info);
        }
    }
    ItemCount = static_cast<int>(entries.size());
    if (DotParent) DotParent->SetActive(ItemCount > 3);
    if (MoreGameItem) MoreGameItem->node()->SetActive(false);
    if (!Contect || !MoreGameItem) return;
    for (size_t i = 0; i < entries.size(); ++i) {
        engine::Node* copy = engine::Instantiate(*MoreGameItem->node(), Contect);
        copy->SetName("MoreGameItem" + std::to_string(i));
        copy->rect().localScale = {1, 1, 1};
        copy->SetActive(true);
        // The template is anchored at the content's left middle, where the content's pivot is:
        // its anchored position is its local position.
        copy->rect().anchoredPosition = {ItemX * static_cast<float>(i) + ItemX / 2, 45};
        copy->GetComponent<game::MoreGameItem>()->Init(static_cast<int>(i), entries[i],
                                                       PictureFor(i, entries[i]));
    }
    Contect->rect().SetSize({ItemX * static_cast<float>(ItemCount), 500});
    Contect->rect().anchoredPosition = {0, 0};
    engine::AnchoredMove(Contect, {0.05f, 0}, 0.1f).SetRealTime();
}

void MoreGamePanel::Update() {
    if (ItemCount < 4 || !Contect || !DotFront) return;
    const int page = PageOf(Contect->rect().anchoredPosition.x);
    if (page >= 0 && page < static_cast<int>(DotBgList.size()) && DotBgList[page])
        DotFront->rect().SetPosition(DotBgList[page]->rect().position());
}

void MoreGamePanel::OnBtnClick(int index) {
    PlayClick();
    if (index == 0) Close();
}

void MoreGamePanel::Fields(engine::FieldTable& f) {
    f.Add("ItemX", &MoreGamePanel::ItemX);
    f.Add("Contect", &MoreGamePanel::Contect);
    f.Add("MoreGameItem", &MoreGamePanel::MoreGameItem);
    f.Add("IconList", &MoreGamePanel::IconList);
    f.Add("DotParent", &MoreGamePanel::DotParent);
    f.Add("DotBgList", &MoreGamePanel::DotBgList);
    f.Add("DotFront", &MoreGamePanel::DotFront);
    f.Method("OnBtnClick", &MoreGamePanel::OnBtnClick);
}

}  // namespace game
