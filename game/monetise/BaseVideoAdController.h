#pragma once
// A rewarded-video offer (the menu button, the shop row, the table button): it follows the
// video service's Playable, starts a video when tapped (or opens the tips dialog saying why
// not: the daily limit, or no video now), and pays VideoPlayReward for a video watched to the
// end — as the ledger's pending pot "WatchVideoReward", which the tips dialog commits.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/monetise/ADEventArgs.h"
#include "game/monetise/VideoSource.h"
#include "game/ui/IButtonLock.h"

namespace game {

class VungleHelper;

class BaseVideoAdController : public engine::Component, public IButtonLock {
  public:
    static constexpr const char* TipsPath = "Prefabs/UI/VideoTipsPanel";

    bool canClick = true;
    engine::Node* UIParent = nullptr;
    VideoSource ExistScene = VideoSource::Menu;

    void Start() override;
    void OnDestroy() override;
    void Update() override { OnFrame(); }

    void SetButtonEnable(bool enable) override { canClick = enable; }
    // Bound to the offer's button.
    void OnClick();
    // The video service's result for this screen.
    void VungleHelperOnOnAdFinishedEvent(bool complete);

    virtual void VungleHelperOnAdPlayableEvent(VungleHelper* sender, ADEventArgs adEventArgs);
    virtual void AfterClickButton() {}
    // Where the reward's chips fly to.
    virtual engine::Vector3 GetEffectTarget() const { return {0, 0, 0}; }

    static void Fields(engine::FieldTable& f);

  protected:
    // The start hook (after the base's subscriptions) and the per-frame hook of the kinds.
    virtual void OnStarted() {}
    virtual void OnFrame() {}

  private:
    int playableId_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
