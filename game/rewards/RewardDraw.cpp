/*
 * Picks random positions in a list, by weight or uniformly; callers get an index rather than an
 * entry and supply the generator themselves.
 */
#include "game/rewards/RewardDraw.h"

#include "engine/core/Random.h"

namespace game {

std::optional<size_t> RewardDraw::Weighted(const std::vector<BoxRewardItem>& items,
                                           engine::Random& random) {
    if (items.empty()) return std::nullopt;
    int64_t total = 0;
    for (const BoxRewardItem& item : items)
        if (item.Prop > 0) total += item.Prop;
    int64_t a = total > 0 ? random.RangeInclusive(0, total - 1) : 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Prop <= 0) continue;  // a negative weight would push later entries up
        // Weights 5, 0, 3 with a = 6 leave 1, skip the zero, then reach -2 and return 2.
        a -= items[i].Prop;
        if (a < 0) return i;
    }
    // Reached only when no weight is positive; otherwise a starts below total and the loop
    // returns.
    return size_t{0};
}

int32_t RewardDraw::FavoItemPureRandom(size_t count, engine::Random& random) {
    if (count == 0) return 0;
    return static_cast<int32_t>(random.RangeInclusive(0, static_cast<int64_t>(count) - 1));
}

}  // namespace game
