#pragma once
// What the bets (TableBets) ask of the table they lie on: BasePlayerScene answers. Placing a
// chip goes through the table's BetSth, which a kind of table may replace (the tutorial takes
// only the chip its step asks for), so every way of placing places chip by chip as a tap does.
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/PlacementRule.h"

namespace engine {
class Node;
}

namespace game {

class IBetTable {
  public:
    virtual ~IBetTable() = default;

    // One chip of `bet` on the spot `clickname`, whose squares are `betNums`.
    virtual void BetSth(const std::string& clickname, int32_t bet,
                        const std::vector<std::string>& betNums) = 0;
    // Shows the notice of a refusal; true when `answer` is Allowed.
    virtual bool Allow(Placement answer) = 0;
    // A spin is under way: nothing is placed.
    virtual bool WheelTurning() const = 0;

    // The drag chip named `name` ("1chip" .. "5chip") and its picture; the spot of a bet key.
    // Null (an empty picture) when the scene has none.
    virtual engine::Node* DragChip(const std::string& name) const = 0;
    virtual std::string ChipPicture(const std::string& name) const = 0;
    virtual engine::Node* Spot(const std::string& key) const = 0;

    // What shows the bets: the running total's text, the chips the balance display keeps
    // off the balance, the spin button, the clear and rebet buttons (as the rule answers),
    // the highlight squares and the table's sounds.
    virtual void ShowTotal(int64_t total) = 0;
    virtual void SetChipTotalBet(int64_t bet) = 0;
    virtual void EnableSpin(bool on) = 0;
    virtual void RefreshButtons() = 0;
    virtual void ClearMaskAll() = 0;
    virtual void PlayTableSound(const std::string& path) = 0;
};

}  // namespace game
