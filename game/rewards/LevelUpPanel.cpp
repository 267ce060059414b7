/*
 * Pays and celebrates a level the player has already reached, then continues the chain of
 * level-ups. Awake does the lasting work first, reading the level and crediting the reward, and
 * then starts the show: timed tweens that end with chips flying to the balance, or a still picture
 * under reduced motion. Closing leads to OnDestroy, which runs the stored callbacks and may open
 * the rate-us dialog, provided the parent noted in Awake still exists.
 */
#include "game/rewards/LevelUpPanel.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/ComfortSettings.h"
#include "game/shell/ExtensionHelper.h"
#include "game/shell/GameDataManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/ParticleLevelUp.h"
#include "game/ui/ParticlesChipCollect.h"
#include "game/ui/RateUsPanel.h"

namespace game {

P38_REGISTER_COMPONENT(LevelUpPanel);

LevelUpPanel* LevelUpPanel::Open(std::function<void()> next) {
    auto* panel = DialogPanel::Open<LevelUpPanel>(Path);
    // callBack is read only in OnDestroy, so adding to it after the dialog has been created is
    // early enough. When the dialog cannot open, next is dropped uncalled and the caller has to go
    // on by itself.
    if (panel && next) panel->callBack.push_back(std::move(next));
    return panel;
}

void LevelUpPanel::Awake() {
    DialogPanel::Awake();
    Instance = this;
    parentAtOpen_ = node()->parent();
    const int32_t level = GameDataManager::GameData ? GameDataManager::GameData->PlayerLevel : 0;
    // LevelUpRule raises PlayerLevel before the dialog opens, so this is the reward of the level
    // just reached.
    rewardchip = Tombstone::Instance().GetLevelReward(level);
    SetPlain(LevelUpText, std::to_string(level));
    SetPlain(RewardText, std::to_string(rewardchip));
    // Paid now: a dialog closed early, or the app closed under it, never loses the reward.
    Tombstone::Instance().AddResource(rewardchip, Tombstone::kChips, "LevelUpReward");
    if (topBg) topBg->SetActive(false);
    if (AudioManager::Init) AudioManager::Init->PlayOneShot("roulette_levelup");
    PlayShow();
}

void LevelUpPanel::PlayShow() {
    if (ComfortSettings::Current().ReducedMotion) {
        ShowStill();
        return;
    }
    if (topBg) {
        engine::Node* banner = topBg;
        auto y = [banner](float to, float seconds) {
            return engine::LocalMoveY(banner, to, seconds);
        };
        // Timeline in seconds: the banner scales to 1 unseen, appears at 0.5, rises to 112 by 0.8,
        // swells to 2 by 1.0 and shrinks to 0.35 by 1.2; then it bounces between 290 and 270 and
        // rests at 270 at 1.6, when the chips leave.
        engine::Sequence::Create()
            .Insert(
                0, engine::Scale(banner, 1, 0.5f).OnComplete([banner] { banner->SetActive(true); }))
            .Insert(0.5f, y(112, 0.3f))
            .Insert(0.8f, engine::Scale(banner, 2, 0.2f))
            .Insert(1.0f, engine::Scale(banner, 0.35f, 0.2f)
                              .SetEase(engine::Ease::InQuart)
                              .OnComplete([this] {
                                  lightRotate = true;
                                  // Started from a callback, so it is not part of the sequence and
                                  // needs real time set for itself.
                                  if (lightbg) engine::Scale(lightbg, 1, 0.5f).SetRealTime();
                              }))
            .Insert(1.1f, y(270.9f, 0.2f))
            .Insert(1.2f, y(290, 0.1f))
            .Insert(1.3f, y(270, 0.1f))
            .Insert(1.4f, y(290, 0.1f))
            .Insert(1.5f, y(270, 0.1f))
            .InsertCallback(1.6f, [this] { FlyChips(); })
            .SetRealTime();
    }
    if (!ParticleLevelUp) return;
    auto& random = engine::GetRandom();
    const std::vector<engine::Node*>& stars = ParticleLevelUp->ParticleList;
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Node* star = stars[i];
        if (!star) continue;
        // A star gets a distance of 210 to 350 and an angle of its index times 10 to 20 degrees,
        // measured from the positive y axis. Star 9 with both random values at 0.5 flies 280 at
        // 135 degrees, to about (198, -198).
        const float r = 210.f + 140.f * static_cast<float>(random.Value01());
        const float a = (10.f + 10.f * static_cast<float>(random.Value01())) *
                        static_cast<float>(i) * std::numbers::pi_v<float> / 180.f;
        const engine::Vector3 to{r * std::sin(a), r * std::cos(a), 0};
        engine::LocalMove(star, to, 0.6f)
            .SetEase(engine::Ease::InBack)
            .SetDelay(0.8f)
            .SetRealTime();
        // The star starts 1.3 s in, where its flight ends, so that the particle (which keeps
        // its picture at its own position) does not pull it back once the move is over.
        star->SetActive(false);
        engine::DelayedCall(
            1.3f,
            [this, i, star, to] {
                star->SetActive(true);
                const auto& particles = ParticleLevelUp->particles();
                if (i >= particles.size()) return;
                ParticleLevelUp->ParticleSet(*particles[i]);
                // Written after ParticleSet, so the end of the flight is what remains as the
                // position.
                particles[i]->CurPosition = to;
            },
            engine::TimeBase::Real)
            .SetTarget(star);
    }
}

void LevelUpPanel::ShowStill() {
    // still_ stops the light's turning in Update. The values below are those the animated show
    // ends with: banner scale 0.35 at height 270, light scale 1.
    still_ = true;
    if (topBg) {
        topBg->SetActive(true);
        topBg->rect().localScale = {0.35f, 0.35f, 0.35f};
        engine::Vector3 at = topBg->rect().localPosition();
        at.y = 270;
        topBg->rect().SetLocalPosition(at);
    }
    if (lightbg) lightbg->rect().localScale = {1, 1, 1};
    if (ParticleLevelUp)
        for (engine::Node* star : ParticleLevelUp->ParticleList)
            if (star) star->SetActive(false);
    // The reward's chips still go to the balance, a moment after the dialog is up.
    engine::DelayedCall(
        0.3f, [this] { FlyChips(); }, engine::TimeBase::Real)
        .SetTarget(this);
}

void LevelUpPanel::FlyChips() {
    if (!ChipAdCollect) return;
    // The balance icon in the space the chips fly in (they sit inside the dialog's panel).
    if (engine::Node* space = ChipAdCollect->node()->parent(); space && ChipInfo::Instance)
        ChipAdCollect->Intial(ChipInfo::Instance->IconPosIn(*space));
    ChipAdCollect->node()->SetActive(true);
    ChipAdCollect->EffectStart();
}

void LevelUpPanel::Update() {
    if (!lightbg || still_) return;
    // The turn runs on game time, unlike the tweens. A frame of 0.02 s turns the light by -1 at
    // first and by -3 once the banner has shrunk.
    const float speed = lightRotate ? -150.f : -50.f;
    lightbg->rect().localRotation += speed * engine::Time::deltaTime;
}

void LevelUpPanel::OnBtnClick(int index) {
    if (index != 0) return;
    PlayClick();
    Close();
}

void LevelUpPanel::OnDestroy() {
    DialogPanel::OnDestroy();
    if (Instance == this) Instance = nullptr;
    // A dialog that goes with its scene leaves the next passes to the next table that opens.
    engine::Node* parent = parentAtOpen_.get();
    if (!parent || parent->destroyed()) return;
    // Taken into a local first, so the loop does not depend on the member while callbacks open
    // other dialogs.
    auto callbacks = std::move(callBack);
    callBack.clear();
    for (auto& c : callbacks)
        if (c) c();
    if (GameDataManager::GameData && !GameDataManager::GameData->IsRateUs) {
        if (engine::Node* rate = engine::Resources::LoadLayout(RateUsPanel::Path, parent))
            rate->rect().localScale = {1, 1, 1};
    }
}

void LevelUpPanel::Fields(engine::FieldTable& f) {
    f.Add("LevelUpText", &LevelUpPanel::LevelUpText);
    f.Add("RewardText", &LevelUpPanel::RewardText);
    f.Add("topBg", &LevelUpPanel::topBg);
    f.Add("lightbg", &LevelUpPanel::lightbg);
    f.Add("ParticleLevelUp", &LevelUpPanel::ParticleLevelUp);
    f.Add("ChipAdCollect", &LevelUpPanel::ChipAdCollect);
    f.Method("OnBtnClick", &LevelUpPanel::OnBtnClick);
}

}  // namespace game
