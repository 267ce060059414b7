#pragma once
// The dialog after a video offer: the reward earned (its chips fly to the balance, except in
// the shop, and are committed 1.6 s of real time later, or when the dialog goes, whichever
// comes first — exactly once), or why no video could be shown (none now; today's all watched).
// Game time stands still while it is up.
#include "engine/core/Vector3.h"
#include "game/monetise/VideoSource.h"
#include "game/monetise/VideoTipStatus.h"
#include "game/ui/DialogPanel.h"

namespace game {

class ParticlesChipAdCollect;

class VideoTipsPanel : public DialogPanel {
  public:
    static inline VideoTipsPanel* Instance = nullptr;
    // The ledger's pending pot of the video reward.
    static constexpr const char* PotKey = "WatchVideoReward";

    VideoTipStatus status = VideoTipStatus::None;  // never assigned: Init always applies
    ParticlesChipAdCollect* ChipAdCollect = nullptr;
    bool isadd = false;
    engine::Text* RewardChipText = nullptr;
    engine::Node* RewardPanel = nullptr;
    engine::Node* NoAdPanel = nullptr;
    engine::Node* WatchAllPanel = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init(VideoTipStatus newStatus, engine::Vector3 targetPos, VideoSource source);
    // 0 closes; 1 plays the click again, then closes.
    void OnClick(int index);

    std::string_view BackKey() const override { return "VideoTipsPanel"; }
    float BackTimeScale() const override { return 0; }
    void OnBack() override { OnClick(0); }
    static void Fields(engine::FieldTable& f);

  private:
    engine::Routine AddReward();
    void Commit();
    bool rewardPending_ = false;
};

}  // namespace game
