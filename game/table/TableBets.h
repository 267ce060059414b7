#pragma once
// The bets on the table: the chips placed (UserActions, one entry a chip, in placement
// order), the stacks that show them (BetInfos, one a spot, in order of creation), their total
// and the last bets spun, which rebet repeats. Placing, moving and removing stacks, clear,
// rebet, undo, double, several chips at once and favourites; every placement passes the
// placement rule (game/rules/PlacementRule.h), the same answer its button shows, and places
// chip by chip through the table's BetSth (IBetTable).
//
// Invariants while betting: one stack a key; a stack's stake is the sum of the entries with
// its key; UserTotalBetMoney is the sum of all stakes; every entry is one of the room's chips.
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/PlacementRule.h"
#include "game/rules/UserAction.h"

namespace game {

class BetInfo;
class IBetTable;
struct PlayMode;

class TableBets {
  public:
    explicit TableBets(IBetTable& table) : table_(table) {}

    // The room whose chips and limit the bets follow (set when the table opens).
    const PlayMode* room = nullptr;

    std::vector<UserAction> UserActions;
    std::vector<BetInfo*> BetInfos;
    int32_t UserTotalBetMoney = 0;
    std::vector<UserAction> LastUserActions;
    int32_t LastUserTotalBetMoney = 0;
    bool hasLastUserActions = false;

    // ---- The placement rule ----
    // The table's money as the rule sees it: the wheel, the record's balance, the chips on
    // the table and the room's limit.
    TableMoney Money() const;
    // The rule's answer for `amount` more chips on the table, and for a whole stake played
    // from a cleared table (the spin, the rebet); no notice.
    Placement PlacementFor(int64_t amount) const;
    Placement StakeFor(int64_t stake) const;
    // The answer for the stack `moved` dropped on another spot (it leaves its own).
    Placement MovePlacement(const BetInfo& moved) const;
    // The stake a rebet would replay: the last total, 0 when there are no last bets.
    int64_t RebetStake() const;
    // The table's Allow(PlacementFor(amount)): the check every placement passes, the same for
    // one chip as for many.
    bool CheckPlacement(int64_t amount);

    // ---- Stacks ----
    // One chip of `bet` on the spot `key` (the base of BetSth): onto its stack, or a new
    // stack made from the chip's drag chip. A key with no spot, or a chip the room does not
    // have, is a scene error (TableSceneError).
    void Place(const std::string& key, int32_t bet, const std::vector<std::string>& betNums);
    // The stack `moved` dropped on the spot `key`: back on its own spot, merged into the
    // stack there, or moved; its entries are re-keyed and go to the end. The total is kept.
    void MoveStack(BetInfo* moved, const std::string& key, const std::vector<std::string>& betNums);
    // The stack and its entries off the table (dropped on nothing or on the tray).
    void RemoveStack(BetInfo* info);

    // ---- Clear, rebet, undo, double ----
    // Table button 9: every chip off the table.
    void ClearBets();
    // The last bets again, from the last entry to the first, without a check per chip (the
    // last total passed the rule when it was spun; the balance is checked again).
    void ReBet();
    // Every stack destroyed, the entries dropped (the total is left alone).
    void ClearAll();
    // Takes the last chip placed off the table (its stack shrinks or goes); false when the
    // table is empty or the wheel turns (CanUndo).
    bool UndoLastChip();
    bool CanUndo() const;
    // Places every chip on the table once more, after one CheckPlacement of the table's
    // total; false (nothing placed) when the table is empty or the check refuses.
    bool DoubleBets();
    // Chip `bet` on every key of `keys`, after one CheckPlacement of the whole sum; false
    // (nothing placed) when refused or when `keys` is empty.
    bool PlaceChips(const std::vector<std::string>& keys, int32_t bet);

    // ---- Favourite bets (game/table/FavouriteBet.h) ----
    enum class StacksPlaced { Placed, Refused, NoChips };
    // Adds the stacks (key and amount each) to the table, each made of this room's chips
    // (ChipsFor, one chip per UserAction, so Undo takes them back one by one, last first),
    // after one CheckPlacement of their sum. Refused: the check (its notice shown) or the
    // turning wheel said no. NoChips: a stack cannot be made of this room's chips (or all of
    // them would take more than kFavouriteMaxChips chips), or names no spot of the table
    // (nothing shown). Nothing is placed unless everything is.
    StacksPlaced PlaceStacks(const std::vector<UserAction>& stacks);

    // ---- The round's side ----
    // At the spin: the bets on the table become the last bets.
    void RememberLast();
    // At the settlement: the stacks leave the table to be paid or lost (the entries and the
    // total stay until Settled).
    std::vector<BetInfo*> TakeStacks();
    // After the settlement: the table is empty.
    void Settled();

  private:
    // The drag chip of a room's chip value ("1chip" for the first), empty when the room has
    // no such chip.
    std::string DragChipName(int32_t bet) const;
    void DestroyStack(BetInfo* info);
    // The total, the balance display and the buttons after a change of the chips.
    void ShowChange();

    IBetTable& table_;
};

}  // namespace game
