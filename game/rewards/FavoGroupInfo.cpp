/*
 * Fills one group tile with its owned count and passes a tap to the album, using groupIndex as the
 * link between the two; the album also borrows the tile's picture through GetSprite.
 */
#include "game/rewards/FavoGroupInfo.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/FavoPanel.h"
#include "game/rewards/RewardUi.h"

namespace game {

P38_REGISTER_COMPONENT(FavoGroupInfo);

void FavoGroupInfo::Init(int index) {
    groupIndex = index;
    const auto& groups = Tombstone::Instance().FavoGroupList;
    // A group with no entry counts as 0 and reads "0/10"; find leaves the ledger's list without a
    // new entry.
    const auto at = groups.find(index);
    rewards::SetPlain(CountText, std::to_string(at == groups.end() ? 0 : at->second) + "/10");
}

std::string FavoGroupInfo::GetSprite() const {
    return GroupIcon ? GroupIcon->sprite : rewards::GroupIconPicture(groupIndex);
}

void FavoGroupInfo::OnClick() {
    rewards::PlayClick();
    if (FavoPanel::Instance) FavoPanel::Instance->RefreshGroupDetailPanel(groupIndex);
}

void FavoGroupInfo::Fields(engine::FieldTable& f) {
    f.Add("CountBg", &FavoGroupInfo::CountBg);
    f.Add("CountText", &FavoGroupInfo::CountText);
    f.Add("GroupIcon", &FavoGroupInfo::GroupIcon);
    f.Add("groupIndex", &FavoGroupInfo::groupIndex);
    f.Method("OnClick", &FavoGroupInfo::OnClick);
}

}  // namespace game
