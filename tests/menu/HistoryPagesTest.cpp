// The history dialog's pages on the shipped layout: the tabs, the chart's bars and expected
// line, the shares' segments and marks, and the session's figures, from a room history and a
// session set by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "game/progress/Tombstone.h"
#include "game/table/HistoryPanel.h"
#include "game/table/SessionSummary.h"
#include "game/ui/DialogPanel.h"

namespace {

// Both the session and the spin history are global, so the panel shows whatever was stored last.
// The session is cleared around each test, while the history is replaced by OpenWith.
class HistoryPagesTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        game::SessionSummary::Current() = {};
    }
    void TearDown() override {
        game::SessionSummary::Current() = {};
        MenuTest::TearDown();
    }
    // Stores the spins under room 1 and makes that the current room before opening, so the panel
    // finds them when it fills its pages. The result can be null, which the tests assert before
    // using it.
    game::HistoryPanel* OpenWith(std::vector<int32_t> spins) {
        game::Tombstone::Instance().HistorySpinList[1] = std::move(spins);
        game::Tombstone::Instance().PlayModeId = 1;
        auto* panel = game::DialogPanel::Open<game::HistoryPanel>(game::HistoryPanel::Path);
        Frame();
        return panel;
    }
    static float Width(engine::Node* n) { return n->rect().size().x; }
    static float X(engine::Node* n) { return n->rect().anchoredPosition.x; }
    static float Y(engine::Node* n) { return n->rect().anchoredPosition.y; }
};

// 40 spins: 17 eight times, 8 six times, 0 and 00 twice each, then 1 to 22 once (so 17
// comes up 9 times and 8 seven times).
std::vector<int32_t> FortySpins() {
    // Round brackets matter: this is eight elements of value 17, while braces would make a list of
    // just 8 and 17.
    std::vector<int32_t> spins(8, 17);
    spins.insert(spins.end(), 6, 8);
    // 00 is stored as 37, which is also its index in the chart's lists.
    spins.insert(spins.end(), {0, 0, 37, 37});
    for (int32_t n = 1; n <= 22; ++n)
        spins.push_back(n);
    return spins;
}

TEST_F(HistoryPagesTest, TabsShowOnePageAtATimeAndKeepTheCloseButton) {
    auto* panel = OpenWith(FortySpins());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->PageList.size(), 4u);
    ASSERT_EQ(panel->TabList.size(), 4u);
    // Out of order and ending on page 1, so that the check after the invalid page 4 has a known
    // page to fall back on.
    for (int page : {0, 2, 3, 1}) {
        panel->ShowPage(page);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(panel->PageList[static_cast<size_t>(i)]->activeSelf(), i == page) << page;
            EXPECT_EQ(panel->TabList[static_cast<size_t>(i)]->sprite,
                      i == page ? panel->TabOnSprite : panel->TabOffSprite);
        }
    }
    panel->ShowPage(4);  // no such page: nothing changes
    EXPECT_EQ(panel->CurrentPage, 1);
    EXPECT_TRUE(panel->PageList[1]->activeSelf());
    // The tabs are buttons of the dialog, not OnClick indices: those still only close on 0.
    panel->OnClick(2);
    Frame();
    EXPECT_TRUE(IsOpen("HistoryPanel"));
    panel->OnClick(0);
    Frame();
    EXPECT_FALSE(IsOpen("HistoryPanel"));
}

// A bar's fill is its count over the top of the axis and not over the highest count: 17 came up 9
// times and fills 0.9. Numbers that never came up keep a bar of fill 0 and a label reading 0.
TEST_F(HistoryPagesTest, ChartBarsReachTheirCountsAndTheLineTheExpectedCount) {
    auto* panel = OpenWith(FortySpins());
    ASSERT_NE(panel, nullptr);
    panel->ShowPage(1);
    ASSERT_EQ(panel->ChartBarList.size(), 38u);
    // Highest 9, expected 40 / 38: the axis runs to 10 with its middle at 5.
    const float height = panel->ChartBarList[0]->node()->rect().size().y;
    struct Case {
        int32_t number;
        int32_t count;
    } cases[] = {{17, 9}, {8, 7}, {0, 2}, {37, 2}, {1, 1}, {22, 1}, {23, 0}, {36, 0}};
    for (const Case& c : cases) {
        const auto n = static_cast<size_t>(c.number);
        EXPECT_FLOAT_EQ(panel->ChartBarList[n]->fillAmount, c.count / 10.f) << c.number;
        engine::Text* count = panel->ChartCountList[n];
        EXPECT_EQ(count->text, std::to_string(c.count));
        // The count stands just over its bar's top.
        const float bottom = Y(count->node()) - count->node()->rect().size().y / 2;
        // The position is the label's centre, so half its height is taken off to get its lower
        // edge. That edge may stand up to 6 units above the bar's top but, by the next check,
        // never below it.
        EXPECT_NEAR(bottom, c.count / 10.f * height, 6.f) << c.number;
        EXPECT_GE(bottom, c.count / 10.f * height) << c.number;
    }
    EXPECT_EQ(panel->ChartAxisTextList[0]->text, "0");
    EXPECT_EQ(panel->ChartAxisTextList[1]->text, "5");
    EXPECT_EQ(panel->ChartAxisTextList[2]->text, "10");
    // 40 spins over 38 pockets is about 1.05 per number, a little over a tenth of the bar's
    // height. The line uses the unrounded figure; only the text rounds it to 1.1.
    EXPECT_NEAR(Y(panel->ChartExpectedLine), 40.0 / 38 / 10 * height, 0.01);
    EXPECT_EQ(panel->ChartExpectedText->text, "Expected: 1.1 per number");
    EXPECT_EQ(panel->ChartTitleText->text, "Each number over the last 40 spins");
    // Bars are coloured by pocket: the layout gives 0 and 00 the green bar.
    EXPECT_NE(panel->ChartBarList[37]->sprite.find("green"), std::string::npos);
    EXPECT_NE(panel->ChartBarList[17]->sprite.find("black"), std::string::npos);
    EXPECT_NE(panel->ChartBarList[1]->sprite.find("red"), std::string::npos);
}

TEST_F(HistoryPagesTest, SharesSplitEachBarByWhatCameUpAndMarkTheOdds) {
    auto* panel = OpenWith(FortySpins());
    ASSERT_NE(panel, nullptr);
    panel->ShowPage(2);
    // Two rows of three segments and two of four make 14. Each row has one mark fewer than it has
    // segments, which makes 10. Segments 0 to 2 are the colours, 6 to 9 the dozens and 10 to 13
    // the columns, with the zeros last in a row.
    ASSERT_EQ(panel->ShareSegmentList.size(), 14u);
    ASSERT_EQ(panel->ShareMarkList.size(), 10u);
    // Of 40: red 1 3 5 7 9 12 14 16 18 19 21 = 11, black 25, green 4; first dozen 12 + six
    // more 8s = 18; second column 2 5 8 11 14 17 20 and the extra 17s and 8s = 21.
    struct Case {
        size_t segment;
        int32_t hits;
        const char* percent;
        const char* expected;
    } cases[] = {
        {0, 11, "27.5%", "expected 47.4%"},  {1, 25, "62.5%", "expected 47.4%"},
        {2, 4, "10.0%", "expected 5.3%"},    {6, 18, "45.0%", "expected 31.6%"},
        {11, 21, "52.5%", "expected 31.6%"}, {13, 4, "10.0%", "expected 5.3%"},
    };
    const float width = Width(panel->ShareSegmentList[0]->parent());
    for (const Case& c : cases) {
        engine::Node* seg = panel->ShareSegmentList[c.segment];
        EXPECT_TRUE(seg->activeSelf());
        EXPECT_NEAR(Width(seg), c.hits / 40.f * width, 2.5f) << c.segment;
        EXPECT_EQ(panel->SharePercentList[c.segment]->text, c.percent);
        EXPECT_EQ(panel->ShareExpectedList[c.segment]->text, c.expected);
    }
    // The colour row's segments follow each other; black starts where red ends.
    EXPECT_NEAR(X(panel->ShareSegmentList[1]), 11 / 40.f * width, 2.f);
    // Green starts after red and black together, 11 + 25 = 36 of the 40 spins.
    EXPECT_NEAR(X(panel->ShareSegmentList[2]), 36 / 40.f * width, 2.f);
    // Marks: red | black at 18/38, black | green at 36/38; the dozens at 12/38, 24/38, 36/38.
    const float marks[] = {18, 36, 18, 36, 12, 24, 36, 12, 24, 36};
    for (size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(X(panel->ShareMarkList[i]), marks[i] / 38 * width, 0.01f) << i;
}

// With no spins there is no total to divide by, so the shares must read 0.0% and the segments be
// hidden. The marks depend only on the wheel's odds and stay where they are.
TEST_F(HistoryPagesTest, SharesBeforeAnySpinAreEmptyBarsWithTheirMarks) {
    auto* panel = OpenWith({});
    ASSERT_NE(panel, nullptr);
    panel->ShowPage(2);
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_FALSE(panel->ShareSegmentList[i]->activeSelf()) << i;
        EXPECT_EQ(panel->SharePercentList[i]->text, "0.0%");
    }
    const float width = Width(panel->ShareMarkList[0]->parent());
    EXPECT_NEAR(X(panel->ShareMarkList[0]), 18.f / 38 * width, 0.01f);
}

TEST_F(HistoryPagesTest, SessionShowsTheRoundsBookedAndTheirNet) {
    struct Case {
        const char* name;
        // Each pair is a stake and what was paid back for it, in the order Book takes them.
        std::vector<std::pair<int64_t, int64_t>> rounds;
        const char* roundsText;
        const char* wagered;
        const char* won;
        // The best single round after its stake is taken off: 18,000 paid on 500 gives 17,500, and
        // 200 paid on 100 gives 100.
        const char* biggest;
        // All payments less all stakes: 18,000 - 1,500 = 16,500 when ahead, 200 - 12,100 = -11,900
        // when behind. A gain carries a plus sign, and the colour follows the sign, with a neutral
        // one for 0.
        const char* net;
        engine::Color netColor;
        bool empty;
    } cases[] = {
        {"none", {}, "0", "0", "0", "0", "0", {246, 239, 220, 255}, true},
        {"ahead",
         {{1000, 0}, {500, 18000}},
         "2",
         "1,500",
         "18,000",
         "17,500",
         "+16,500",
         {94, 224, 122, 255},
         false},
        {"behind",
         {{12000, 0}, {100, 200}},
         "2",
         "12,100",
         "200",
         "100",
         "-11,900",
         {255, 107, 107, 255},
         false},
    };
    for (const Case& c : cases) {
        // Book adds to running totals, so without this a case would include the rounds of the one
        // before it.
        game::SessionSummary::Current() = {};
        for (auto [stake, paid] : c.rounds)
            game::SessionSummary::Current().Book(stake, paid);
        // The rounds are booked before the panel opens, and it is closed again at the end of the
        // pass, so each case gets a freshly filled page.
        auto* panel = OpenWith({});
        ASSERT_NE(panel, nullptr) << c.name;
        panel->ShowPage(3);
        EXPECT_EQ(panel->SessionRoundsText->text, c.roundsText) << c.name;
        EXPECT_EQ(panel->SessionWageredText->text, c.wagered) << c.name;
        EXPECT_EQ(panel->SessionWonText->text, c.won) << c.name;
        EXPECT_EQ(panel->SessionBiggestText->text, c.biggest) << c.name;
        EXPECT_EQ(panel->SessionNetText->text, c.net) << c.name;
        EXPECT_EQ(panel->SessionNetText->color.r, c.netColor.r) << c.name;
        EXPECT_EQ(panel->SessionNetText->color.g, c.netColor.g) << c.name;
        EXPECT_EQ(panel->SessionEmpty->activeSelf(), c.empty) << c.name;
        // The meters compare the two: the larger is full.
        const game::SessionSummary& s = game::SessionSummary::Current();
        // As a double it also keeps the divisions below from being whole-number ones. In the ahead
        // case the won bar is full and the wagered bar stands at 1,500 / 18,000, about 0.083.
        const double larger = static_cast<double>(std::max(s.Wagered, s.Won));
        // With nothing booked both totals are 0, and the bars must be empty instead of showing the
        // result of 0 / 0.
        EXPECT_FLOAT_EQ(panel->SessionWageredBar->fillAmount,
                        larger > 0 ? static_cast<float>(s.Wagered / larger) : 0.f);
        EXPECT_FLOAT_EQ(panel->SessionWonBar->fillAmount,
                        larger > 0 ? static_cast<float>(s.Won / larger) : 0.f);
        panel->OnClick(0);
        Frame();
    }
}

}  // namespace
