#pragma once
// Raised for a bet key the layout should never produce: a number token that is not a decimal
// integer, or a kind missing a token it needs. Keys come from the layout, the tutorial and the
// rebet list, so this is a programming or asset error, not player input.
#include <stdexcept>
#include <string>

namespace game {

class BetLayoutError : public std::runtime_error {
  public:
    explicit BetLayoutError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace game
