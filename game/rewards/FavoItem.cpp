/*
 * Draws one slot for the item index it is given. Init copies the item's configuration and combines
 * two separate sources: the ledger's counts decide the badge, while the record's finish dates
 * decide between the item's own picture and the greyed group icon. RefreshFavoItemCount can also
 * run alone to bring the badge up to date. A tap hands favoId to the count panel, along with the
 * album's node.
 */
#include "game/rewards/FavoItem.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/FavoGroupInfo.h"
#include "game/rewards/FavoPanel.h"
#include "game/rewards/FavoPanelResource.h"
#include "game/rewards/ModifyCountPanel.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"
#include "game/shell/XmlConfig.h"

namespace game {

P38_REGISTER_COMPONENT(FavoItem);

namespace {

// The two branches differ for an absent picture: the cache answers with an empty string, the
// fallback with a path that was not looked up.
std::string Cached(int32_t group, const std::string& name) {
    if (FavoPanelResource::Instance)
        return FavoPanelResource::Instance->LoadFavoItemIcon(group, name);
    return rewards::FavoPicture(group, name);
}

}  // namespace

void FavoItem::Init(int index) {
    favoId = index;
    const auto config = rewards::Config();
    if (!config || index < 0 || static_cast<size_t>(index) >= config->FavoItemList.size()) return;
    favoInfo = config->FavoItemList[size_t(index)];
    RefreshFavoItemCount();
    if (IconBg) IconBg->sprite = Cached(favoInfo.Group, "bg_card");
    const GameData* record = rewards::Record();
    // A date before 2016 counts as never found, as does a missing record or a list too short for
    // this index. The count plays no part: a found item now at 0 keeps its picture.
    const bool found = record && size_t(index) < record->FavoFinishList.size() &&
                       record->FavoFinishList[size_t(index)].Year() >= 2016;
    if (Icon) {
        if (!found) {
            const FavoPanel* album = FavoPanel::Instance;
            const FavoGroupInfo* tile =
                album && size_t(favoInfo.Group) < album->FavoGroupInfoList.size()
                    ? album->FavoGroupInfoList[size_t(favoInfo.Group)]
                    : nullptr;
            Icon->sprite = tile ? tile->GetSprite() : rewards::GroupIconPicture(favoInfo.Group);
            Icon->color = album ? album->GrayMaterial : engine::Color{90, 90, 90, 255};
        } else {
            Icon->sprite = Cached(favoInfo.Group, favoInfo.Name);
            Icon->color = {255, 255, 255, 255};
        }
    }
    ShowStars(favoInfo.Star);
}

// Shows star + 1 stars for 0 to 3 and the whole list for 4, spaced 30 apart: 0 gives one at x =
// -5, 1 gives two at -15 and 15, 3 gives four from -45 to 45. Cases 2 and 4 count from
// firstStarPos.x, so with -65 the value 2 lights stars at -35, -5 and 25.
void FavoItem::ShowStars(int32_t star) {
    if (star < 0 || star > 4) return;  // the stars keep their state
    const auto hideAll = [this] {
        for (size_t i = 0; i < StarList.size(); ++i) {
            StarList[i]->SetActive(false);
            StarList[i]->rect().SetLocalPosition(firstStarPos + engine::Vector3{30.f * i, 0, 0});
        }
    };
    const auto show = [this](size_t i, float x) {
        if (i >= StarList.size()) return;
        StarList[i]->SetActive(true);
        StarList[i]->rect().SetLocalPosition({x, firstStarPos.y, 0});
    };
    // A slot is reused for other items, so stars left from the previous one are cleared first.
    hideAll();
    switch (star) {
        case 0:
            show(2, -5);
            break;
        case 1:
            for (size_t i = 0; i < 2; ++i)
                show(i, -15 + 30.f * i);
            break;
        case 2:
            for (size_t i = 1; i < 4; ++i)
                show(i, firstStarPos.x + 30.f * i);
            break;
        case 3:
            for (size_t i = 0; i < 4; ++i)
                show(i, -45 + 30.f * i);
            break;
        default:
            for (size_t i = 0; i < StarList.size(); ++i)
                show(i, firstStarPos.x + 30.f * i);
            break;
    }
}

void FavoItem::RefreshFavoItemCount() {
    const auto& counts = Tombstone::Instance().FavoItemList;
    // A favoId outside the list counts as 0, which hides the badge.
    const int32_t count =
        favoId >= 0 && size_t(favoId) < counts.size() ? counts[size_t(favoId)] : 0;
    rewards::SetActive(CountBgGo, count >= 1);
    if (count >= 1) rewards::SetPlain(CountText, std::to_string(count));
}

void FavoItem::OnClick() {
    rewards::PlayClick();
    engine::Node* album = FavoPanel::Instance ? FavoPanel::Instance->node() : nullptr;
    if (album) ModifyCountPanel::ShowItem(album, favoId);
}

void FavoItem::Fields(engine::FieldTable& f) {
    f.Add("IconBg", &FavoItem::IconBg);
    f.Add("Icon", &FavoItem::Icon);
    f.Add("CountBgGo", &FavoItem::CountBgGo);
    f.Add("CountText", &FavoItem::CountText);
    f.Add("StarList", &FavoItem::StarList);
    f.Add("firstStarPos", &FavoItem::firstStarPos);
    f.Method("OnClick", &FavoItem::OnClick);
}

}  // namespace game
