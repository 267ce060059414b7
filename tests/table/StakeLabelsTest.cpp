// Every amount shown on the table is readable: the labels of two stacks never overlap, for
// every pair of neighbouring spots with stakes on both, on a phone (19.5:9), the reference
// screen and a 4:3 tablet; and a dense pattern shows every one of its amounts at once.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedTableFixture.h"
#include "engine/core/Rect.h"
#include "game/table/BetInfo.h"

namespace {

using engine::Node;
using engine::World;

struct Shape {
    int w, h;
};

void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

class StakeLabels : public p38table::ShippedTable, public ::testing::WithParamInterface<Shape> {
  protected:
    StakeLabels() {
        width_ = GetParam().w;
        height_ = GetParam().h;
    }

    struct Spot {
        std::string key;
        engine::Vector2 centre;
    };
    static std::vector<Spot> Spots() {
        std::vector<Spot> spots;
        for (const auto& group : World::Find("Canvas/TableParent/ColliderLayer")->children())
            for (const auto& spot : group->children())
                spots.push_back({spot->name(), spot->rect().ScreenCenter()});
        return spots;
    }
    // Stakes of `chips` (by default 1K + 500 + 50 = 1,550: the longest label the room's
    // chips make, "1.55K") on each spot of `keys`, placed one chip at a time as taps and drops
    // place them.
    static void Stake(const std::vector<std::string>& keys,
                      const std::vector<int32_t>& chips = {1000, 500, 50}) {
        auto* table = game::BasePlayerScene::Instance;
        for (const std::string& key : keys)
            for (int32_t chip : chips)
                table->BetSth(key, chip, table->CalcClickArea(key));
    }
    static void Clear() { game::BasePlayerScene::Instance->OnBaseClick(9); }
    // The labels shown now, by bet key.
    static std::vector<std::pair<std::string, engine::Rect>> ShownLabels() {
        std::vector<std::pair<std::string, engine::Rect>> shown;
        for (game::BetInfo* stack : game::BasePlayerScene::Instance->Bets.BetInfos)
            if (stack->numbg && stack->numbg->activeInHierarchy())
                shown.push_back({stack->userAction.Action, stack->numbg->rect().ScreenRect()});
        return shown;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        const engine::Rect both = engine::Rect::Intersect(a, b);
        return both.width > 0.5f && both.height > 0.5f;
    }
    // The pairs of shown labels that overlap, and the labels a stack drawn over them covers
    // with its chip, written out.
    static std::string Overlaps() {
        const auto shown = ShownLabels();
        std::ostringstream out;
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (Overlap(shown[i].second, shown[j].second))
                    out << shown[i].first << " / " << shown[j].first << "; ";
        for (game::BetInfo* label : game::BasePlayerScene::Instance->Bets.BetInfos) {
            if (!label->numbg || !label->numbg->activeInHierarchy()) continue;
            for (game::BetInfo* over : game::BasePlayerScene::Instance->Bets.BetInfos)
                if (over->node()->GetSiblingIndex() > label->node()->GetSiblingIndex() &&
                    Overlap(label->numbg->rect().ScreenRect(),
                            over->node()->FindChild("chip")->rect().ScreenRect()))
                    out << label->userAction.Action << " under the chip of "
                        << over->userAction.Action << "; ";
        }
        return out.str();
    }
};

// Two spots are neighbours when their stacks lie within two number widths of each other:
// there, two labels could meet.
TEST_P(StakeLabels, NeighbouringStakesShowBothAmountsApart) {
    const float cell =
        World::Find("Canvas/TableParent/MaskLayer/mask_17")->rect().ScreenRect().width;
    const auto spots = Spots();
    int pairs = 0, overlapping = 0;
    std::string first;
    for (size_t i = 0; i < spots.size(); ++i) {
        for (size_t j = i + 1; j < spots.size(); ++j) {
            const float dx = spots[i].centre.x - spots[j].centre.x;
            const float dy = spots[i].centre.y - spots[j].centre.y;
            if (std::hypot(dx, dy) > 2 * cell) continue;
            ++pairs;
            Stake({spots[i].key, spots[j].key});
            session_->Frames(1);
            const std::string overlaps = Overlaps();
            if (ShownLabels().size() != 2 || !overlaps.empty()) {
                ++overlapping;
                if (first.empty())
                    first = spots[i].key + " / " + spots[j].key + " (" +
                            std::to_string(ShownLabels().size()) + " shown)";
            }
            Clear();
            session_->Frames(1);
        }
    }
    EXPECT_GT(pairs, 300);
    EXPECT_EQ(overlapping, 0) << overlapping << " of " << pairs
                              << " neighbouring pairs hide or overlap an amount; the first: "
                              << first;
}

// The cases a player met: 100 on 17 and 20 read "10100"; a corner read "50" under its
// neighbour's label; three labels stacked over 14/17. A dense block of stakes around them,
// placed at once (as the rebet places them), shows every amount apart.
TEST_P(StakeLabels, ADensePatternShowsEveryAmountApart) {
    const std::vector<std::string> dense = {"1_17", "1_20",    "2_17_20", "4_13_16", "2_14_17",
                                            "1_14", "2_16_17", "4_16_19", "1_16",    "2_13_16"};
    const std::vector<std::vector<int32_t>> amounts = {
        {100}, {100}, {500}, {500, 50}, {1000, 500, 50}, {10}, {50}, {1000}, {100, 10}, {500, 500}};
    for (size_t i = 0; i < dense.size(); ++i)
        Stake({dense[i]}, amounts[i]);
    session_->Frames(1);
    Shot("dense_stakes_" + std::to_string(width_) + "x" + std::to_string(height_));
    EXPECT_EQ(ShownLabels().size(), dense.size());
    EXPECT_EQ(Overlaps(), "");
}

std::string ShapeName(const ::testing::TestParamInfo<Shape>& p) {
    return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StakeLabels,
                         ::testing::Values(Shape{2340, 1080}, Shape{1280, 720}, Shape{1024, 768}),
                         ShapeName);

}  // namespace
