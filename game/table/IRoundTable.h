#pragma once
// What the round (TableRound) asks of the table it is played on, besides what the bets ask:
// BasePlayerScene answers. The operations a kind of table may replace (the tutorial does) are
// called through here, so the round runs the replaced ones.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/table/IBetTable.h"

namespace game {

class IRoundTable : public IBetTable {
  public:
    // ---- Replaceable steps of the round ----
    // The wheel has stopped: the result display and the settlement.
    virtual void SpinStop() = 0;
    // Credit a winning bet after `delay` seconds, and the spin's experience.
    virtual void AddCoin(int64_t coin, float delay) = 0;
    virtual void AddExp(int32_t exp) = 0;
    // Start the closing wait after a settlement.
    virtual void EndRound(float delay) = 0;
    // The tray: blocked at the press, reopened when the result display has ended.
    virtual void SetColliderStatus(bool visible) = 0;
    virtual void InitBetStatus() = 0;
    // Whether this table's rounds go into the player's session (SessionSummary).
    virtual bool CountsInSession() const = 0;

    // ---- The table around the wheel ----
    // The neighbour controls, locked at the press and unlocked after the settlement.
    virtual void DisableBtn() = 0;
    virtual void EnableBtn() = 0;
    // Light these highlight squares (the others go out).
    virtual void ShowArea(const std::vector<std::string>& squares) = 0;
    // The history strip, after a settlement.
    virtual void RefreshHistoryList() = 0;
    // Where the paid chips fly to (the balance display), and the size of one screen pixel in
    // layout units.
    virtual engine::Vector3 ChipInfoWorldPos() const = 0;
    virtual float LayoutRatio() const = 0;
};

}  // namespace game
