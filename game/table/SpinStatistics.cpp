/*
 * Turns spin results into what the history views draw: a padded list, colours picked per number,
 * and a ranking of pockets by how often they came up. The functions share no state; the wheel
 * passed in decides which numbers count.
 */
#include "game/table/SpinStatistics.h"

#include <algorithm>
#include <numeric>

#include "game/rules/Wheel.h"

namespace game {

void FillHistory(std::vector<int32_t>& history, size_t slots,
                 const std::function<int32_t()>& draw) {
    while (history.size() < slots)
        history.push_back(draw());
}

StripStyle StripStyleOf(int32_t x) {
    constexpr engine::Color kGreen{0, 255, 0, 255};
    // Tested before the colour, because 0 is green too and would otherwise take the offset of 00.
    if (x == 0) return {kGreen, -11};
    if (ColourOf(x) == PocketColour::Green) return {kGreen, 0};  // 00
    if (IsBlackNum(x)) return {engine::Color{255, 255, 0, 255}, 12};
    return {engine::Color{255, 0, 0, 255}, -22};
}

engine::Color TileColorOf(int32_t x) {
    if (ColourOf(x) == PocketColour::Green) return engine::Color{41, 171, 53, 255};
    if (IsBlackNum(x)) return engine::Color{0, 0, 0, 255};
    return engine::Color{255, 0, 0, 255};
}

HotCold RankHotCold(const std::vector<int32_t>& spins, const Wheel& wheel) {
    HotCold out;
    out.Counts.assign(static_cast<size_t>(wheel.PocketCount()), 0);
    for (int32_t n : spins)
        if (wheel.IsPocket(n)) ++out.Counts[static_cast<size_t>(n)];
    std::vector<int32_t> order(out.Counts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return out.Counts[static_cast<size_t>(a)] < out.Counts[static_cast<size_t>(b)];
    });
    // Reads five places from each end without a bounds check, so the wheel needs at least five
    // pockets.
    for (size_t i = 0; i < 5; ++i) {
        out.Hot[i] = order[order.size() - 1 - i];
        out.Cold[i] = order[i];
    }
    return out;
}

}  // namespace game
