#pragma once
// The weighted draw of the favo box tables: S = the sum of the weights, a = a uniform integer
// in [0, S) (0 when S is 0), walk the list subtracting each weight and take the first entry
// after which a is below 0. A table whose weights are all 0 (or negative) gives its first
// entry; an empty table gives nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/shell/BoxRewardItem.h"

namespace engine {
class Random;
}

namespace game {

struct RewardDraw {
    static std::optional<size_t> Weighted(const std::vector<BoxRewardItem>& items,
                                          engine::Random& random);
    // A uniformly drawn position of the configuration's favo list (the boxes not picked);
    // 0 for an empty list.
    static int32_t FavoItemPureRandom(size_t count, engine::Random& random);
};

}  // namespace game
