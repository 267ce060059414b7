/*
 * Makes the shown number chase the record's balance less the current bet. Update works out the
 * target each frame, moves currentChip one RollStep toward it and rewrites the text only when the
 * number changed. SetFakeChip changes just the target, so a bet rolls in the same way as a win.
 * The icon methods give flying chips their destination.
 */
#include "game/ui/ChipInfo.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/shell/ExtensionHelper.h"
#include "game/shell/GameDataManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/FrameImage.h"

namespace game {

P38_REGISTER_COMPONENT(ChipInfo);

int64_t ChipInfo::RollStep(int64_t current, int64_t target) {
    const int64_t d = target - current;
    if (d == 0) return current;
    // Integer division would give a step of 0 for gaps under 5, so small gaps go by ones. A gap of
    // 12 moves 2, then 10 moves 2, then the last 8 take eight frames; falling balances mirror
    // this.
    if (d >= 10 || d <= -10) return current + d / 5;
    return current + (d > 0 ? 1 : -1);
}

int64_t ChipInfo::Balance() {
    return GameDataManager::GameData ? GameDataManager::GameData->PlayerChip : 0;
}

void ChipInfo::Awake() {
    Instance = this;
}

void ChipInfo::OnDestroy() {
    // A newer display may have taken Instance already, and destroying the old one must not clear
    // it.
    if (Instance == this) Instance = nullptr;
}

void ChipInfo::Start() {
    // Starts on the balance itself, so opening the scene does not roll up from 0.
    currentChip = fakePlayerChip = Balance();
    ShowChip();
}

void ChipInfo::ShowChip() {
    if (ChipText) ChipText->text = ExtensionHelper::NormalChipString(currentChip);
}

void ChipInfo::Update() {
    // Read again every frame, so a balance changed elsewhere shows without anyone notifying this
    // display.
    fakePlayerChip = Balance() - totalBet;
    if (currentChip == fakePlayerChip) return;
    currentChip = RollStep(currentChip, fakePlayerChip);
    ShowChip();
}

engine::Vector3 ChipInfo::GetIconPos(bool addparentPos) const {
    engine::Vector3 p = rect().localPosition();
    if (Icon) {
        const engine::Vector3 icon = Icon->rect().localPosition();
        // Adds plain local positions, without any scale or rotation of the nodes; IconPosIn goes
        // through world space instead.
        p = {p.x + icon.x, p.y + icon.y, p.z + icon.z};
    }
    if (addparentPos && node()->parent()) {
        const engine::Vector3 parent = node()->parent()->rect().localPosition();
        p = {p.x + parent.x, p.y + parent.y, p.z + parent.z};
    }
    return p;
}

engine::Vector2 ChipInfo::IconPosIn(const engine::Node& parent) const {
    const engine::Vector3 world = (Icon ? Icon : node())->rect().position();
    const engine::Vector3 local = parent.rect().InverseTransformPoint(world);
    return {local.x, local.y};
}

void ChipInfo::SetFakeChip(int64_t bet) {
    totalBet = bet;
    fakePlayerChip = Balance() - bet;
}

void ChipInfo::OnClick() {
    if (!canClick) return;
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    // The shop is its own dialog; until its layout ships this logs that it is missing.
    DialogPanel::OpenLayout(ShopPath);
}

void ChipInfo::StartParticleMeteor() {
    if (ParticleMeteor) ParticleMeteor->SetActive(true);
}

void ChipInfo::StopParticelMeteor() {
    if (ParticleMeteor) ParticleMeteor->SetActive(false);
}

void ChipInfo::Fields(engine::FieldTable& f) {
    f.Add("canClick", &ChipInfo::canClick);
    f.Add("ChipFrameImage", &ChipInfo::ChipFrameImage);
    f.Add("ChipText", &ChipInfo::ChipText);
    f.Add("Icon", &ChipInfo::Icon);
    f.Add("ParticleMeteor", &ChipInfo::ParticleMeteor);
    f.Method("OnClick", &ChipInfo::OnClick);
    // What the table and the menu call by name.
    f.Method("StartParticleMeteor", &ChipInfo::StartParticleMeteor);
    f.Method("StopParticelMeteor", &ChipInfo::StopParticelMeteor);
}

}  // namespace game
