/*
 * Shows one collectable item at a time and sells its spare copies. ShowItem creates the single
 * card on first use and passes the index to Init, which derives what is shown from the
 * configuration and the player's data; the arrows go back through Init for a neighbour. show marks
 * whether the card is visible, and Init and Hide register and unregister the back key along with
 * it. A sale lowers the owned count in Tombstone, then refreshes the card's status and, if
 * RefreshCollection is set, the album.
 */
#include "game/rewards/ModifyCountPanel.h"

#include <cstdio>
#include <string>

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

P38_REGISTER_COMPONENT(ModifyCountPanel);

namespace {

constexpr engine::Color kFoundTitle{242, 26, 255, 255};  // RGBA 0.94902, 0.10196, 1, 1
constexpr engine::Color kLockedTitle{150, 150, 150, 255};
constexpr engine::Color kGrey{90, 90, 90, 255};  // drawn like the album's grey material
constexpr engine::Color kGreyButton{170, 170, 170, 255};
constexpr engine::Color kWhite{255, 255, 255, 255};

std::string Picture(int group, const std::string& name) {
    return "Textures/FavoPanel/Group" + std::to_string(group) + "/" + name;
}

}  // namespace

ModifyCountPanel* ModifyCountPanel::ShowItem(engine::Node* parent, int index) {
    if (!Instance) {
        engine::Node* n = engine::Resources::LoadLayout(Path, parent);
        if (!n) return nullptr;
        if (!n->GetComponent<ModifyCountPanel>()) {
            engine::Debugger::LogError(std::string(Path) + " has no ModifyCountPanel");
            return nullptr;
        }
        // Loading the layout runs Awake, which sets Instance, so it can be used here. A later call
        // finds Instance set and skips this block, so the card stays under its first parent
        // whatever parent is passed.
        Instance->SetParent(parent);
    }
    Instance->Init(index);
    return Instance;
}

void ModifyCountPanel::Awake() {
    Instance = this;
    FitParent();
    // Hidden until Init shows an item; the back key is registered only while it shows.
}

void ModifyCountPanel::OnDestroy() {
    // Hide also unregisters the back key, so it does not stay registered for a card that is gone.
    Hide();
    if (Instance == this) Instance = nullptr;
}

void ModifyCountPanel::SetParent(engine::Node* parent) {
    node()->SetParent(parent, false);
    node()->rect().SetLocalPosition({0, 0, 0});
    FitParent();
}

int ModifyCountPanel::Owned() const {
    const auto& counts = Tombstone::Instance().FavoItemList;
    return favoId >= 0 && favoId < static_cast<int>(counts.size()) ? counts[favoId] : 0;
}

void ModifyCountPanel::Init(int index) {
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    // A bad index or missing configuration leaves the card as it was.
    if (!config || index < 0 || index >= static_cast<int>(config->FavoItemList.size())) {
        engine::Debugger::Error("ModifyCountPanel: no favo item {0}", index);
        return;
    }
    favoId = index;
    favoInfo = config->FavoItemList[index];
    SetLabel(TitleText, "FavoItem" + std::to_string(index));
    price = favoInfo.Star >= 0 && favoInfo.Star < static_cast<int>(config->StarRewardList.size())
                ? config->StarRewardList[favoInfo.Star].Reward
                : 0;
    if (itemBg) itemBg->sprite = Picture(favoInfo.Group, "bg_card");
    // Items lie in the list in groups of ten: group 3 covers 30 to 39.
    minIndex = favoInfo.Group * 10;
    maxIndex = favoInfo.Group * 10 + 9;

    // The conditional mixes a stored list with a temporary, so it yields a copy that the reference
    // keeps alive until Init ends; the date read below comes from that copy.
    const auto& dates = GameDataManager::GameData ? GameDataManager::GameData->FavoFinishList
                                                  : std::vector<DateTime>{};
    // An item counts as found only with a date of 2016 or later; a list too short or an earlier
    // year means not found.
    const bool found = index < static_cast<int>(dates.size()) && dates[index].Year() >= 2016;
    if (!found) {
        if (itemIcon) {
            itemIcon->sprite =
                "Textures/FavoPanel/GroupIcon/favoIcon_" + std::to_string(favoInfo.Group);
            itemIcon->color = kGrey;
        }
        if (UnlockText) UnlockText->node()->SetActive(false);
        if (CountText) CountText->node()->SetActive(false);
        if (TitleText) TitleText->color = kLockedTitle;
    } else {
        if (TitleText) TitleText->color = kFoundTitle;
        if (itemIcon) {
            itemIcon->sprite = Picture(favoInfo.Group, favoInfo.Name);
            itemIcon->color = kWhite;
        }
        const DateTime& d = dates[index];
        // Day before month: 5 March 2021 gives "05/03/2021", ten characters and the terminator.
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", d.Day(), d.Month(), d.Year());
        if (UnlockText) UnlockText->node()->SetActive(true);
        SetLabel(UnlockText, "UnlockText", {date});
        if (CountText) CountText->node()->SetActive(true);
    }
    RefreshStatus();
    RefreshArrows();
    // Browsing calls Init on a card already visible; the check keeps the back key from being
    // registered again.
    if (!show) {
        node()->SetActive(true);
        RegisterBack();
        show = true;
    }
}

void ModifyCountPanel::RefreshStatus() {
    const int owned = Owned();
    SetPlain(CountText, std::to_string(owned));
    SetPlain(lb_Price, std::to_string(price));
    const bool canSell = owned >= 2;
    if (btn_Sell) {
        btn_Sell->SetInteractable(canSell);
        if (auto* image = btn_Sell->GetComponent<engine::Image>())
            image->color = canSell ? kWhite : kGreyButton;
    }
    if (im_Icon) im_Icon->SetActive(canSell);
    if (lb_Price) lb_Price->node()->SetActive(canSell);
    if (lb_Sell) lb_Sell->rect().SetLocalPosition({0, canSell ? 14.2f : 0.f, 0});
}

void ModifyCountPanel::RefreshArrows() {
    // At the ends of the group one arrow disappears: in group 3, item 30 has no previous and item
    // 39 no next.
    auto set = [](engine::Button* b, bool on) {
        if (!b) return;
        b->node()->SetActive(on);
        b->SetInteractable(on);
    };
    set(PreBtn, favoId > minIndex);
    set(NextBtn, favoId < maxIndex);
}

void ModifyCountPanel::Hide() {
    show = false;
    UnregisterBack();
    if (!node()->destroyed()) node()->SetActive(false);
}

void ModifyCountPanel::OnBtnClick(int index) {
    PlayClick();
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    switch (index) {
        case 0:
            Hide();
            break;
        case 1:
            // Only the end of the whole list is checked here; the group's limits are kept by
            // hiding the arrows.
            if (config && favoId + 1 < static_cast<int>(config->FavoItemList.size()))
                Init(favoId + 1);
            break;
        case 2:
            if (favoId > 0) Init(favoId - 1);
            break;
        case 3:
            // Checked against the current count, not the button's state. Two or more also proves
            // favoId is a valid index for the decrement below; owning 3 allows two sales.
            if (Owned() >= 2) {
                Tombstone::Instance().AddResource(price, Tombstone::kChips,
                                                  "SellFavo_" + std::to_string(favoId));
                Tombstone::Instance().FavoItemList[favoId] -= 1;
                RefreshStatus();
                if (RefreshCollection) RefreshCollection();
            }
            break;
        default:
            break;
    }
}

void ModifyCountPanel::Fields(engine::FieldTable& f) {
    f.Add("itemIcon", &ModifyCountPanel::itemIcon);
    f.Add("itemBg", &ModifyCountPanel::itemBg);
    f.Add("im_Icon", &ModifyCountPanel::im_Icon);
    f.Add("CountText", &ModifyCountPanel::CountText);
    f.Add("TitleText", &ModifyCountPanel::TitleText);
    f.Add("UnlockText", &ModifyCountPanel::UnlockText);
    f.Add("btn_Sell", &ModifyCountPanel::btn_Sell);
    f.Add("NextBtn", &ModifyCountPanel::NextBtn);
    f.Add("PreBtn", &ModifyCountPanel::PreBtn);
    f.Add("lb_Price", &ModifyCountPanel::lb_Price);
    f.Add("lb_Sell", &ModifyCountPanel::lb_Sell);
    f.Method("OnBtnClick", &ModifyCountPanel::OnBtnClick);
    f.Method("Init", &ModifyCountPanel::Init);
}

}  // namespace game
