/*
 * Runs the shop's opening animation and its close button on top of DialogPanel. Start gives the
 * rows staggered delays, and these alone set the order of arrival, as no tween waits for another.
 * The tweens run on real time because the open panel holds game time at zero, where a scaled tween
 * would not advance.
 */
#include "game/monetise/ShopPanel.h"

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/tween/NodeTweens.h"
#include "game/monetise/IAPHelper.h"
#include "game/monetise/ShopItem.h"
#include "game/monetise/ShopVideoAdController.h"
#include "game/ui/AudioManager.h"

namespace game {

P38_REGISTER_COMPONENT(ShopPanel);

void ShopPanel::Awake() {
    Instance = this;
    // Opened without a parent (as a root of its own): it belongs over the scene's canvas.
    if (!node()->parent())
        if (engine::Node* canvas = Canvas()) node()->SetParent(canvas, false);
    DialogPanel::Awake();
}

void ShopPanel::OnDestroy() {
    // Another panel may have taken Instance since this one woke; it must not be cleared then.
    if (Instance == this) Instance = nullptr;
    DialogPanel::OnDestroy();
}

// Reads the row's laid-out position before dropping it to -500, because that height is where the
// tween has to bring it back.
void ShopPanel::SlideIn(engine::Node* row, float delay) {
    const engine::Vector3 p = row->rect().localPosition();
    row->rect().SetLocalPosition({p.x, -500, 0});
    engine::LocalMoveY(row, p.y, 0.3f).SetDelay(delay).SetRealTime();
}

void ShopPanel::Start() {
    if (IAPHelper* iap = IAPHelper::Instance; iap && iap->skusInfo.empty()) {
        try {
            iap->GetProducts();
        } catch (const std::exception& e) {
            // A store that has not started still shows every row.
            engine::Debugger::Log("Shop opened before the store started: {0}", e.what());
        }
    }
    if (bonusBadge) {
        bonusBadge->rect().localScale = {2, 2, 1};
        bonusBadge->SetActive(false);
    }
    // Row 0 starts at 0 s, row 1 at 0.3 s and row 5 at 1.5 s, landing at 1.8 s, just as the video
    // row sets off. An empty slot still uses up its 0.3 s.
    for (size_t i = 0; i < ShopItemList.size(); ++i)
        if (ShopItemList[i]) SlideIn(ShopItemList[i]->node(), static_cast<float>(i) * 0.3f);
    if (VideoAdController) {
        engine::Node* row = VideoAdController->node();
        const engine::Vector3 p = row->rect().localPosition();
        row->rect().SetLocalPosition({p.x, -500, 0});
        engine::LocalMoveY(row, p.y, 0.3f).SetDelay(1.8f).SetRealTime().OnComplete([this] {
            if (bonusBadge) bonusBadge->SetActive(true);
            if (AudioManager::Init) AudioManager::Init->PlayOneShot("store");
        });
    }
    if (bonusBadge)
        engine::Scale(bonusBadge, 1.0f, 0.3f)
            .SetDelay(2)
            .SetEase(engine::Ease::OutBounce)
            .SetRealTime();
}

void ShopPanel::OnClick(int index) {
    PlayClick();
    if (index == 0) Close();
}

void ShopPanel::Fields(engine::FieldTable& f) {
    f.Add("bonusBadge", &ShopPanel::bonusBadge);
    f.Add("ShopItemList", &ShopPanel::ShopItemList);
    f.Add("VideoAdController", &ShopPanel::VideoAdController);
    f.Method("OnClick", &ShopPanel::OnClick);
}

}  // namespace game
