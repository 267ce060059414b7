// Betting: the pointer loop (picking tray chips, dragging chips and stacks), taps on spots,
// placing, moving and removing stacks, clear and rebet, and the highlight squares.
#include <algorithm>
#include <string>

#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/BetLayout.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/PlayMode.h"
#include "game/table/BasePlayerScene.h"
#include "game/table/BetInfo.h"
#include "game/table/BetInfoDrag.h"
#include "game/table/TableSceneError.h"
#include "game/table/TrayLabel.h"

namespace game {

// Turns pointer input into chips and stacks on the table and keeps the bet records in step with
// what is shown. PointerStep drives a drag: it picks a tray chip, or carries a stack handed over
// by MoveObj, aims it with a raycast, and lets FinishDrag place, move or remove it on release.
// Taps go through OnBetClick and end in the same BetSth. UserActions, BetInfos and
// UserTotalBetMoney describe the same bets and have to change together. CalcClickArea stores its
// result in lastUserChooseList, which the placing calls read afterwards, so aiming must come
// before placing.
std::vector<std::string> BasePlayerScene::CalcClickArea(const std::string& clickName) {
    lastUserChooseList = game::CalcClickArea(clickName);
    return lastUserChooseList;
}

// ---- C. The pointer loop ----

void BasePlayerScene::PointerStep() {
    // A held button picks and drags, a released one finishes. canmove means something has been
    // picked, move that its drag has begun, and inputCheck that a release still has a drag to
    // finish.
    if (engine::Input::GetMouseButton(0)) {
        // Returns without touching the drag flags, so a drag already under way is still finished
        // when the button is released.
        if (startRoll || bettingLocked) return;
        const engine::Vector3 pointer = engine::Input::mousePosition();
        // The pick is tried on every held step until it succeeds, so a finger that slides onto a
        // tray chip picks it too. After a success canmove, or notEnough, stops further picks until
        // release.
        if (!canmove && !notEnough && engine::Time::timeScale > 0) {
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(pointer.xy(), &hit) &&
                MoveLayerObjects.contains(hit.node->name())) {
                const std::string name = hit.node->name();
                // Chip names count from one and the bet list from zero: "3chip" gives "3" and so
                // index 2. A tray name must therefore start with its number.
                currentBetIndex = std::stoi(name.substr(0, name.find("chip"))) - 1;
                CurrentBetMoney = xmlPlayMode->BetList()[static_cast<size_t>(currentBetIndex)];
                engine::Node* trayChip = hit.node;
                if (BetSelectImage) {
                    BetSelectImage->SetParent(trayChip, false);
                    BetSelectImage->rect().SetLocalPosition({0, 0, 0});
                }
                // The limit is told at the release, wherever the chip is dropped.
                if (PlacementFor(CurrentBetMoney) == Placement::NotEnoughChips) {
                    // canmove stays false here, so nothing is dragged and inputCheck is never set;
                    // the release just hides the tip. The flag also keeps the tip and the grey
                    // tint from being applied again while the button is held.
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
                // A tray chip is a new bet, so FinishDrag must not take it for a stack being
                // moved.
                MoveBetInfo = nullptr;
            }
            if (!canmove) return;
        }
        if (!canmove || CurrentBetObj == nullptr) return;
        // The first held step records where the pointer is and shows the chip. DragTo works with
        // differences and needs that starting point, or the chip would jump.
        if (!move) {
            move = true;
            moveBegin = pointer;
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
    // Runs on every step with the button up, so MoveObj has to set canmove while the button is
    // held for the stack to be carried.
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
    // Adds the pointer's movement since the last step, scaled by ratio into the chip's local
    // units: with a ratio of 1.5, 10 across the screen moves the chip 15. moveBegin then advances,
    // so no movement is counted twice.
    p += (pointer - moveBegin) * ratio;
    CurrentBetObj->rect().SetLocalPosition(p);
    moveBegin = pointer;
}

void BasePlayerScene::AimAtSpot() {
    engine::RaycastHit hit;
    // The ray starts from the dragged chip, not from the pointer; the two differ for a moved
    // stack, which MoveObj lifts above its spot.
    if (engine::Physics::Raycast(CurrentBetObj->rect().position(), &hit)) {
        // The area is worked out again just when the target changes. Off every target the name and
        // the list are both emptied, so a drop there cannot use the previous spot.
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
    // A chip released over the tray hits a name such as "2chip", which is no spot. A plain tap on
    // a tray chip therefore selects it without betting.
    const bool onSpot =
        !currentClickName.empty() && currentClickName.find("chip") == std::string::npos;
    if (MoveBetInfo == nullptr) {
        const Placement answer = PlacementFor(CurrentBetMoney);
        if (answer == Placement::OverLimit) {
            // Wherever the chip was dropped.
            OnBaseClick(6);
        } else if (onSpot && Allow(answer)) {
            PlayTableSound("Audios/bet");
            BetSth(currentClickName, CurrentBetMoney, lastUserChooseList);
        }
    } else {
        // Dropping a stack away from the spots takes it off the table.
        if (!onSpot)
            RemoveStack(MoveBetInfo);
        else if (MovePlacement(*MoveBetInfo) == Placement::Allowed)
            BetSthByMoveBetInfo(currentClickName, lastUserChooseList);
        else
            MoveBetInfo->node()->SetActive(true);  // back on its own spot
        MoveBetInfo = nullptr;
    }
    if (CurrentBetObj) {
        CurrentBetObj->SetActive(false);
        // DragTo only adds to the current position, so without going home the chip would begin its
        // next drag where this one ended.
        CurrentBetObj->rect().SetLocalPosition(MoveLayerPos[CurrentBetObj->name()]);
    }
    ClearMaskAll();
    currentClickName.clear();
}

// ---- D. Tapping a spot ----

void BasePlayerScene::OnBetClick() {
    const int32_t chip = SelectedChip();
    if (!CheckPlacement(chip)) return;
    engine::Node* selected = engine::EventSystem::currentSelectedGameObject();
    if (selected == nullptr) return;
    const std::string name = selected->name();
    // Fills lastUserChooseList, which BetSth receives below.
    ShowArea(CalcClickArea(name));
    StartRoutine(StopShowArea());
    if (name.empty()) return;
    PlayTableSound("Audios/bet");
    BetSth(name, chip, lastUserChooseList);
}

// ---- The placement rule ----

TableMoney BasePlayerScene::Money() const {
    // One snapshot of the money for the rules to judge. With no player data the balance counts as
    // 0, and with no play mode the limit does.
    TableMoney t;
    t.wheelTurning = startRoll;
    t.balance = GameDataManager::GameData ? GameDataManager::GameData->PlayerChip : 0;
    t.onTable = UserTotalBetMoney;
    t.maxBet = xmlPlayMode ? xmlPlayMode->MaxBet : 0;
    return t;
}

Placement BasePlayerScene::PlacementFor(int64_t amount) const {
    return game::CheckPlacement(Money(), amount);
}

Placement BasePlayerScene::StakeFor(int64_t stake) const {
    return game::CheckStake(Money(), stake);
}

Placement BasePlayerScene::MovePlacement(const BetInfo& moved) const {
    // The stack leaves its spot and lands on another: the table without it, plus it.
    TableMoney t = Money();
    // Without this the stack would count twice. With 50 on the table and 20 of it moving, the
    // check sees 30 plus 20, not 50 plus 20.
    t.onTable -= moved.userAction.Bet;
    return game::CheckPlacement(t, moved.userAction.Bet);
}

int64_t BasePlayerScene::RebetStake() const {
    return hasLastUserActions && !LastUserActions.empty() ? LastUserTotalBetMoney : 0;
}

// Turns an answer into yes or no and tells the player why not. A turning wheel or an empty amount
// is refused silently.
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

bool BasePlayerScene::CheckPlacement(int64_t amount) {
    return Allow(PlacementFor(amount));
}

int32_t BasePlayerScene::SelectedChip() const {
    return xmlPlayMode->BetList()[static_cast<size_t>(currentBetIndex)];
}

// ---- E. Placing a chip ----

void BasePlayerScene::BetSth(const std::string& clickname, int32_t bet,
                             const std::vector<std::string>& betNums) {
    // Finds the drag chip by the chip's place in the bet list: the first entry gives "1chip". The
    // amount must be a single chip from that list, so larger sums have to be split by the caller.
    const auto& bets = xmlPlayMode->BetList();
    const auto at = std::find(bets.begin(), bets.end(), bet);
    const std::string moveName = std::to_string(at - bets.begin() + 1) + "chip";
    auto drag = MoveLayerObjects.find(moveName);
    if (at == bets.end() || drag == MoveLayerObjects.end())
        throw TableSceneError("table: no drag chip for a chip of " + std::to_string(bet));
    auto stack = std::find_if(BetInfos.begin(), BetInfos.end(),
                              [&](BetInfo* b) { return b->userAction.Action == clickname; });
    // The spot is looked up before anything is changed, so a throw here leaves the bets as they
    // were.
    engine::Node* spot = nullptr;
    if (stack == BetInfos.end()) {
        auto s = ColliderLayerObjects.find(clickname);
        if (s == ColliderLayerObjects.end())
            throw TableSceneError("table scene: no spot object for the bet key '" + clickname +
                                  "'");
        spot = s->second;
    }

    // One entry per chip, while the stack adds them up: two chips of 5 on one spot make two
    // entries and one stack of 10.
    UserActions.push_back(UserAction{clickname, bet});
    EnableButton(SpinBtn, true);
    if (stack != BetInfos.end()) {
        BetInfo* info = *stack;
        info->node()->SetAsLastSibling();
        info->userAction.Bet += bet;
        info->ShowNumInfo();
        // A chip without a picture hands ChangeInfo an empty name.
        engine::Image* picture = MoveLayerSprites[moveName];
        info->ChangeInfo(moveName, picture ? picture->sprite : std::string());
    } else {
        // The copy shares the drag chip's parent, so local positions mean the same for both;
        // MoveObj relies on this when it puts a drag chip at a stack's place.
        engine::Node* copy = engine::Instantiate(*drag->second, drag->second->parent());
        copy->SetName("stack_" + clickname);
        auto* info = copy->AddComponent<BetInfo>();
        auto* dragger = copy->AddComponent<BetInfoDrag>();
        dragger->betInfo = info;
        copy->rect().SetPosition(spot->rect().position());
        copy->rect().localScale = {1, 1, 1};
        info->Init(clickname, bet, moveName, betNums);
        copy->SetActive(true);
        BetInfos.push_back(info);
    }
    UserTotalBetMoney += bet;
    if (UserTotalBetMoneyText) UserTotalBetMoneyText->text = TotalBetText(UserTotalBetMoney);
    SetChipTotalBet(UserTotalBetMoney);
    RefreshButtons();
}

// ---- F. Moving and removing stacks ----

void BasePlayerScene::MoveObj(BetInfo* moveInfo) {
    // canmove is checked so that a second stack cannot be taken while something is already being
    // dragged.
    if (startRoll || canmove || engine::Time::timeScale == 0 || moveInfo == nullptr) return;
    auto drag = MoveLayerObjects.find(moveInfo->lastMoveName);
    if (drag == MoveLayerObjects.end())
        throw TableSceneError("table scene: no drag chip '" + moveInfo->lastMoveName + "'");
    CurrentBetObj = drag->second;
    CurrentBetObj->SetAsLastSibling();
    canmove = true;
    // The drag chip appears 100 above the stack: from (40, -20) it starts at (40, 80). The stack
    // itself is hidden but stays in BetInfos, with its stake still in the total, until FinishDrag
    // decides.
    CurrentBetObj->rect().SetLocalPosition(moveInfo->node()->rect().localPosition() +
                                           engine::Vector3(0, 100, 0));
    MoveBetInfo = moveInfo;
    moveInfo->node()->SetActive(false);
}

void BasePlayerScene::BetSthByMoveBetInfo(const std::string& clickname,
                                          const std::vector<std::string>& betNums) {
    BetInfo* moved = MoveBetInfo;
    if (moved == nullptr) return;
    PlayTableSound("Audios/bet");
    const std::string oldKey = moved->userAction.Action;
    // Dropped where it came from: MoveObj hid the stack, so it is shown again and the records stay
    // untouched.
    if (clickname == oldKey) {
        moved->node()->SetActive(true);
        return;
    }
    auto other = std::find_if(BetInfos.begin(), BetInfos.end(), [&](BetInfo* b) {
        return b != moved && b->userAction.Action == clickname;
    });
    engine::Node* spot = nullptr;
    if (other == BetInfos.end()) {
        auto s = ColliderLayerObjects.find(clickname);
        if (s == ColliderLayerObjects.end())
            throw TableSceneError("table scene: no spot object for the bet key '" + clickname +
                                  "'");
        spot = s->second;
    }
    const int32_t stake = moved->userAction.Bet;
    // Entries of the moved stack get the new key and go to the end, in their own order. With A5,
    // B10, A1 and A moved to C, the result is B10, C5, C1. The total does not change, since no
    // chip enters or leaves the table.
    std::vector<UserAction> kept, movedEntries;
    for (const UserAction& a : UserActions) {
        if (a.Action == oldKey)
            movedEntries.push_back(UserAction{clickname, a.Bet});
        else
            kept.push_back(a);
    }
    kept.insert(kept.end(), movedEntries.begin(), movedEntries.end());
    UserActions = std::move(kept);
    EnableButton(SpinBtn, true);
    // The target already holds a stack, so the two merge: 20 moved onto 30 leaves one stack of 50
    // with the moved stack's picture. The moved one leaves BetInfos before it is destroyed, so the
    // list keeps no dead pointer.
    if (other != BetInfos.end()) {
        BetInfo* target = *other;
        target->userAction.Bet += stake;
        target->ShowNumInfo();
        std::string picture;
        if (moved->chipBg) {
            if (auto* img = moved->chipBg->node()->GetComponent<engine::Image>())
                picture = img->sprite;
        }
        target->ChangeInfo(moved->lastMoveName, picture);
        BetInfos.erase(std::find(BetInfos.begin(), BetInfos.end(), moved));
        engine::Destroy(moved->node());
        return;
    }
    moved->node()->rect().SetPosition(spot->rect().position());
    moved->node()->SetName("stack_" + clickname);
    moved->Init(clickname, stake, moved->lastMoveName, betNums);
    moved->node()->SetActive(true);
}

void BasePlayerScene::RemoveStack(BetInfo* info) {
    UserTotalBetMoney -= info->userAction.Bet;
    SetChipTotalBet(UserTotalBetMoney);
    const std::string key = info->userAction.Action;
    // A stack may stand for several entries, so everything under its key goes, matching the full
    // stake taken off the total.
    std::erase_if(UserActions, [&](const UserAction& a) { return a.Action == key; });
    if (UserTotalBetMoneyText) UserTotalBetMoneyText->text = TotalBetText(UserTotalBetMoney);
    DestroyStack(info);
    if (UserTotalBetMoney <= 0) EnableButton(SpinBtn, false);
    RefreshButtons();
}

void BasePlayerScene::DestroyStack(BetInfo* info) {
    auto it = std::find(BetInfos.begin(), BetInfos.end(), info);
    // Unlisted before it is destroyed, so later searches of BetInfos cannot reach it.
    if (it != BetInfos.end()) BetInfos.erase(it);
    info->node()->SetActive(false);
    engine::Destroy(info->node());
}

// ---- G. Clearing and repeating ----

void BasePlayerScene::ClearBets() {
    UserActions.clear();
    // DestroyStack is not used here because it erases from BetInfos, which would invalidate this
    // loop.
    for (BetInfo* info : BetInfos) {
        info->node()->SetActive(false);
        engine::Destroy(info->node());
    }
    BetInfos.clear();
    UserTotalBetMoney = 0;
    if (UserTotalBetMoneyText) UserTotalBetMoneyText->text = TotalBetText(0);
    SetChipTotalBet(0);
    EnableButton(SpinBtn, false);
    RefreshButtons();
}

void BasePlayerScene::ReBet() {
    // The last total passed the balance and the limit when it was spun; the balance may
    // have fallen since. (The button shows the same answer, RefreshButtons.)
    if (StakeFor(RebetStake()) != Placement::Allowed) {
        EnableButton(ResetBtn, false);
        return;
    }
    ClearAll();
    SetChipTotalBet(0);
    // From the last entry to the first, without a check per chip.
    const std::vector<UserAction> replay = LastUserActions;
    // BetSth appends, so the new entries come out reversed: 5 then 10 is replayed as 10 then 5.
    // CalcClickArea runs for each entry because the saved ones hold just a key and an amount.
    for (auto it = replay.rbegin(); it != replay.rend(); ++it)
        BetSth(it->Action, it->Bet, CalcClickArea(it->Action));
}

void BasePlayerScene::ClearAll() {
    for (BetInfo* info : BetInfos)
        engine::Destroy(info->node());
    BetInfos.clear();
    if (!UserActions.empty()) {
        UserActions.clear();
        ClearMaskAll();
    }
}

// ---- H. Highlights ----

void BasePlayerScene::ShowArea(const std::vector<std::string>& _chooseList) {
    // Puts out the previous area first, so two areas never show together. A name without a square
    // is logged and skipped, and the rest still light up.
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
    // A tap has no release step to put its squares out, as FinishDrag does for a drag, so they go
    // out after half a second.
    co_await engine::WaitSeconds(0.5);
    ClearMaskAll();
}

}  // namespace game
