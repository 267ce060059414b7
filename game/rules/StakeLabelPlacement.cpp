#include "game/rules/StakeLabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// How far round the stack a label may go: this many half-widths sideways and heights up or
// down. Further out a label no longer reads as its stack's.
constexpr int kReachX = 5;
constexpr int kReachY = 3;

}  // namespace

bool LabelBox::Overlaps(const LabelBox& o) const {
    return std::abs(x - o.x) * 2 < w + o.w && std::abs(y - o.y) * 2 < h + o.h;
}

bool LabelBox::Inside(const LabelBox& b) const {
    return x - w / 2 >= b.x - b.w / 2 && x + w / 2 <= b.x + b.w / 2 && y - h / 2 >= b.y - b.h / 2 &&
           y + h / 2 <= b.y + b.h / 2;
}

std::optional<LabelBox> PlaceStakeLabel(const LabelBox& stack, float labelW, float labelH,
                                        const std::vector<LabelBox>& taken,
                                        const LabelBox& bounds) {
    // The place it has always had: centred just above the stack.
    const float homeY = stack.y + stack.h / 2 + labelH / 2;
    struct Place {
        float x, y, cost;
    };
    std::vector<Place> places;
    for (int j = -kReachY * 2 - 2; j <= kReachY; ++j) {
        for (int i = -kReachX; i <= kReachX; ++i) {
            const float x = stack.x + static_cast<float>(i) * labelW / 2;
            const float y = homeY + static_cast<float>(j) * labelH;
            // Nearest to home first; a label beside the stack reads as well as one above it.
            places.push_back({x, y, std::hypot((x - stack.x) / labelW, (y - homeY) / labelH)});
        }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.cost < b.cost; });
    for (const Place& p : places) {
        const LabelBox box{p.x, p.y, labelW, labelH};
        if (!box.Inside(bounds)) continue;
        if (std::none_of(taken.begin(), taken.end(),
                         [&](const LabelBox& t) { return box.Overlaps(t); }))
            return box;
    }
    return std::nullopt;
}

}  // namespace game
