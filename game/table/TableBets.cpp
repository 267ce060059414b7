/*
 * Keeps the chips of a bet in three forms that must change together: one entry per chip in
 * placement order, one stack per layout key, and a running total. Multi-chip actions ask the
 * placement rule about their whole sum first, then send single chips through the table's BetSth,
 * whose base is Place, so a refusal leaves the chips as they were. Moving, undoing and removing
 * edit the entries and the stack side by side. At the spin the bets are copied for a later rebet;
 * at the settlement the stacks are handed over while entries and total stay.
 */
#include "game/table/TableBets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rules/BetLayout.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/PlayMode.h"
#include "game/table/BetInfo.h"
#include "game/table/BetInfoDrag.h"
#include "game/table/FavouriteBet.h"
#include "game/table/IBetTable.h"
#include "game/table/TableSceneError.h"

namespace game {

// ---- The placement rule ----

TableMoney TableBets::Money() const {
    // Read afresh on each call, so a changed balance or room counts at once. Without a record the
    // balance is 0, without a room the limit is 0.
    TableMoney t;
    t.wheelTurning = table_.WheelTurning();
    t.balance = GameDataManager::GameData ? GameDataManager::GameData->PlayerChip : 0;
    t.onTable = UserTotalBetMoney;
    t.maxBet = room ? room->MaxBet : 0;
    return t;
}

Placement TableBets::PlacementFor(int64_t amount) const {
    return game::CheckPlacement(Money(), amount);
}

Placement TableBets::StakeFor(int64_t stake) const {
    return game::CheckStake(Money(), stake);
}

Placement TableBets::MovePlacement(const BetInfo& moved) const {
    // The stack leaves its spot and lands on another: the table without it, plus it.
    TableMoney t = Money();
    // With 200 on the table and a stack of 50 moved, the rule sees 150 on the table plus 50 new,
    // so the move does not count the stake twice.
    t.onTable -= moved.userAction.Bet;
    return game::CheckPlacement(t, moved.userAction.Bet);
}

int64_t TableBets::RebetStake() const {
    return hasLastUserActions && !LastUserActions.empty() ? LastUserTotalBetMoney : 0;
}

bool TableBets::CheckPlacement(int64_t amount) {
    return table_.Allow(PlacementFor(amount));
}

// ---- Stacks ----

std::string TableBets::DragChipName(int32_t bet) const {
    // Needs room to be set. The names count from 1: the third chip in the room's list gives
    // "3chip".
    const auto& bets = room->BetList();
    const auto at = std::find(bets.begin(), bets.end(), bet);
    if (at == bets.end()) return {};
    return std::to_string(at - bets.begin() + 1) + "chip";
}

void TableBets::Place(const std::string& key, int32_t bet,
                      const std::vector<std::string>& betNums) {
    const std::string moveName = DragChipName(bet);
    engine::Node* drag = moveName.empty() ? nullptr : table_.DragChip(moveName);
    // Both lookups that can throw, this one and the spot's, come before the first change, so a
    // scene error leaves entries, stacks and total as they were.
    if (drag == nullptr)
        throw TableSceneError("table: no drag chip for a chip of " + std::to_string(bet));
    auto stack = std::find_if(BetInfos.begin(), BetInfos.end(),
                              [&](BetInfo* b) { return b->userAction.Action == key; });
    engine::Node* spot = nullptr;
    if (stack == BetInfos.end()) {
        spot = table_.Spot(key);
        if (spot == nullptr)
            throw TableSceneError("table scene: no spot object for the bet key '" + key + "'");
    }

    UserActions.push_back(UserAction{key, bet});
    table_.EnableSpin(true);
    if (stack != BetInfos.end()) {
        BetInfo* info = *stack;
        info->node()->SetAsLastSibling();
        info->userAction.Bet += bet;
        info->ShowNumInfo();
        // The newest chip gives a stack its picture, whatever its value: a 5 put on a 100 shows
        // the 5.
        info->ChangeInfo(moveName, table_.ChipPicture(moveName));
    } else {
        engine::Node* copy = engine::Instantiate(*drag, drag->parent());
        copy->SetName("stack_" + key);
        auto* info = copy->AddComponent<BetInfo>();
        auto* dragger = copy->AddComponent<BetInfoDrag>();
        dragger->betInfo = info;
        copy->rect().SetPosition(spot->rect().position());
        copy->rect().localScale = {1, 1, 1};
        info->Init(key, bet, moveName, betNums);
        copy->SetActive(true);
        BetInfos.push_back(info);
    }
    UserTotalBetMoney += bet;
    ShowChange();
}

void TableBets::MoveStack(BetInfo* moved, const std::string& key,
                          const std::vector<std::string>& betNums) {
    if (moved == nullptr) return;
    table_.PlayTableSound("Audios/bet");
    const std::string oldKey = moved->userAction.Action;
    // Dropped where it came from: the node is switched on again, and entries, stake and total stay
    // untouched.
    if (key == oldKey) {
        moved->node()->SetActive(true);
        return;
    }
    auto other = std::find_if(BetInfos.begin(), BetInfos.end(), [&](BetInfo* b) {
        return b != moved && b->userAction.Action == key;
    });
    engine::Node* spot = nullptr;
    // A spot is looked up just for a target without a stack, and before the entries are re-keyed,
    // so the throw changes none of them.
    if (other == BetInfos.end()) {
        spot = table_.Spot(key);
        if (spot == nullptr)
            throw TableSceneError("table scene: no spot object for the bet key '" + key + "'");
    }
    const int32_t stake = moved->userAction.Bet;
    std::vector<UserAction> kept, movedEntries;
    // Entries A 10, B 5, A 20 with A moved to C become B 5, C 10, C 20. The moved chips keep their
    // order among themselves and end up last, so undo takes them back first.
    for (const UserAction& a : UserActions) {
        if (a.Action == oldKey)
            movedEntries.push_back(UserAction{key, a.Bet});
        else
            kept.push_back(a);
    }
    kept.insert(kept.end(), movedEntries.begin(), movedEntries.end());
    UserActions = std::move(kept);
    table_.EnableSpin(true);
    if (other != BetInfos.end()) {
        BetInfo* target = *other;
        target->userAction.Bet += stake;
        target->ShowNumInfo();
        std::string picture;
        if (moved->chipBg) {
            if (auto* img = moved->chipBg->node()->GetComponent<engine::Image>())
                picture = img->sprite;
        }
        // The moved chips are now the latest entries on this key, so the merged stack takes over
        // the picture of the moved one.
        target->ChangeInfo(moved->lastMoveName, picture);
        BetInfos.erase(std::find(BetInfos.begin(), BetInfos.end(), moved));
        engine::Destroy(moved->node());
        return;
    }
    moved->node()->rect().SetPosition(spot->rect().position());
    moved->node()->SetName("stack_" + key);
    moved->Init(key, stake, moved->lastMoveName, betNums);
    moved->node()->SetActive(true);
}

void TableBets::RemoveStack(BetInfo* info) {
    // Stake and key are read here, before DestroyStack gives the node up.
    UserTotalBetMoney -= info->userAction.Bet;
    const std::string key = info->userAction.Action;
    std::erase_if(UserActions, [&](const UserAction& a) { return a.Action == key; });
    DestroyStack(info);
    if (UserTotalBetMoney <= 0) table_.EnableSpin(false);
    ShowChange();
}

void TableBets::DestroyStack(BetInfo* info) {
    auto it = std::find(BetInfos.begin(), BetInfos.end(), info);
    if (it != BetInfos.end()) BetInfos.erase(it);
    info->node()->SetActive(false);
    engine::Destroy(info->node());
}

void TableBets::ShowChange() {
    table_.ShowTotal(UserTotalBetMoney);
    table_.SetChipTotalBet(UserTotalBetMoney);
    table_.RefreshButtons();
}

// ---- Clear, rebet, undo, double ----

void TableBets::ClearBets() {
    UserActions.clear();
    for (BetInfo* info : BetInfos) {
        info->node()->SetActive(false);
        engine::Destroy(info->node());
    }
    BetInfos.clear();
    UserTotalBetMoney = 0;
    table_.EnableSpin(false);
    ShowChange();
}

void TableBets::ReBet() {
    // The last total passed the balance and the limit when it was spun; the balance may have
    // fallen since. The rebet button then shows the refusal (RefreshButtons).
    if (StakeFor(RebetStake()) != Placement::Allowed) {
        table_.RefreshButtons();
        return;
    }
    ClearAll();
    table_.SetChipTotalBet(0);
    // From the last entry to the first, without a check per chip.
    const std::vector<UserAction> replay = LastUserActions;
    // Entries red 10, then odd 5 come back as odd 5, red 10, so undo after a rebet starts with the
    // chip that stood first in the remembered list.
    for (auto it = replay.rbegin(); it != replay.rend(); ++it)
        table_.BetSth(it->Action, it->Bet, CalcClickArea(it->Action));
}

void TableBets::ClearAll() {
    for (BetInfo* info : BetInfos)
        engine::Destroy(info->node());
    BetInfos.clear();
    if (!UserActions.empty()) {
        UserActions.clear();
        table_.ClearMaskAll();
    }
}

bool TableBets::CanUndo() const {
    return !table_.WheelTurning() && !UserActions.empty();
}

bool TableBets::UndoLastChip() {
    if (!CanUndo()) return false;
    const UserAction last = UserActions.back();
    // The entry goes first, so the search below for the chip now on top cannot find it again. With
    // 10 then 50 on red, the stake falls from 60 to 10 and the stack shows the 10.
    UserActions.pop_back();
    auto stack = std::find_if(BetInfos.begin(), BetInfos.end(),
                              [&](BetInfo* b) { return b->userAction.Action == last.Action; });
    if (stack != BetInfos.end()) {
        BetInfo* info = *stack;
        info->userAction.Bet -= last.Bet;
        if (info->userAction.Bet <= 0) {
            DestroyStack(info);
        } else {
            // The stack shows the chip now on its top: the latest chip left on that spot.
            auto top = std::find_if(UserActions.rbegin(), UserActions.rend(),
                                    [&](const UserAction& a) { return a.Action == last.Action; });
            if (top != UserActions.rend()) {
                const std::string moveName = DragChipName(top->Bet);
                if (!moveName.empty()) info->ChangeInfo(moveName, table_.ChipPicture(moveName));
            }
            info->ShowNumInfo();
        }
    }
    UserTotalBetMoney -= last.Bet;
    table_.PlayTableSound("Audios/bet");
    if (UserTotalBetMoney <= 0) table_.EnableSpin(false);
    ShowChange();
    return true;
}

// The table's present total is the amount asked for: with 120 placed, the rule is asked about 120
// more.
bool TableBets::DoubleBets() {
    // An empty table has nothing to double (the rule's NothingToPlace, with no notice).
    if (!CheckPlacement(UserTotalBetMoney)) return false;
    table_.PlayTableSound("Audios/bet");
    // A copy: BetSth appends to UserActions.
    const std::vector<UserAction> again = UserActions;
    for (const UserAction& a : again)
        table_.BetSth(a.Action, a.Bet, CalcClickArea(a.Action));
    return true;
}

bool TableBets::PlaceChips(const std::vector<std::string>& keys, int32_t bet) {
    if (keys.empty()) return false;
    // Both factors are widened to 64 bits before multiplying, so a large chip on many keys cannot
    // overflow. A chip of 100 on 3 keys asks for 300 at once.
    if (!CheckPlacement(static_cast<int64_t>(bet) * static_cast<int64_t>(keys.size())))
        return false;
    table_.PlayTableSound("Audios/bet");
    for (const std::string& key : keys)
        table_.BetSth(key, bet, CalcClickArea(key));
    return true;
}

// ---- Favourite bets ----

TableBets::StacksPlaced TableBets::PlaceStacks(const std::vector<UserAction>& stacks) {
    // Two passes: the first turns each amount into chips and checks its spot without touching the
    // table, the second places them. A missing spot thus ends the call here instead of making
    // Place throw with part of the favourite already down.
    if (table_.WheelTurning() || room == nullptr) return StacksPlaced::Refused;
    if (stacks.empty()) return StacksPlaced::NoChips;
    std::vector<std::vector<int32_t>> chips;
    int64_t total = 0;
    size_t budget = kFavouriteMaxChips;  // chips for the whole favourite
    for (const UserAction& s : stacks) {
        auto made = ChipsFor(s.Bet, room->BetList(), budget);
        if (!made || table_.Spot(s.Action) == nullptr) return StacksPlaced::NoChips;
        budget -= made->size();
        // Smallest first: the stack shows its largest chip on top.
        chips.emplace_back(made->rbegin(), made->rend());
        total += s.Bet;
    }
    if (!CheckPlacement(total)) return StacksPlaced::Refused;
    table_.PlayTableSound("Audios/bet");
    for (size_t i = 0; i < stacks.size(); ++i) {
        for (int32_t chip : chips[i])
            table_.BetSth(stacks[i].Action, chip, CalcClickArea(stacks[i].Action));
    }
    return StacksPlaced::Placed;
}

// ---- The round's side ----

void TableBets::RememberLast() {
    // Copies, because the round still needs the entries until its settlement.
    LastUserActions = UserActions;
    LastUserTotalBetMoney = UserTotalBetMoney;
    hasLastUserActions = true;
}

std::vector<BetInfo*> TableBets::TakeStacks() {
    // The caller gets the list and with it the duty to end the stacks. The explicit clear matters
    // because a moved-from vector has no guaranteed content; chips placed from now on build new
    // stacks.
    std::vector<BetInfo*> stacks = std::move(BetInfos);
    BetInfos.clear();
    return stacks;
}

}  // namespace game
