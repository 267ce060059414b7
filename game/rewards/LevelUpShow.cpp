/*
 * Hands `next` to whichever path shows the level gained (badge, dialog or neither), so the chain
 * of passes goes on in each case.
 */
#include "game/rewards/LevelUpShow.h"

#include <memory>
#include <utility>

#include "engine/core/Node.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/LevelUpPanel.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/RateUsPanel.h"

namespace game {

void ShowLevelUpPass(int32_t reward, engine::Node* levelInfo, std::function<void()> next) {
    if (reward <= 0) {
        auto* badge = levelInfo ? levelInfo->GetComponent<LevelInfo>() : nullptr;
        if (badge && badge->node()->activeInHierarchy())
            badge->LevelUpEffect(std::move(next));
        else if (next)
            next();
        return;
    }
    // The lambda given to Open and the fallback below both need `next`, so they share one copy:
    // moved straight into the lambda, it would be lost when Open returns null.
    auto shared = std::make_shared<std::function<void()>>(std::move(next));
    if (LevelUpPanel::Open([shared] {
            if (*shared) (*shared)();
        }))
        return;
    Tombstone::Instance().AddResource(reward, Tombstone::kChips, "LevelUpReward");
    if (*shared) (*shared)();
}

void PrepareLevelUpShow() {
    DialogPanel::Prepare(LevelUpPanel::Path);
    DialogPanel::Prepare(RateUsPanel::Path);  // the level-up dialog may ask for a rating
}

}  // namespace game
