/*
 * Plays a scripted round over the base table, driven by one shared number, the ledger's
 * TutorialIndex. BetSth and AfterEndRound raise it and pass the new step to the guide's Init;
 * Update notices that it differs from currentIndex and calls StepReaction, which prepares the
 * table for that step. StepReaction and ChipDemonstration choose the squares in showList and
 * switch show, and Blink lights and clears them from there. Spin takes the stake, fixes the result
 * and starts the wheel, and AfterEndRound later brings the guide back.
 */
#include "game/tutorial/TutorialScene.h"

#include <string>

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Wheel.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/AudioManager.h"

namespace game {
namespace {

// The same key finds this chip in Collider2d, ChipBtns and MoveLayerObjects.
constexpr const char* kFirstChip = "1chip";
const engine::Color kWhite{255, 255, 255, 255};
const engine::Color kGrey{128, 128, 128, 255};

Tombstone& Ledger() {
    return Tombstone::Instance();
}

}  // namespace

P38_REGISTER_COMPONENT(TutorialScene);

void TutorialScene::Fields(engine::FieldTable& f) {
    BasePlayerScene::Fields(f);
    f.Add("Hand", &TutorialScene::Hand);
    f.Add("showareaTime", &TutorialScene::showareaTime);
    f.Method("OnClick", &TutorialScene::OnClick);
}

const std::vector<std::string>& TutorialScene::OutsideKeys() {
    static const std::vector<std::string> keys = {"odd",      "even",      "18_1",      "18_19",
                                                  "column_1", "column_13", "column_25", "row_1",
                                                  "row_2",    "row_3",     "red",       "black"};
    return keys;
}

// With a last step of 21 the hand-over value is 22: a record at 22 still counts as a first run,
// one at 23 is a replay. Without a record the answer is false.
bool TutorialScene::IsReplay() {
    const GameData* record = GameDataManager::GameData.get();
    return record && record->TutorialIndex > TutorialPanel::LastStep() + 1;
}

// ---- Opening ----

void TutorialScene::Start() {
    BasePlayerScene::Start();
    engine::Node* guide = engine::Resources::LoadLayout("Prefabs/UI/TutorialPanel", UIParent);
    if (guide) {
        guide->rect().localScale = {1, 1, 1};
        if (auto* panel = guide->GetComponent<TutorialPanel>())
            panel->Init(Ledger().TutorialIndex);
        else
            engine::Debugger::LogError("Prefabs/UI/TutorialPanel has no TutorialPanel");
    }
    // Read after the panel's Init, so Update sees only later changes: the step the scene opens on
    // gets no StepReaction.
    currentIndex = Ledger().TutorialIndex;
    SetChipButtonEnable(false);
}

void TutorialScene::Init() {
    BasePlayerScene::Init();
    SetColliderStatus(false);
    if (BetSelectImage) BetSelectImage->SetActive(false);
}

// ---- The table, as the tutorial has it ----

void TutorialScene::SetColliderStatus(bool /*visible*/) {
    // The flag is ignored, so even a call meant to open the colliders shuts them and greys the
    // tray. Step 2 therefore enables the first chip's collider directly instead of coming through
    // here.
    for (auto& [name, collider] : Collider2d) {
        if (collider) collider->SetEnabled(false);
        TintTrayChip(name, false);
    }
}

void TutorialScene::ChipBetEffect(bool /*playSound*/) {
    BasePlayerScene::ChipBetEffect(false);
}

void TutorialScene::MoveObj(BetInfo* /*moveInfo*/) {}

void TutorialScene::InitBetStatus() {}

void TutorialScene::AddExp(int32_t /*exp*/) {}

void TutorialScene::AddCoin(int64_t coin, float /*delay*/) {
    // Matches Spin, which charges no stake in a replay. Otherwise the coins go through with a
    // delay of 1, whatever the caller asked for.
    if (IsReplay()) return;
    BasePlayerScene::AddCoin(coin, 1);
}

void TutorialScene::SpinStop() {
    // The demonstration of the numbers cut the last blinking short; this result blinks fully.
    Round.ShowTimeMaxCount = 4;
    BasePlayerScene::SpinStop();
}

engine::Routine TutorialScene::AfterEndRound(float delay) {
    co_await engine::WaitSeconds(delay);
    // The settlement opened the balance display again; in the tutorial it stays shut.
    SetChipButtonEnable(false);
    // Raising the index is enough to set off StepReaction, through the comparison in Update; only
    // the guide has to be told here.
    const int32_t step = ++Ledger().TutorialIndex;
    if (TutorialPanel* guide = TutorialPanel::Instance) {
        guide->Init(step);
        // Init can end the tutorial, so the guide is touched again only while it is still the
        // Instance. Spin hid the small page; it comes back except on step 0 and the last step,
        // which use the large one.
        if (TutorialPanel::Instance == guide && guide->NextPanel && step != 0 &&
            step != TutorialPanel::LastStep())
            guide->NextPanel->SetActive(true);
    }
}

void TutorialScene::BetSth(const std::string& clickname, int32_t bet,
                           const std::vector<std::string>& betNums) {
    // Step 2 is the betting step: there a bet on anything but red is dropped without a message,
    // and the first bet on red ends the step. On other steps bets pass straight to the base table.
    if (Ledger().TutorialIndex != 2) {
        BasePlayerScene::BetSth(clickname, bet, betNums);
        return;
    }
    if (clickname != "red") return;
    BasePlayerScene::BetSth(clickname, bet, betNums);
    // Moving on to step 3 makes the next StepReaction stop the blinking, remove the hand and shut
    // the colliders, so no further chip can be picked up.
    const int32_t step = ++Ledger().TutorialIndex;
    if (TutorialPanel::Instance) TutorialPanel::Instance->Init(step);
    if (SpinBtn) {
        engine::Node* spin = SpinBtn->node();
        engine::KillTweens(spin);
        // Draws the eye to the spin button. Spin may come before the loops run out, so it kills
        // this tween and resets the scale itself.
        engine::Scale(spin, 1.2f, 0.5f)
            .SetLoops(20, engine::LoopType::Yoyo)
            .SetRealTime()
            .OnComplete([spin] {
                spin->rect().localScale = {1, 1, 1};
            });
    }
}

// ---- Buttons ----

void TutorialScene::OnClick(int index) {
    if (index == 1) {
        Spin();
        return;
    }
    if (index != 0) return;
    OnBaseClick(0);
    GameData* record = GameDataManager::GameData.get();
    const int32_t handOver = TutorialPanel::LastStep() + 1;
    // Leaving early counts as finishing, but the record is only ever raised: with a last step of
    // 21, a record at 3 becomes 22 and one at 25 stays.
    if (record && record->TutorialIndex < handOver) record->TutorialIndex = handOver;
}

void TutorialScene::Spin() {
    const int32_t stake = Bets.UserTotalBetMoney;
    // A press is ignored while the wheel is rolling, with nothing staked, or without player data,
    // which the lines below read.
    if (Round.startRoll || stake <= 0 || !GameDataManager::GameData) return;
    // Read once, so the balance check and the charge below follow the same answer. A stake equal
    // to the balance passes.
    const bool replay = IsReplay();
    if (!replay && stake > GameDataManager::GameData->PlayerChip) {
        ShowAlert(1);
        return;
    }
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    // 1. The stake; a replay moves no chips.
    if (!replay) Ledger().AddResource(-stake, Tombstone::kChips, "Bet", 0);
    SetChipTotalBet(0);
    Round.Begin();
    // 2.
    if (auto it = Collider2d.find(kFirstChip); it != Collider2d.end() && it->second)
        it->second->SetEnabled(false);
    if (SpinBtn) {
        engine::KillTweens(SpinBtn->node());
        SpinBtn->node()->rect().localScale = {1, 1, 1};
    }
    if (TutorialPanel::Instance && TutorialPanel::Instance->NextPanel)
        TutorialPanel::Instance->NextPanel->SetActive(false);
    EnableButton(ClearBetBtn, false);
    // 3. Always a red number, so the bet on red wins. It is the lesson's, not drawn from the
    // player's seed pair, and says so.
    MoveLayer->SetParent(TableParent);
    Round.SpinResult = kSpinNumber;
    engine::Debugger::Log("Round {0}: fixed by the tutorial, not drawn from the seed pair",
                          NumText(kSpinNumber));
    Round.StartSpin(Round.SpinResult);
    engine::LocalMoveX(TableParent, 450, 1).SetEase(engine::Ease::InOutBack).SetRealTime();
    Bets.RememberLast();
}

// ---- Every frame ----

void TutorialScene::Update() {
    BasePlayerScene::Update();
    // The hand gives way to the player's first drag.
    if (!handcheck && canmove) {
        handcheck = true;
        if (Hand) {
            engine::KillTweens(Hand);
            Hand->SetActive(false);
        }
    }
    const int32_t step = Ledger().TutorialIndex;
    if (step != currentIndex) {
        // Stored before the reaction, so each change is handled once. If the index moves twice
        // between two frames, only the latest step reacts.
        currentIndex = step;
        StepReaction(step);
    }
    if (show) Blink();
    // Done after the base Update, so a ring switched on there is hidden again in the same frame.
    if (BetSelectImage && BetSelectImage->activeSelf()) BetSelectImage->SetActive(false);
}

void TutorialScene::StepReaction(int32_t step) {
    switch (step) {
        case 1:
            if (BackBtn) {
                engine::KillTweens(BackBtn);
                // Runs until step 2 kills it. A killed tween leaves the node at whatever scale it
                // had reached, which is why step 2 also sets the scale back to 1.
                Pulse(BackBtn, 1.2f, 0.5f, -1);
            }
            break;
        case 2: {
            if (BackBtn) {
                engine::KillTweens(BackBtn);
                BackBtn->rect().localScale = {1, 1, 1};
            }
            if (auto it = Collider2d.find(kFirstChip); it != Collider2d.end() && it->second)
                it->second->SetEnabled(true);
            TintTrayChip(kFirstChip, true);
            if (Hand) {
                if (engine::Node* chip = trayChip(kFirstChip))
                    Hand->rect().SetPosition(chip->rect().position());
                Hand->rect().localScale = {1, 1, 1};
                Hand->SetActive(true);
                Hand->SetAsLastSibling();
                Pulse(Hand, 1.1f, 0.2f, 5);
                auto red = MaskLayerObjects.find(MaskName(std::string("red")));
                if (red != MaskLayerObjects.end()) {
                    engine::Node* hand = Hand;
                    // After a second the hand glides from the tray chip to the red square, and
                    // Restart sends it back to the chip for each new pass. Update or step 3 cuts
                    // this short once the player acts.
                    engine::Move(Hand, red->second->rect().position(), 1.2f)
                        .SetDelay(1)
                        .SetLoops(20, engine::LoopType::Restart)
                        .SetRealTime()
                        .OnComplete([hand] { hand->SetActive(false); });
                }
            }
            showList = {MaskName(std::string("red"))};
            show = true;
            break;
        }
        case 3:
            // Blink runs later in the same Update, so show must be off here or the squares could
            // be lit again after ClearMaskAll.
            show = false;
            showList.clear();
            ClearMaskAll();
            if (Hand && Hand->activeSelf()) {
                engine::KillTweens(Hand);
                Hand->SetActive(false);
            }
            SetColliderStatus(false);
            break;
        case 4:
        case 5:
            Round.StopShowSpinNums();
            showList.clear();
            for (int32_t num : TableWheel().Order())
                showList.push_back(MaskName(num));
            show = true;
            break;
        case 6:
        case 7:
            // show stays as steps 4 and 5 left it. Squares lit from the old list go out at Blink's
            // next clearing, and the new ones appear in the following lit phase.
            showList.clear();
            for (const std::string& key : OutsideKeys())
                showList.push_back(MaskName(key));
            break;
        case 21:
            show = false;
            ClearMaskAll();
            showList.clear();
            if (auto it = MoveLayerObjects.find(kFirstChip); it != MoveLayerObjects.end()) {
                engine::KillTweens(it->second);
                it->second->SetActive(false);
            }
            break;
        default:
            if (step >= 8 && step <= 20) ChipDemonstration(step);
            break;
    }
}

void TutorialScene::ChipDemonstration(int32_t step) {
    TutorialPanel* guide = TutorialPanel::Instance;
    // Next is locked while the chip flies. Every way out of this method must unlock it: the early
    // return does so at once, the normal path when the flight completes.
    if (guide) guide->SetButtonEnable(false);
    show = true;
    ClearMaskAll();
    auto collider = Collider2d.find(kFirstChip);
    // With its collider shut the tray chip is grey. It is whitened as the starting point of the
    // flight, but the collider stays off, so it still can't be picked.
    if (collider != Collider2d.end() && collider->second && !collider->second->enabled())
        TintTrayChip(kFirstChip, true);

    std::string target;
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    // The step is used as a position in the list, not matched against an Id, hence the check
    // against its size.
    if (config && static_cast<size_t>(step) < config->TutorialItemList.size())
        target = config->TutorialItemList[static_cast<size_t>(step)].Target;
    auto spot = ColliderLayerObjects.find(target);
    auto chipIt = MoveLayerObjects.find(kFirstChip);
    engine::Node* from = trayChip(kFirstChip);
    if (spot == ColliderLayerObjects.end() || chipIt == MoveLayerObjects.end() || !from) {
        // A step pointing at no bet area shows nothing, and must not lock the guide.
        engine::Debugger::LogError("tutorial step " + std::to_string(step) + ": no bet area '" +
                                   target + "' to show");
        showList.clear();
        if (guide) guide->SetButtonEnable(true);
        return;
    }
    engine::Node* chip = chipIt->second;
    // The same chip node serves every demonstration, so a flight left from the previous step must
    // stop before the chip returns to the tray.
    engine::KillTweens(chip);
    chip->rect().localScale = {1, 1, 1};
    chip->SetActive(true);
    chip->SetAsLastSibling();
    chip->rect().SetPosition(from->rect().position());
    Pulse(chip, 1.1f, 0.2f, 4);
    // One second of delay plus 0.8 s of flight keeps Next locked for about 1.8 s. The guide is
    // looked up again on landing, since it may have been removed meanwhile.
    engine::Move(chip, spot->second->rect().position(), 0.8f)
        .SetDelay(1)
        .SetRealTime()
        .OnComplete([this] {
            PlayTableSound("Audios/bet");
            if (TutorialPanel::Instance) TutorialPanel::Instance->SetButtonEnable(true);
        });
    // The covered squares start blinking without waiting for the chip to land.
    showList = CalcClickArea(target);
}

void TutorialScene::Blink() {
    // On 0.5 s, off 0.5 s, on game time.
    const float dt = engine::Time::deltaTime;
    // The sign of showareaTime is the phase: positive counts down while lit, negative counts up
    // while dark. With dt = 0.25 it goes 0.5, 0.25, 0, is cleared and set to -0.5, then -0.25, 0
    // and back to 0.5. hideareacheck makes ShowArea run once per lit phase, so a changed showList
    // waits for the next one.
    if (showareaTime > 0) {
        if (hideareacheck) {
            hideareacheck = false;
            showareacheck = true;
            ShowArea(showList);
        }
        showareaTime -= dt;
        if (showareaTime <= 0) {
            showareaTime = -0.5f;
            showareacheck = false;
            ClearMaskAll();
        }
    } else {
        showareaTime += dt;
        if (showareaTime >= 0) {
            showareaTime = 0.5f;
            hideareacheck = true;
        }
    }
}

// ---- Helpers ----

engine::Node* TutorialScene::trayChip(const std::string& name) const {
    auto it = ChipBtns.find(name);
    return it != ChipBtns.end() && it->second ? it->second->node() : nullptr;
}

void TutorialScene::TintTrayChip(const std::string& name, bool white) {
    // Collider names without a tray button are skipped, which lets SetColliderStatus pass every
    // key.
    engine::Node* chip = trayChip(name);
    if (chip == nullptr) return;
    const engine::Color c = white ? kWhite : kGrey;
    chip->GetComponent<engine::Image>()->color = c;
    if (engine::Node* label = chip->FindChild("Text")) {
        if (auto* t = label->GetComponent<engine::Text>()) t->color = c;
    }
}

void TutorialScene::Pulse(engine::Node* target, float scale, float duration, int loops) {
    // The swing starts from the node's current scale, so callers reset it to 1 first where an
    // earlier tween may have changed it.
    engine::Scale(target, scale, duration).SetLoops(loops, engine::LoopType::Yoyo).SetRealTime();
}

}  // namespace game
