/*
 * Keeps a copy of the record's level and experience and derives the bar's fill from it and the
 * experience Tombstone gives for that level. Update draws from the copy first and compares it with
 * the record last, so a change reaches the bar one frame later, while AddExpEffect takes it over
 * at once. addExpEffectDelay and hideAddExpEffect together time the sparkle. LevelUpEffect only
 * animates the badge and leaves these values alone.
 */
#include "game/ui/LevelInfo.h"

#include <string>
#include <utility>

#include "engine/core/FieldTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/ui/AudioManager.h"

namespace game {

P38_REGISTER_COMPONENT(LevelInfo);

float LevelInfo::FillOf(int32_t exp, int32_t need) {
    // Avoids dividing by zero. The result is not capped: 30 of 120 gives 0.25, 150 of 120 gives
    // 1.25.
    if (need <= 0) return 0;
    return static_cast<float>(exp) / static_cast<float>(need);
}

void LevelInfo::Awake() {
    TakeOverRecord();
    if (LevelBar) LevelBar->fillAmount = Ratio;
    if (LevelParticleMeteor) LevelParticleMeteor->SetActive(false);
    hideAddExpEffect = true;
    // Replaces the default of 2, or a layout's value, so the badge does not start as if experience
    // had just been gained.
    addExpEffectDelay = 0;
}

void LevelInfo::TakeOverRecord() {
    if (!GameDataManager::GameData) return;
    const GameData& record = *GameDataManager::GameData;
    currentLevel = record.PlayerLevel;
    currentExp = record.PlayerExp;
    // Looked up by level, so currentLevel has to be updated first.
    nextLevelTotalExp = Tombstone::Instance().GetLevelExp(currentLevel);
    Ratio = FillOf(currentExp, nextLevelTotalExp);
    ShowLevel();
}

void LevelInfo::ShowLevel() {
    if (LevelText) LevelText->text = std::to_string(currentLevel);
}

// LevelBar must not be null; the callers check it. For a bar 200 wide with its pivot at 0.5, left
// is -100, and a fill of 0.25 gives x = -50.
engine::Vector3 LevelInfo::BarPoint(float fill, float dy) const {
    const engine::RectTransform& bar = LevelBar->rect();
    const engine::Vector2 size = bar.size();
    // Local space has the pivot at the origin; measure from the left end of the middle line.
    const float left = -bar.pivot.x * size.x;
    const float middle = (0.5f - bar.pivot.y) * size.y;
    return bar.TransformPoint({left + size.x * fill, middle + dy, 0});
}

void LevelInfo::Update() {
    Ratio = FillOf(currentExp, nextLevelTotalExp);
    if (LevelBar) {
        LevelBar->fillAmount = Ratio;
        if (CurLevelEffectBe) CurLevelEffectBe->rect().SetPosition(BarPoint(Ratio, 0));
    }
    // Runs on below zero when no effect is active; hideAddExpEffect makes the switch-off below
    // happen once per effect.
    addExpEffectDelay -= engine::Time::deltaTime;
    if (addExpEffectDelay > 0) {
        if (LevelParticleMeteor && LevelBar)
            LevelParticleMeteor->rect().SetPosition(
                BarPoint(LevelBar->fillAmount, -LevelBar->rect().size().y / 2));
    } else if (!hideAddExpEffect) {
        hideAddExpEffect = true;
        if (LevelParticleMeteor) LevelParticleMeteor->SetActive(false);
    }
    if (GameDataManager::GameData && (GameDataManager::GameData->PlayerLevel != currentLevel ||
                                      GameDataManager::GameData->PlayerExp != currentExp))
        TakeOverRecord();
}

void LevelInfo::AddExpEffect() {
    // Tests the fill still on display, before the new record is taken over: a gain from 0.10 to
    // 0.50 shows no sparkle. Update picks up the new values in that case.
    if (!LevelBar || LevelBar->fillAmount <= 0.15f) return;
    TakeOverRecord();
    LevelBar->fillAmount = Ratio;
    if (LevelParticleMeteor) LevelParticleMeteor->SetActive(true);
    hideAddExpEffect = false;
    addExpEffectDelay = 2;
    if (LevelParticleMeteor)
        LevelParticleMeteor->rect().SetPosition(
            BarPoint(LevelBar->fillAmount, -LevelBar->rect().size().y / 2));
}

void LevelInfo::LevelUpEffect(std::function<void()> callback) {
    engine::Node* badge = LevelText ? LevelText->node()->parent() : nullptr;
    if (!badge) {
        // Whoever waits for the animation must go on even when there is no badge to animate.
        if (callback) callback();
        return;
    }
    // Comes before the angle is read, so an earlier run does not keep turning the badge alongside
    // this one.
    engine::KillTweens(badge, true);
    const float start = badge->rect().localRotation;
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    // The turn lasts until 0.5 s, the badge grows from 0.3 to 0.6 s and shrinks back from 0.7 to
    // 0.85 s, and the callback follows after that.
    engine::Sequence::Create()
        .Insert(0, engine::LocalRotate(badge, start - 360, 0.5f))
        .Insert(0.3f, engine::Scale(badge, 1.5f, 0.3f))
        .Insert(0.7f, engine::Scale(badge, 1.0f, 0.15f))
        .AppendCallback([done] {
            if (*done) (*done)();
        })
        .SetRealTime();
}

void LevelInfo::OnClick() {
    // Checked before the sound, so a locked badge stays silent too.
    if (!canClick) return;
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    // The canvas found is kept for later clicks; a layout may also name another parent.
    if (!UIParent) UIParent = engine::World::Find("Canvas");
    if (!UIParent) return;
    if (engine::Node* tip = engine::Resources::LoadLayout(TipPath, UIParent))
        tip->rect().localScale = {1, 1, 1};
}

void LevelInfo::Fields(engine::FieldTable& f) {
    f.Add("LevelText", &LevelInfo::LevelText);
    f.Add("LevelBar", &LevelInfo::LevelBar);
    f.Add("LevelParticleMeteor", &LevelInfo::LevelParticleMeteor);
    f.Add("CurLevelEffectBe", &LevelInfo::CurLevelEffectBe);
    f.Add("UIParent", &LevelInfo::UIParent);
    f.Add("addExpEffectDelay", &LevelInfo::addExpEffectDelay);
    f.Add("canClick", &LevelInfo::canClick);
    // Registered by name so that the layout's Button can call it.
    f.Method("OnClick", &LevelInfo::OnClick);
}

}  // namespace game
