#include "game/table/BasePlayerScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/LevelUpRule.h"
#include "game/rewards/LevelUpShow.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Wheel.h"
#include "game/shell/Config.h"
#include "game/shell/ExtensionHelper.h"
#include "game/shell/FairSeeds.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/PlayMode.h"
#include "game/shell/XmlConfigManager.h"
#include "game/table/BetInfo.h"
#include "game/table/ButtonLook.h"
#include "game/table/ResultBanner.h"
#include "game/table/SpinStatistics.h"
#include "game/table/TableRound.h"
#include "game/table/TableSceneError.h"
#include "game/table/TableWideShift.h"
#include "game/table/TrayLabel.h"
#include "game/ui/AlertPanel.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioSource.h"
#include "game/ui/BackKeyManager.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/ICoinEffect.h"
#include "game/ui/IGroupFinishPanel.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/NeighbourCalls.h"

namespace game {
namespace {

// Shared by the tray, the drag chips and the room's chip values. Start and Init check all three
// against it before they are read by index.
constexpr int kTrayChips = 5;

// Never returns null: a missing parent or node throws, with the path in the message, so callers
// use the result without a check.
engine::Node* Require(engine::Node* parent, std::string_view path, std::string_view what) {
    engine::Node* n = parent ? parent->Find(path) : nullptr;
    if (n == nullptr)
        throw TableSceneError("table scene: no " + std::string(what) + " '" + std::string(path) +
                              "'" + (parent ? " under '" + parent->Path() + "'" : ""));
    return n;
}

// For parts that may be absent: a missing node or a node without a Button gives null where Require
// would throw.
engine::Button* ButtonAt(engine::Node* parent, std::string_view path) {
    engine::Node* n = parent ? parent->Find(path) : nullptr;
    return n ? n->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

P38_REGISTER_COMPONENT(BasePlayerScene);

void BasePlayerScene::Fields(engine::FieldTable& f) {
    f.Add("Ball", &BasePlayerScene::Ball);
    f.Add("Front", &BasePlayerScene::Front);
    f.Add("MoveLayer_PlaceHolder", &BasePlayerScene::MoveLayer_PlaceHolder);
    f.Add("ChipInfo", &BasePlayerScene::ChipInfo);
    f.Add("LevelInfo", &BasePlayerScene::LevelInfo);
    f.Add("GiftBoxController", &BasePlayerScene::GiftBoxController);
    f.Add("VideoAdController", &BasePlayerScene::VideoAdController);
    f.Add("FavoBoxController", &BasePlayerScene::FavoBoxController);
    f.Method("OnBaseClick", &BasePlayerScene::OnBaseClick);
    f.Method("OnBetClick", &BasePlayerScene::OnBetClick);
}

// ---- Lifecycle ----

void BasePlayerScene::Awake() {
    // OnDestroy takes this back, but only if no other table has replaced it.
    Instance = this;
}

void BasePlayerScene::Start() {
    tableAudio = node()->AddComponent<AudioSource>();
    Bets.UserTotalBetMoney = 0;
    UIParent = engine::World::Find("Canvas");
    if (UIParent == nullptr) throw TableSceneError("table scene: no root 'Canvas'");
    TableParent = Require(UIParent, "TableParent", "table");
    if (BackKeyManager::Instance != nullptr)
        BackKeyManager::Instance->Register("PlayScene", 1, [this] { BackKeyPressed(); });
    playModeId = Tombstone::Instance().PlayModeId;
    Round.wheel = &Wheel::Of(WheelToPlay());
    // The dialogs over the table (history, pay table) read the wheel from the ledger.
    Tombstone::Instance().TableWheel = Round.wheel->Kind();
    Tombstone::Instance().OpenSingleZeroTable();
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    if (!config || playModeId < 0 || static_cast<size_t>(playModeId) >= config->PlayModeList.size())
        throw TableSceneError("table: no configured room " + std::to_string(playModeId));
    const PlayMode& room = config->PlayModeList[static_cast<size_t>(playModeId)];
    if (room.BetList().size() < static_cast<size_t>(kTrayChips))
        throw TableSceneError("table: room " + std::to_string(playModeId) + " has " +
                              std::to_string(room.BetList().size()) +
                              " chip values, five are needed");
    xmlPlayMode = &room;
    config_ = config;
    Bets.room = &room;
    Bets.UserActions.clear();
    Round.ui = UIParent;
    Round.tableNode = TableParent;
    Round.ball = Ball;
    Round.front = Front;
    Round.audio = tableAudio;
    Round.payouts = &config->BetRewardList;
    Round.NoteBallHome();
    // The commitment the Fairness page shows here is the one this table's first round uses.
    if (GameDataManager::GameData)
        FairSeeds::ReadyFor(*GameDataManager::GameData, Round.wheel->PocketCount());
    Init();
    if (UserTotalBetMoneyText) UserTotalBetMoneyText->text = "0";
    SetChipTotalBet(0);
}

void BasePlayerScene::OnDestroy() {
    // Leaving by any way other than the back button (a scene load, shutdown) still books the
    // round in flight.
    Round.leaving = true;
    if (Round.SettleNow()) TableRound::SaveBooked();
    if (BackKeyManager::Instance != nullptr) BackKeyManager::Instance->UnRegister("PlayScene");
    if (Instance == this) Instance = nullptr;
}

void BasePlayerScene::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (!Round.startRoll && !TableRound::HasPendingCollect()) return;
    // The record's own pause save may already have run this frame; save what we booked.
    if (Round.SettleNow()) TableRound::SaveBooked();
}

void BasePlayerScene::OnApplicationQuit() {
    if (!Round.startRoll && !TableRound::HasPendingCollect()) return;
    Round.leaving = true;
    if (Round.SettleNow()) TableRound::SaveBooked();
}

void BasePlayerScene::Update() {
    FollowScreenShape();
    PointerStep();
    FrameTail();
    if (levelUpWaiting_ && !Round.ResultOnShow()) {
        levelUpWaiting_ = false;
        LevelUpEffect();
    }
    RefreshButtons();
}

void BasePlayerScene::FollowScreenShape() {
    ratio = std::max(Config::WidthRatio(), Config::HeighRatio());
    if (TableParent != nullptr) {
        if (auto* wide = TableParent->GetComponent<TableWideShift>()) wide->Follow();
    }
    const float dx = WideShift(kTableWideShiftAmount) - dragShift_;
    const bool resized =
        screenSeen_ != engine::Vector3(static_cast<float>(engine::Screen::width),
                                       static_cast<float>(engine::Screen::height), 0);
    if (dx == 0 && !resized) return;
    screenSeen_ = {static_cast<float>(engine::Screen::width),
                   static_cast<float>(engine::Screen::height), 0};
    dragShift_ += dx;
    // Each drag chip's home, noted as a place from its anchors so it follows the layout; the
    // one under the finger stays there.
    for (auto& [name, chip] : MoveLayerObjects) {
        auto& rt = chip->rect();
        const engine::Vector2 held = rt.anchoredPosition + engine::Vector2{dx, 0};
        engine::Vector2& home = dragHome_[name];
        home.x += dx;
        rt.anchoredPosition = home;
        MoveLayerPos[name] = rt.localPosition();
        if (canmove && chip == CurrentBetObj) rt.anchoredPosition = held;
    }
    // The stacks keep to their spots, which the layout moved in both directions.
    for (BetInfo* info : Bets.BetInfos) {
        auto spot = ColliderLayerObjects.find(info->userAction.Action);
        if (spot != ColliderLayerObjects.end())
            info->node()->rect().SetPosition(spot->second->rect().position());
    }
}

void BasePlayerScene::RefreshButtons() {
    // The total follows the round's chips off the table (TotalShown).
    if (const int64_t total = Round.TotalShown(); total != shownTotal_) ShowTotal(total);
    // Clear and rebet look as the rule answers (a rebet clears the table first, so only its
    // stake counts); rebet also waits for the closing of the round (AfterEndRound).
    EnableButton(ClearBetBtn, !Round.startRoll && !Bets.UserActions.empty());
    EnableButton(ResetBtn, OffersRebet() && !Round.rebetPending() &&
                               Bets.StakeFor(Bets.RebetStake()) == Placement::Allowed);
}

void BasePlayerScene::ShowLimits() {
    // The label is optional, and without a room there are no limits to write.
    if (LimitsText == nullptr || xmlPlayMode == nullptr) return;
    DialogPanel::SetLabel(LimitsText, "Table.Limits",
                          {ExtensionHelper::ToBetString(xmlPlayMode->MinBet) + "\u2013" +
                           ExtensionHelper::ToBetString(xmlPlayMode->MaxBet)});
}

// ---- Opening the table ----

void BasePlayerScene::Init() {
    // 1. The background slides with the table.
    BgObj = UIParent->FindChild("bg");
    if (BgObj != nullptr) {
        BgObj->SetParent(TableParent);
        BgObj->SetAsFirstSibling();
    }
    // 2. Highlight squares.
    MaskLayer = Require(TableParent, "MaskLayer", "highlight layer");
    MaskLayerObjects.clear();
    for (const auto& child : MaskLayer->children()) {
        MaskLayerObjects[child->name()] = child.get();
        child->SetActive(false);
    }
    // 3. Drag chips, shifted on screens wider than 16:9 like the tray they sit over.
    MoveLayer = Require(UIParent, "MoveLayer", "drag-chip layer");
    Round.moveLayer = MoveLayer;
    MoveLayerObjects.clear();
    MoveLayerSprites.clear();
    MoveLayerPos.clear();
    dragHome_.clear();
    if (MoveLayer->childCount() < kTrayChips)
        throw TableSceneError("table scene: 'MoveLayer' holds fewer than five drag chips");
    for (int i = 0; i < kTrayChips; ++i) {
        engine::Node* chip = MoveLayer->GetChild(i);
        MoveLayerObjects[chip->name()] = chip;
        chip->SetActive(false);
        engine::Node* picture = chip->FindChild("chip");
        MoveLayerSprites[chip->name()] = picture ? picture->GetComponent<engine::Image>() : nullptr;
        MoveLayerPos[chip->name()] = chip->rect().localPosition();
        dragHome_[chip->name()] = chip->rect().anchoredPosition;
    }
    dragShift_ = 0;
    screenSeen_ = {};
    FollowScreenShape();
    for (int i = 1; i <= kTrayChips; ++i) {
        if (!MoveLayerObjects.contains(std::to_string(i) + "chip"))
            throw TableSceneError("table scene: no drag chip '" + std::to_string(i) +
                                  "chip' in 'MoveLayer'");
    }
    // 4. The spots, by bet key.
    ColliderLayer = Require(TableParent, "ColliderLayer", "spot layer");
    ColliderLayerObjects.clear();
    for (const auto& group : ColliderLayer->children()) {
        for (const auto& spot : group->children())
            ColliderLayerObjects[spot->name()] = spot.get();
    }
    // 5. Buttons.
    ResetBtn = ButtonAt(TableParent, "rebetBtn");
    SpinBtn = ButtonAt(TableParent, "spinBtn");
    ClearBetBtn = ButtonAt(TableParent, "clearbetBtn");
    BackBtn = UIParent->Find("InfoParent/backBtn");
    PaytableBtn = UIParent->Find("InfoParent/payTableBtn");
    EnableButton(ResetBtn, false);
    EnableButton(ClearBetBtn, false);
    EnableButton(SpinBtn, false);
    // 6. The tray.
    engine::Node* chipBg = Require(TableParent, "chipBg", "chip tray");
    if (chipBg->childCount() < kTrayChips)
        throw TableSceneError("table scene: 'chipBg' holds fewer than five tray chips");
    ChipBtns.clear();
    Collider2d.clear();
    trayChips.clear();
    trayHome_.clear();
    chipBgMask = TableParent->FindChild("chipBgMask");
    const auto& bets = xmlPlayMode->BetList();
    for (int i = 0; i < kTrayChips; ++i) {
        engine::Node* chip = chipBg->GetChild(i);
        trayChips.push_back(chip);
        trayHome_.push_back(chip->rect().localPosition());
        ChipBtns[chip->name()] = chip->GetComponent<engine::Image>();
        Collider2d[chip->name()] = chip->GetComponent<engine::BoxCollider>();
        if (engine::Node* label = chip->FindChild("Text")) {
            if (auto* t = label->GetComponent<engine::Text>())
                t->text = TrayLabel(bets[static_cast<size_t>(i)]);
        }
        if (i == 0) {
            BetSelectImage = chip->FindChild("selectBg");
            if (BetSelectImage) BetSelectImage->SetActive(false);
        }
    }
    // 7. The tray hops in.
    ChipBetEffect(true);
    // 8. History strip slots.
    HistoryTextList.clear();
    historySlotCount = 0;
    if (engine::Node* strip = TableParent->FindChild("HistoryLayer")) {
        for (const auto& slot : strip->children()) {
            if (slot->name().find("History") == std::string::npos) continue;
            engine::Text* text = nullptr;
            if (slot->childCount() > 0) text = slot->GetChild(0)->GetComponent<engine::Text>();
            HistoryTextList[slot->name()] = text;
        }
        while (HistoryTextList.contains("History" + std::to_string(historySlotCount)))
            ++historySlotCount;
    }
    // 9.
    Bets.BetInfos.clear();
    // 10. Result sign and winning-number label of the wheel.
    engine::Node* wheelParent = Front ? Front->parent() : nullptr;
    for (engine::Node* root : {wheelParent, TableParent, UIParent}) {
        if (root == nullptr) continue;
        if (Round.spinShowResultBg == nullptr)
            Round.spinShowResultBg = root->Find("roulettebg/showresult");
        if (Round.spinResult == nullptr) Round.spinResult = root->Find("roulettebg/SpinResult");
        if (Round.resultBanner == nullptr)
            if (engine::Node* b = root->Find("roulettebg/ResultBanner"))
                Round.resultBanner = b->GetComponent<ResultBanner>();
    }
    if (Round.spinShowResultBg) {
        if (engine::Node* t = Round.spinShowResultBg->FindChild("Text"))
            Round.spinShowResultText = t->GetComponent<engine::Text>();
        Round.spinShowResultBg->SetActive(false);
    }
    if (Round.spinResult) {
        if (engine::Node* t = Round.spinResult->FindChild("Text"))
            Round.spinResultText = t->GetComponent<engine::Text>();
        Round.spinResultImage = Round.spinResult->GetComponent<engine::Image>();
        // The label and its number first show at four times their size and shrink to their
        // own: rasters at four and two times it and the font are made now, so that the
        // result's first showing draws its shrinking label from them.
        if (engine::Renderer* r = engine::UiPass::renderer) {
            if (Round.spinResultImage) {
                const engine::Rect shown = Round.spinResult->rect().ScreenRect();
                for (int32_t colour : {0, 1, 2})  // green, red, black
                    for (float times : {4.f, 2.f})
                        r->Prepare(TableRound::ResultLabelSprite(colour),
                                   {shown.width * times, shown.height * times});
            }
            if (Round.spinResultText && Round.spinResultText->rect().rect().height > 0) {
                const float scale = Round.spinResultText->rect().ScreenRect().height /
                                    Round.spinResultText->rect().rect().height;
                r->PrepareText(Round.spinResultText->Style(4 * scale), "0123456789");
            }
            // The spin button turns grey in that same frame.
            if (SpinBtn && !SpinBtn->disabledSprite.empty()) {
                const engine::Rect button = SpinBtn->rect().ScreenRect();
                r->Prepare(SpinBtn->disabledSprite, {button.width, button.height});
            }
            // A round may end in a level-up: its dialog opens ready.
            PrepareLevelUpShow();
            // The sounds of a round are decoded over the next frames, before the first spin.
            if (GameDataManager::GameData && GameDataManager::GameData->IsSoundOpen)
                StartRoutine(AudioSource::LoadAhead(
                    {"Audios/ballrolling", "Audios/ballfall", "Audios/bet", "Audios/win",
                     "Audios/f/bigwin", "Audios/f/hugewin", "Audios/f/megawin",
                     "Audios/f/straightup", "Audios/roulette_levelup"}));
        }
        Round.spinResult->SetActive(false);
    }
    // 11. The not-enough tip sits in the tray; the total text.
    NotEnoughTips = TableParent->FindChild("notEnoughTips");
    if (NotEnoughTips) {
        NotEnoughTips->SetParent(chipBg);
        NotEnoughTips->SetActive(false);
    }
    if (engine::Node* t = TableParent->Find("betInfo/betText"))
        UserTotalBetMoneyText = t->GetComponent<engine::Text>();
    if (engine::Node* t = TableParent->Find("limits/plate/Text"))
        LimitsText = t->GetComponent<engine::Text>();
    ShowLimits();
    // 12. Experience gained elsewhere (or in a round settled at once) levels up now.
    LevelUpEffect();
    // 13.
    RefreshHistoryList();
}

// ---- The tray ----

void BasePlayerScene::ChipBetEffect(bool playSound) {
    if (playSound) PlayTableSound("Audios/betdownplease_f");
    for (size_t i = 0; i < trayChips.size(); ++i) {
        engine::Node* chip = trayChips[i];
        // A hop still running would keep moving the chip, so it is stopped and the chip put back
        // at its home before the new hop starts.
        engine::KillTweens(chip);
        const engine::Vector3 home = trayHome_[i];
        chip->rect().SetLocalPosition(home);
        // Up 30 units and back in half a second, each chip 0.2 s after the one before. The first
        // starts at 0.2 s, and the fifth at 1.0 s, landing at 1.5 s.
        engine::Tween hop = engine::PathMove(chip, {home, home + engine::Vector3(0, 30, 0), home},
                                             0.5f, engine::PathType::Linear, /*local=*/true)
                                .SetRealTime()
                                .SetDelay(0.2f * static_cast<float>(i + 1));
        if (i + 1 == trayChips.size()) {
            // Tied to the last chip, so the ring appears once the whole tray has landed.
            hop.OnComplete([this] {
                if (BetSelectImage) BetSelectImage->SetActive(true);
            });
        }
    }
}

void BasePlayerScene::SetColliderStatus(bool visible) {
    // The cover is the opposite of the colliders: true opens the tray and hides the cover, false
    // blocks picking and shows it.
    if (chipBgMask) chipBgMask->SetActive(!visible);
    for (auto& [name, collider] : Collider2d) {
        if (collider) collider->SetEnabled(visible);
    }
}

void BasePlayerScene::InitChipsBg() {
    for (auto& [name, image] : ChipBtns) {
        // Takes off any tint left on the tray chips; opaque white shows the picture in its own
        // colours.
        if (image) image->color = engine::Color{255, 255, 255, 255};
    }
}

void BasePlayerScene::InitBetStatus() {
    ChipBetEffect(true);
    // Autoplay keeps the tray covered until it hands the table back.
    SetColliderStatus(!bettingLocked);
}

void BasePlayerScene::DisableBtn() {
    SetNeighbourEnabled(VideoAdController, false);
    SetChipButtonEnable(false);
    SetNeighbourEnabled(LevelInfo, false);
    SetNeighbourEnabled(GiftBoxController, false);
    // EnableBtn has no counterpart for this line: rebet comes back through RefreshButtons, when
    // the placement rule allows it.
    EnableButton(ResetBtn, false);
    SetNeighbourEnabled(FavoBoxController, false);
}

void BasePlayerScene::EnableBtn() {
    SetNeighbourEnabled(VideoAdController, true);
    SetChipButtonEnable(true);
    SetNeighbourEnabled(LevelInfo, true);
    SetNeighbourEnabled(GiftBoxController, true);
    SetNeighbourEnabled(FavoBoxController, true);
}

// ---- Buttons ----

void BasePlayerScene::BackKeyPressed() {
    OnBaseClick(0);
}

void BasePlayerScene::OnBaseClick(int index) {
    if (Round.startRoll && index != 0) return;
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    switch (index) {
        case 0:
            // A round in flight is booked before the table goes.
            Round.SettleNow();
            engine::SceneManager::LoadAsync("MenuScene");
            break;
        case 2:
            engine::Resources::LoadLayout("Prefabs/UI/LevelTipPanel", UIParent);
            break;
        case 3:
            engine::Resources::LoadLayout("Prefabs/UI/PayTablePanel", UIParent);
            break;
        case 5:
            checkgift = true;
            break;
        case 6:
            ShowAlert(0);
            break;
        case 7:
            Round.Spin();
            break;
        case 8:
            Bets.ClearBets();
            Bets.ReBet();
            break;
        case 9:
            Bets.ClearBets();
            break;
        case 10:
        case 11: {
            const float dx = index == 10 ? 500.f : -500.f;
            for (size_t i = 0; i < trayChips.size(); ++i) {
                engine::Node* chip = trayChips[i];
                if (index == 10) chip->SetActive(true);
                const bool hideAtEnd = index == 10 ? i > 4 : i <= 4;
                engine::LocalMoveX(chip, chip->rect().localPosition().x + dx, 0.4f)
                    .OnComplete([chip, hideAtEnd] {
                        if (hideAtEnd) chip->SetActive(false);
                    });
            }
            break;
        }
        case 12:
            engine::Resources::LoadLayout("Prefabs/UI/HistoryPanel", UIParent);
            break;
        default:
            break;
    }
}

void BasePlayerScene::ShowAlert(int type) {
    engine::Node* panel = engine::Resources::LoadLayout("Prefabs/UI/AlertPanel", UIParent);
    if (panel == nullptr) return;  // logged by the loader
    if (auto* alert = FindNeighbour<AlertPanel>(panel, "AlertPanel::Init")) alert->Init(type);
}

// ---- Neighbour controls and the balance display ----

int64_t BasePlayerScene::fakePlayerChip() const {
    // Without a loaded record the balance counts as 0, so the result can be negative. With 1,000
    // chips and 150 on the table it is 850.
    const int64_t balance = GameDataManager::GameData ? GameDataManager::GameData->PlayerChip : 0;
    return balance - chipTotalBet_;
}

void BasePlayerScene::SetChipTotalBet(int64_t bet) {
    // Changes to the total go through here; setting the member alone would leave the balance
    // display showing the old figure.
    chipTotalBet_ = bet;
    // The balance display (optional in a bare table) shows the balance less the bet.
    if (auto* display = FindNeighbour<game::ChipInfo>(ChipInfo, "ChipInfo::SetFakeChip"))
        display->SetFakeChip(bet);
}

void BasePlayerScene::SetChipButtonEnable(bool enable) {
    SetNeighbourEnabled(ChipInfo, enable);
}

engine::Vector3 BasePlayerScene::ChipInfoWorldPos() const {
    if (ChipInfo) return ChipInfo->rect().position();
    // Without a balance display the flying chips still need a target, so they get x 0 at a height
    // equal to the screen's.
    return engine::Vector3(0, static_cast<float>(engine::Screen::height), 0);
}

void BasePlayerScene::EnableButton(engine::Button* b, bool on) {
    SetButtonLook(b, on);
}

void BasePlayerScene::PlayTableSound(const std::string& path) {
    // Only a loaded record with sound switched off silences the table; with no record the sound
    // still plays.
    if (GameDataManager::GameData && !GameDataManager::GameData->IsSoundOpen) return;
    if (tableAudio) tableAudio->PlayOneShot(AudioClip{path});
}

// ---- The pointer, taps on spots, highlights ----

std::vector<std::string> BasePlayerScene::CalcClickArea(const std::string& clickName) {
    lastUserChooseList = game::CalcClickArea(clickName);
    return lastUserChooseList;
}

// ---- C. The pointer loop ----

void BasePlayerScene::PointerStep() {
    if (engine::Input::GetMouseButton(0)) {
        if (Round.startRoll || bettingLocked) return;
        // The chip is picked where the finger went down, even when it moved on before this
        // frame; the drag then follows it from there.
        const engine::Vector3 pointer = engine::Input::GetMouseButtonDown(0)
                                            ? engine::Input::pressPosition()
                                            : engine::Input::mousePosition();
        if (!canmove && !notEnough && engine::Time::timeScale > 0) {
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(pointer.xy(), &hit) &&
                MoveLayerObjects.contains(hit.node->name())) {
                const std::string name = hit.node->name();
                currentBetIndex = std::stoi(name.substr(0, name.find("chip"))) - 1;
                CurrentBetMoney = xmlPlayMode->BetList()[static_cast<size_t>(currentBetIndex)];
                engine::Node* trayChip = hit.node;
                if (BetSelectImage) {
                    BetSelectImage->SetParent(trayChip, false);
                    BetSelectImage->rect().SetLocalPosition({0, 0, 0});
                }
                // The limit is told at the release, wherever the chip is dropped.
                if (Bets.PlacementFor(CurrentBetMoney) == Placement::NotEnoughChips) {
                    notEnough = true;
                    if (NotEnoughTips) {
                        engine::Vector3 p = NotEnoughTips->rect().localPosition();
                        p.x = trayChip->rect().localPosition().x;
                        NotEnoughTips->rect().SetLocalPosition(p);
                        NotEnoughTips->SetActive(true);
                        NotEnoughTips->SetAsLastSibling();
                    }
                    if (auto* img = ChipBtns[name]) img->color = engine::Color{128, 128, 128, 255};
                } else {
                    CurrentBetObj = MoveLayerObjects[name];
                    canmove = true;
                    CurrentBetObj->SetAsLastSibling();
                }
                MoveBetInfo = nullptr;
            }
            if (!canmove) return;
        }
        if (!canmove || CurrentBetObj == nullptr) return;
        if (!move) {
            move = true;
            moveBegin = pointer;
            // A chip from the tray starts under the finger (the tray chip may be raised above
            // its drag chip), so it lands where the finger lifts.
            if (MoveBetInfo == nullptr) CurrentBetObj->rect().SetPosition(pointer);
            CurrentBetObj->SetActive(true);
        } else {
            DragTo(pointer);
        }
        inputCheck = true;
        AimAtSpot();
        return;
    }
    if (inputCheck) {
        inputCheck = false;
        // The finger's last moves can arrive in the frame it lifts (a quick flick, a slow
        // browser frame): the chip goes where the finger left the screen first.
        if (move && CurrentBetObj != nullptr) {
            DragTo(engine::Input::mousePosition());
            AimAtSpot();
        }
        FinishDrag();
    }
    canmove = false;
    move = false;
    if (notEnough) {
        if (NotEnoughTips) NotEnoughTips->SetActive(false);
        InitChipsBg();
        notEnough = false;
    }
}

void BasePlayerScene::DragTo(const engine::Vector3& pointer) {
    engine::Vector3 p = CurrentBetObj->rect().localPosition();
    p += (pointer - moveBegin) * ratio;
    CurrentBetObj->rect().SetLocalPosition(p);
    moveBegin = pointer;
}

void BasePlayerScene::AimAtSpot() {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(CurrentBetObj->rect().position(), &hit)) {
        if (hit.node->name() != currentClickName) {
            currentClickName = hit.node->name();
            ShowArea(CalcClickArea(currentClickName));
        }
    } else {
        currentClickName.clear();
        ClearMaskAll();
        lastUserChooseList.clear();
    }
}

void BasePlayerScene::FinishDrag() {
    const bool onSpot =
        !currentClickName.empty() && currentClickName.find("chip") == std::string::npos;
    if (MoveBetInfo == nullptr) {
        const Placement answer = Bets.PlacementFor(CurrentBetMoney);
        if (answer == Placement::OverLimit) {
            // Wherever the chip was dropped.
            OnBaseClick(6);
        } else if (onSpot && Allow(answer)) {
            PlayTableSound("Audios/bet");
            BetSth(currentClickName, CurrentBetMoney, lastUserChooseList);
        }
    } else {
        if (!onSpot)
            Bets.RemoveStack(MoveBetInfo);
        else if (Bets.MovePlacement(*MoveBetInfo) == Placement::Allowed)
            BetSthByMoveBetInfo(currentClickName, lastUserChooseList);
        else
            MoveBetInfo->node()->SetActive(true);  // back on its own spot
        MoveBetInfo = nullptr;
    }
    if (CurrentBetObj) {
        CurrentBetObj->SetActive(false);
        CurrentBetObj->rect().SetLocalPosition(MoveLayerPos[CurrentBetObj->name()]);
    }
    ClearMaskAll();
    currentClickName.clear();
}

// ---- D. Tapping a spot ----

void BasePlayerScene::OnBetClick() {
    engine::Node* selected = engine::EventSystem::currentSelectedGameObject();
    TapBet(selected ? selected->name() : std::string());
}

bool BasePlayerScene::TapBet(const std::string& key) {
    const int32_t chip = SelectedChip();
    if (!Bets.CheckPlacement(chip) || key.empty()) return false;
    ShowArea(CalcClickArea(key));
    StartRoutine(StopShowArea());
    PlayTableSound("Audios/bet");
    BetSth(key, chip, lastUserChooseList);
    return true;
}

// ---- The chip picked and the notices ----

bool BasePlayerScene::Allow(Placement answer) {
    switch (answer) {
        case Placement::Allowed:
            return true;
        case Placement::NotEnoughChips:
            ShowAlert(1);
            break;
        case Placement::OverLimit:
            OnBaseClick(6);
            break;
        case Placement::WheelTurning:
        case Placement::NothingToPlace:
            break;
    }
    return false;
}

int32_t BasePlayerScene::SelectedChip() const {
    return xmlPlayMode->BetList()[static_cast<size_t>(currentBetIndex)];
}

// ---- E. Placing a chip ----

void BasePlayerScene::BetSth(const std::string& clickname, int32_t bet,
                             const std::vector<std::string>& betNums) {
    Bets.Place(clickname, bet, betNums);
}

// ---- F. Moving and removing stacks ----

void BasePlayerScene::MoveObj(BetInfo* moveInfo) {
    if (Round.startRoll || canmove || engine::Time::timeScale == 0 || moveInfo == nullptr) return;
    auto drag = MoveLayerObjects.find(moveInfo->lastMoveName);
    if (drag == MoveLayerObjects.end())
        throw TableSceneError("table scene: no drag chip '" + moveInfo->lastMoveName + "'");
    CurrentBetObj = drag->second;
    CurrentBetObj->SetAsLastSibling();
    canmove = true;
    CurrentBetObj->rect().SetLocalPosition(moveInfo->node()->rect().localPosition() +
                                           engine::Vector3(0, 100, 0));
    MoveBetInfo = moveInfo;
    moveInfo->node()->SetActive(false);
}

void BasePlayerScene::BetSthByMoveBetInfo(const std::string& clickname,
                                          const std::vector<std::string>& betNums) {
    Bets.MoveStack(MoveBetInfo, clickname, betNums);
}

// ---- H. Highlights ----

void BasePlayerScene::ShowArea(const std::vector<std::string>& _chooseList) {
    ClearMaskAll();
    for (const std::string& name : _chooseList) {
        auto it = MaskLayerObjects.find(name);
        if (it == MaskLayerObjects.end()) {
            engine::Debugger::LogError("###:Error Show Area " + name);
            continue;
        }
        it->second->SetActive(true);
    }
}

void BasePlayerScene::ClearMaskAll() {
    for (auto& [name, square] : MaskLayerObjects)
        square->SetActive(false);
}

engine::Routine BasePlayerScene::StopShowArea() {
    co_await engine::WaitSeconds(0.5);
    ClearMaskAll();
}

// ---- The round's replaceable steps ----

void BasePlayerScene::SpinStop() {
    Round.ShowResult();
}

void BasePlayerScene::AddCoin(int64_t coin, float delay) {
    Round.Credit(coin, delay);
}

void BasePlayerScene::AddExp(int32_t exp) {
    Round.CreditExp(exp);
    if (Round.settlingAtOnce()) return;  // levelled up when the next table opens
    // The level-up waits until the round's result has been shown (its dialog flew in over
    // "WIN +25,600"); a table left before then levels up when the next one opens.
    levelUpWaiting_ = true;
    if (auto* bar = FindNeighbour<game::LevelInfo>(LevelInfo, "LevelInfo::AddExpEffect"))
        bar->AddExpEffect();
}

void BasePlayerScene::EndRound(float delay) {
    StartRoutine(AfterEndRound(delay));
}

engine::Routine BasePlayerScene::AfterEndRound(float delay) {
    co_await engine::WaitSeconds(delay);
    // The rebet button follows the placement rule from now on (RefreshButtons).
    Round.RebetDecided();
    RefreshButtons();
}

// ---- G. The level-up rule ----

void BasePlayerScene::LevelUpEffect() {
    LevelUpRule::Run([this](int32_t reward, std::function<void()> next) {
        ShowLevelUp(reward, std::move(next));
    });
}

void BasePlayerScene::ShowLevelUp(int32_t reward, std::function<void()> next) {
    ShowLevelUpPass(reward, LevelInfo, std::move(next));
}

// ---- H. The frame tail ----

void BasePlayerScene::FrameTail() {
    if (checkgift) CheckGiftbox();
    Round.FrameStep();
    Tombstone& ledger = Tombstone::Instance();
    if (ledger.CheckFavoGroupFinish) {
        ledger.CheckFavoGroupFinish = false;
        const int32_t group = ledger.FavoGroupFinishIndex;
        if (group != -1 && GameDataManager::GameData) {
            auto& flags = GameDataManager::GameData->GroupFinishList;
            if (group >= 0 && static_cast<size_t>(group) < flags.size())
                flags[static_cast<size_t>(group)] = true;
            engine::Node* panel =
                engine::Resources::LoadLayout("Prefabs/UI/FavoGroupFinishPanel", UIParent);
            if (auto* shown = FindNeighbour<IGroupFinishPanel>(panel, "IGroupFinishPanel::Init"))
                shown->Init(group);
            ledger.FavoGroupFinishIndex = -1;
        }
    }
}

void BasePlayerScene::CheckGiftbox() {
    GameData* record = GameDataManager::GameData.get();
    if (record == nullptr || record->PlayerRunGift <= 0) return;
    Tombstone::Instance().AddTempResource("Giftbox", record->PlayerRunGift, Tombstone::kChips);
    record->PlayerRunGift = 0;
    if (auto* box = FindNeighbour<ICoinEffect>(GiftBoxController, "AddCoinEffect"))
        box->AddCoinEffect();
    checkgift = false;
    StartRoutine(Round.AddCoinEffect("Giftbox", 1));
}

// ---- The history strip ----

WheelKind BasePlayerScene::WheelToPlay() const {
    return Tombstone::Instance().TableWheel;
}

void BasePlayerScene::RefreshHistoryList() {
    if (historySlotCount == 0) return;
    auto& list = Tombstone::Instance().RecentOf(TableWheel().Kind())[playModeId];
    // A new room's strip starts with random numbers, kept as the room's history.
    FillHistory(list, static_cast<size_t>(historySlotCount),
                [this] { return TableWheel().DrawPocket(engine::GetRandom()); });
    for (int32_t i = 0; i < historySlotCount; ++i) {
        engine::Text* text = HistoryTextList["History" + std::to_string(i)];
        if (text == nullptr) continue;
        const int32_t x = list[static_cast<size_t>(i)];
        const StripStyle style = StripStyleOf(x);
        text->text = NumText(x);
        text->color = style.TextColor;
        text->node()->rect().anchoredPosition = {style.OffsetX, 0};
    }
}

// ---- What the parts ask of the table ----

engine::Node* BasePlayerScene::DragChip(const std::string& name) const {
    auto it = MoveLayerObjects.find(name);
    return it != MoveLayerObjects.end() ? it->second : nullptr;
}

std::string BasePlayerScene::ChipPicture(const std::string& name) const {
    auto it = MoveLayerSprites.find(name);
    return it != MoveLayerSprites.end() && it->second ? it->second->sprite : std::string();
}

engine::Node* BasePlayerScene::Spot(const std::string& key) const {
    auto it = ColliderLayerObjects.find(key);
    return it != ColliderLayerObjects.end() ? it->second : nullptr;
}

void BasePlayerScene::ShowTotal(int64_t total) {
    shownTotal_ = total;
    if (UserTotalBetMoneyText) UserTotalBetMoneyText->text = TotalBetText(total);
}

void BasePlayerScene::EnableSpin(bool on) {
    EnableButton(SpinBtn, on);
}

}  // namespace game
