/*
 * Runs the rating dialog: on waking it starts the star hops and fills in the reward badge, and
 * button presses then close it, pay and open the store, or start feedback. The IsRateUs flag in
 * the game data ties the two together, as it hides the badge and blocks a second payment.
 */
#include "game/ui/RateUsPanel.h"

#include <string>

#include "engine/core/FieldTable.h"
#include "engine/device/UrlOpener.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/CurrentLanguage.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameHelper.h"
#include "game/shell/PackageManager.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

P38_REGISTER_COMPONENT(RateUsPanel);

namespace {
// The badge text and the payment both take the amount from here, so they agree; without a
// configuration it is 0.
int32_t RateUsReward() {
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    return config ? config->RateUsReward : 0;
}
// Reads as not yet rated while there is no game data.
bool IsRateUs() {
    return GameDataManager::GameData && GameDataManager::GameData->IsRateUs;
}
}  // namespace

void RateUsPanel::Awake() {
    DialogPanel::Awake();
    for (size_t i = 0; i < StarList.size(); ++i) {
        engine::Node* star = StarList[i];
        // An empty slot is skipped but still counts in the delay, so the later stars keep their
        // timing.
        if (!star) continue;
        const engine::Vector3 at = star->rect().localPosition();
        const engine::Vector3 up{at.x, at.y + 50, at.z};
        // The path ends where it began, so the star returns to its laid-out place. Delays run 0.2,
        // 0.4, 0.6 and so on; as a hop lasts 0.5, each star leaves before the one ahead has
        // landed.
        engine::PathMove(star, {at, up, at}, 0.5f, engine::PathType::Linear, /*local=*/true)
            .SetEase(engine::Ease::Linear)
            .SetDelay(0.2f + 0.2f * static_cast<float>(i))
            .SetRealTime();
    }
    if (freeChip) freeChip->SetActive(!IsRateUs());
    // The label is left untouched once the reward was taken, since its badge is hidden.
    if (!IsRateUs()) SetLabel(FreeChipText, "RateUs.FreeChips", {std::to_string(RateUsReward())});
}

std::string RateUsPanel::StorePage() {
    if (GameDataManager::Instance()->AmazonVisible) {
        return BuildSettings::Get("AmazonStoreUrl") +
               "gp/mas/dl/android?p=" + PackageManager::GetPackageName();
    }
    return PackageManager::RateUsUri();
}

void RateUsPanel::OnBtnClick(int index) {
    PlayClick();
    switch (index) {
        case 0:
        case 3:
            Close();
            break;
        case 1:
            Close();
            // The flag is set together with the payment, so a later press skips this block but
            // still opens the store page.
            if (GameDataManager::GameData && !GameDataManager::GameData->IsRateUs) {
                GameDataManager::GameData->IsRateUs = true;
                Tombstone::Instance().AddResource(RateUsReward(), Tombstone::kChips,
                                                  "RateUsReward");
            }
            engine::GetUrlOpener().Open(StorePage());
            break;
        case 2:
            // The same mail, with the same facts, as the settings' contact button.
            GameHelper::Feedback();
            break;
        default:
            break;
    }
}

void RateUsPanel::Fields(engine::FieldTable& f) {
    f.Add("freeChip", &RateUsPanel::freeChip);
    f.Add("FreeChipText", &RateUsPanel::FreeChipText);
    f.Add("StarList", &RateUsPanel::StarList);
    f.Method("OnBtnClick", &RateUsPanel::OnBtnClick);
}

}  // namespace game
