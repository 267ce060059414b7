#pragma once
// One change of the chip balance as the coin report carries it: the reason, the amount on
// exactly one side (gain for a credit, loss for a debit) and the balance after the change.
#include <cstdint>
#include <string>

namespace game {

struct CoinChange {
    std::string Reason;
    int64_t Gain = 0;     // chips credited; 0 for a debit
    int64_t Loss = 0;     // chips debited, as a positive amount; 0 for a credit
    int64_t Balance = 0;  // PlayerChip after the change

    // The report's texts: "Coin:" amount ":" balance on the side that moved, else empty.
    std::string GainCoin() const { return Gain > 0 ? CoinText(Gain) : std::string(); }
    std::string LostCoin() const { return Loss > 0 ? CoinText(Loss) : std::string(); }
    std::string GainReason() const { return Gain > 0 ? Reason : std::string(); }
    std::string LostReason() const { return Loss > 0 ? Reason : std::string(); }

  private:
    std::string CoinText(int64_t amount) const {
        return "Coin:" + std::to_string(amount) + ":" + std::to_string(Balance);
    }
};

}  // namespace game
