#include "game/monetise/BaseVideoAdController.h"

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/monetise/VideoTipsPanel.h"
#include "game/monetise/VungleHelper.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

P38_REGISTER_COMPONENT(BaseVideoAdController);

namespace {

const XmlConfig* Config() {
    return XmlConfigManager::Instance()->XmlConfig.get();
}

}  // namespace

void BaseVideoAdController::Start() {
    playableId_ = VungleHelper::adPlayableEvent.Add(
        [this](VungleHelper* sender, ADEventArgs e) { VungleHelperOnAdPlayableEvent(sender, e); });
    subscribed_ = true;
    VungleHelper* video = VungleHelper::Instance;
    VungleHelperOnAdPlayableEvent(video, ADEventArgs{video && video->Playable()});
    if (!UIParent) UIParent = engine::World::Find("Canvas");
    if (video)
        video->Register(std::string(VideoSourceName(ExistScene)),
                        [this](bool complete) { VungleHelperOnOnAdFinishedEvent(complete); });
    OnStarted();
}

void BaseVideoAdController::OnDestroy() {
    if (!subscribed_) return;
    VungleHelper::adPlayableEvent.Remove(playableId_);
    if (VungleHelper::Instance)
        VungleHelper::Instance->UnRegister(std::string(VideoSourceName(ExistScene)));
}

void BaseVideoAdController::VungleHelperOnAdPlayableEvent(VungleHelper*, ADEventArgs) {}

void BaseVideoAdController::OnClick() {
    if (!canClick) return;
    const ::game::GameData* record = GameDataManager::GameData.get();
    const XmlConfig* config = Config();
    VideoTipStatus status = VideoTipStatus::WatchAll;
    if (record && config && record->DayVideoCount < config->VideoPlayCount) {
        VungleHelper* video = VungleHelper::Instance;
        if (video && video->Playable()) {
            video->playAd();
            return;
        }
        status = VideoTipStatus::NoAds;
    }
    engine::Node* panel = UIParent ? engine::Resources::LoadLayout(TipsPath, UIParent) : nullptr;
    if (auto* tips = panel ? panel->GetComponent<VideoTipsPanel>() : nullptr)
        tips->Init(status, {0, 0, 0}, ExistScene);
}

void BaseVideoAdController::VungleHelperOnOnAdFinishedEvent(bool complete) {
    engine::Debugger::Log(std::string("VungleHelperOnOnAdFinishedEvent:") +
                          (complete ? "True" : "False") + "," +
                          std::string(VideoSourceName(ExistScene)));
    if (!complete) return;
    const XmlConfig* config = Config();
    if (!config) return;
    Tombstone::Instance().AddTempResource(VideoTipsPanel::PotKey, config->VideoPlayReward,
                                          Tombstone::kChips);
    VideoTipsPanel* tips = VideoTipsPanel::Instance;
    if (!tips && UIParent)
        if (engine::Node* n = engine::Resources::LoadLayout(TipsPath, UIParent))
            tips = n->GetComponent<VideoTipsPanel>();
    if (tips) tips->Init(VideoTipStatus::Reward, GetEffectTarget(), ExistScene);
}

void BaseVideoAdController::Fields(engine::FieldTable& f) {
    f.Add("canClick", &BaseVideoAdController::canClick);
    f.Add("UIParent", &BaseVideoAdController::UIParent);
    f.Method("OnClick", &BaseVideoAdController::OnClick);
}

}  // namespace game
