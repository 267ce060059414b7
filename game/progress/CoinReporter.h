#pragma once
// Where the ledger sends every chip change (the reporting service implements it). Called once
// per change, after the balance has moved; never for zero amounts or experience. A reporter
// must not change the balance; anything it throws is caught and logged by the ledger.
#include "game/progress/CoinChange.h"

namespace game {

class CoinReporter {
  public:
    virtual ~CoinReporter() = default;
    virtual void CoinItem(const CoinChange& change) = 0;
};

}  // namespace game
