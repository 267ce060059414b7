#pragma once
// One room of the configuration: its chip values, table limits and, when it names one, its
// wheel. Unlike the other configuration records its values are child elements, not
// attributes.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct PlayMode {
    int32_t Id = 0;    // room index; equals the position in XmlConfig::PlayModeList
    std::string Bets;  // chip values in display order, decimal integers joined with "_"
    int32_t MinBet = 0;
    int32_t MaxBet = 0;
    // "American" or "European": the room is always played on that wheel. Empty (as in
    // documents written before single-zero tables): the wheel the player chose in the menu.
    std::string Wheel;

    // The integers of Bets, parsed on first use and kept (parsed again while still empty).
    // Parts that are not decimal 32-bit integers are left out.
    const std::vector<int32_t>& BetList() const;

  private:
    mutable std::vector<int32_t> betList_;
};

}  // namespace game
