/*
 * Fills the room's history dialog from two sources: the recorded spins of the current wheel and
 * play mode, and the player's session totals. Awake and a tab press both end in OpenPage, which
 * switches pages and tabs and then calls Refresh. Refresh looks the spins up once and hands the
 * same list to the numbers, chart and shares pages, while the session page takes its own totals.
 * All four pages are refilled whichever one is showing. Layout lists are matched by position,
 * mostly through At, so an entry the layout lacks is passed over without shifting the others.
 */
#include "game/table/HistoryPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/table/FairnessPanel.h"
#include "game/table/HotNumberSprite.h"
#include "game/table/SessionSummary.h"
#include "game/table/SpinShares.h"
#include "game/table/SpinStatistics.h"

namespace game {

P38_REGISTER_COMPONENT(HistoryPanel);

namespace {

constexpr engine::Color kTabTextOn{58, 34, 0, 255};
constexpr engine::Color kTabTextOff{246, 239, 220, 255};
constexpr engine::Color kNetUp{94, 224, 122, 255};
constexpr engine::Color kNetDown{255, 107, 107, 255};
constexpr engine::Color kNetEven{246, 239, 220, 255};
constexpr float kCountGap = 4;    // between a bar's top and its count
constexpr float kSegmentGap = 2;  // between two segments of a shares bar

// Gives null past the end of the list, so a caller tests one pointer for both a short list and an
// unset entry.
template <class T>
T* At(const std::vector<T*>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

// The height (or width) the layout gave the parent of `n`.
float ParentHeight(engine::Node* n) {
    // A node that is null or has no parent counts as height 0, so whatever is scaled by it lands
    // at the foot of the plot.
    return n && n->parent() ? n->parent()->rect().size().y : 0;
}
float ParentWidth(engine::Node* n) {
    return n && n->parent() ? n->parent()->rect().size().x : 0;
}

}  // namespace

void HistoryPanel::Awake() {
    DialogPanel::Awake();
    // This is also the first fill of the pages. CurrentPage can be set by name through Fields, and
    // it must lie in 0 to 3: OpenPage returns early on other values, before Refresh.
    OpenPage(CurrentPage);
}

// The back key arrives here too, as index 0, so closing by key plays the same click as the button.
void HistoryPanel::OnClick(int index) {
    PlayClick();
    if (index == 0) Close();
}

void HistoryPanel::OpenFairness() {
    PlayClick();
    DialogPanel::Open<FairnessPanel>(FairnessPanel::Path);
}

void HistoryPanel::ShowPage(int index) {
    PlayClick();
    OpenPage(index);
}

void HistoryPanel::OpenPage(int index) {
    // Checked before CurrentPage or a node changes, so a bad index leaves the open page as it was.
    if (index < 0 || index > 3) return;
    CurrentPage = index;
    for (size_t i = 0; i < PageList.size(); ++i)
        if (PageList[i]) PageList[i]->SetActive(static_cast<int>(i) == index);
    // The tab pictures drive this loop and the labels follow by position. The open tab gets dark
    // text without an outline, the others light text with one.
    for (size_t i = 0; i < TabList.size(); ++i) {
        const bool on = static_cast<int>(i) == index;
        if (TabList[i]) TabList[i]->sprite = on ? TabOnSprite : TabOffSprite;
        if (engine::Text* label = At(TabTextList, i)) {
            label->color = on ? kTabTextOn : kTabTextOff;
            label->outline = !on;
        }
    }
    Refresh();
}

void HistoryPanel::Refresh() {
    Tombstone& ledger = Tombstone::Instance();
    const Wheel& wheel = Wheel::Of(ledger.TableWheel);
    const Tombstone::Histories& all = ledger.SpinsOf(wheel.Kind());
    // Histories are kept by wheel kind, then by play mode. A mode without an entry counts as an
    // empty list, so the pages are still filled, with zero counts, and figures from an earlier
    // fill do not linger.
    const auto found = all.find(ledger.PlayModeId);
    const std::vector<int32_t> spins =
        LastSpins(found == all.end() ? std::vector<int32_t>{} : found->second);
    ShowPockets(wheel);
    FillNumbers(spins, wheel);
    FillChart(spins, wheel);
    FillShares(spins, wheel);
    FillSession();
}

void HistoryPanel::ShowPockets(const Wheel& wheel) {
    // The dialog is laid out for every pocket of the American wheel; a single-zero table
    // hides the 00 count (its tile with it), bar and bar label ("l" and the number, beside
    // the bars).
    const auto pockets = static_cast<size_t>(wheel.PocketCount());
    // With 37 pockets, positions 0 to 36 are shown and 37 (the 00) is hidden. Both outcomes are
    // set each time, so a tile hidden earlier comes back when the wheel has 38.
    for (size_t n = 0; n < NormalNumberTextList.size(); ++n)
        if (NormalNumberTextList[n])
            NormalNumberTextList[n]->node()->parent()->SetActive(n < pockets);
    for (size_t n = 0; n < ChartBarList.size(); ++n) {
        if (!ChartBarList[n]) continue;
        engine::Node* bar = ChartBarList[n]->node();
        bar->SetActive(n < pockets);
        if (engine::Node* under = bar->parent()->Find("l" + std::to_string(n)))
            under->SetActive(n < pockets);
    }
}

void HistoryPanel::FillNumbers(const std::vector<int32_t>& spins, const Wheel& wheel) {
    const HotCold ranked = RankHotCold(spins, wheel);
    // Emptied first because the number of pockets can differ between fills: a 37 left from a
    // larger wheel would otherwise stay in the map.
    NumberHistoryList.clear();
    for (size_t n = 0; n < ranked.Counts.size(); ++n)
        NumberHistoryList[static_cast<int32_t>(n)] = ranked.Counts[n];
    // RankHotCold has to supply five hot and five cold numbers even when there are no spins; a
    // layout with fewer tiles just shows fewer of them.
    for (size_t i = 0; i < 5; ++i) {
        if (HotNumberSprite* hot = At(HotNumberSpriteList, i)) hot->Init(ranked.Hot[i]);
        if (HotNumberSprite* cold = At(ColdNumberSpriteList, i)) cold->Init(ranked.Cold[i]);
    }
    for (size_t n = 0; n < NormalNumberTextList.size() && n < ranked.Counts.size(); ++n)
        SetPlain(NormalNumberTextList[n], std::to_string(ranked.Counts[n]));
}

void HistoryPanel::FillChart(const std::vector<int32_t>& spins, const Wheel& wheel) {
    const SpinCounts counts = CountSpins(spins, wheel);
    // The count that a full bar stands for. It divides the fills and the expected line below, so
    // it must be at least 1 even with no spins.
    const int32_t top = ChartTop(counts);
    for (size_t n = 0; n < counts.Counts.size(); ++n) {
        const float fill = static_cast<float>(counts.Counts[n]) / static_cast<float>(top);
        engine::Image* bar = At(ChartBarList, n);
        if (bar) bar->fillAmount = fill;
        if (engine::Text* count = At(ChartCountList, n)) {
            SetPlain(count, std::to_string(counts.Counts[n]));
            // The label rides on the filled part of its bar. A count of 6 with a top of 10 fills
            // 0.6; on a bar 200 high, with a label 20 high, y is 120 + 4 + 10 = 134. Without a
            // bar, the height of the label's parent stands in.
            const float height = bar ? bar->node()->rect().size().y : ParentHeight(count->node());
            count->node()->rect().anchoredPosition.y =
                fill * height + kCountGap + count->node()->rect().size().y / 2;
        }
    }
    const std::string axis[] = {"0", std::to_string(top / 2), std::to_string(top)};
    for (size_t i = 0; i < 3; ++i)
        SetPlain(At(ChartAxisTextList, i), axis[i]);
    const double expected = ExpectedCount(counts.Spins, wheel);
    if (ChartExpectedLine) {
        // Uses the same scale as the bars, so the two can be compared by eye: 5 expected with a
        // top of 10 puts the line at half the plot's height.
        ChartExpectedLine->rect().anchoredPosition.y =
            static_cast<float>(expected / top) * ParentHeight(ChartExpectedLine);
    }
    SetLabel(ChartExpectedText, "History.ChartExpected", {OneDecimal(expected)});
    SetLabel(ChartTitleText, "History.ChartTitle", {std::to_string(counts.Spins)});
}

void HistoryPanel::FillShares(const std::vector<int32_t>& spins, const Wheel& wheel) {
    const SpinCounts counts = CountSpins(spins, wheel);
    const OutsideShares shares = ShareOutside(counts);
    SetLabel(ShareNoteText, "History.ShareNote", {std::to_string(counts.Spins)});
    // The rows must keep the order of the layout's segment, percent and mark lists, since those
    // are flat lists walked by running indices. Copying into vectors lets rows of different
    // lengths share one loop.
    std::vector<std::vector<Share>> rows = {{shares.Colours.begin(), shares.Colours.end()},
                                            {shares.Parity.begin(), shares.Parity.end()},
                                            {shares.Dozens.begin(), shares.Dozens.end()},
                                            {shares.Columns.begin(), shares.Columns.end()}};
    size_t segment = 0;
    size_t mark = 0;
    for (const std::vector<Share>& row : rows) {
        // Running sums within one row, as fractions of the bar's width; they start again at 0 for
        // the next row, while segment and mark run on.
        double actual = 0;
        double expected = 0;
        for (size_t i = 0; i < row.size(); ++i, ++segment) {
            const Share& s = row[i];
            if (engine::Node* seg = At(ShareSegmentList, segment)) {
                const float width = ParentWidth(seg);
                const float from = static_cast<float>(actual) * width;
                const float span = static_cast<float>(s.Actual()) * width;
                // A segment no wider than the gap is hidden, yet its share still goes into the
                // running sum, so later segments keep their place. On a bar 400 wide, shares of
                // 0.5, 0.45 and 0.05 start at x = 0, 201 and 381.
                seg->SetActive(span > kSegmentGap);
                seg->rect().anchoredPosition.x = from + (i > 0 ? kSegmentGap / 2 : 0);
                seg->rect().sizeDelta.x = std::max(0.f, span - kSegmentGap);
            }
            SetPlain(At(SharePercentList, segment), PercentText(s.Actual()));
            SetLabel(At(ShareExpectedList, segment), "History.ShareExpected",
                     {PercentText(s.Expected())});
            actual += s.Actual();
            expected += s.Expected();
            // A mark between this class and the next, where the odds put the boundary.
            if (i + 1 < row.size()) {
                if (engine::Node* m = At(ShareMarkList, mark))
                    m->rect().anchoredPosition.x = static_cast<float>(expected) * ParentWidth(m);
                // Advanced even when the layout lacks this mark, so that the marks of later rows
                // stay matched.
                ++mark;
            }
        }
    }
}

void HistoryPanel::FillSession() {
    const SessionSummary& session = SessionSummary::Current();
    SetPlain(SessionRoundsText, std::to_string(session.Rounds));
    SetPlain(SessionWageredText, SessionAmountText(session.Wagered));
    SetPlain(SessionWonText, SessionAmountText(session.Won));
    SetPlain(SessionBiggestText, SessionAmountText(session.BiggestWin));
    const int64_t net = session.Net();
    SetPlain(SessionNetText, SessionAmountText(net, /*sign=*/true));
    if (SessionNetText) SessionNetText->color = net > 0 ? kNetUp : net < 0 ? kNetDown : kNetEven;
    // Both bars share this scale: 400 wagered and 300 won fill 1 and 0.75. Before anything is
    // wagered or won it is 0, and the fill gives 0 instead of dividing.
    const int64_t larger = std::max(session.Wagered, session.Won);
    const auto fill = [larger](int64_t v) {
        return larger > 0 ? static_cast<float>(static_cast<double>(v) / larger) : 0.f;
    };
    if (SessionWageredBar) SessionWageredBar->fillAmount = fill(session.Wagered);
    if (SessionWonBar) SessionWonBar->fillAmount = fill(session.Won);
    if (SessionEmpty) SessionEmpty->SetActive(session.Rounds == 0);
}

// NumberHistoryList is left out because FillNumbers rebuilds it at each refresh.
void HistoryPanel::Fields(engine::FieldTable& f) {
    f.Add("HotNumberSpriteList", &HistoryPanel::HotNumberSpriteList);
    f.Add("ColdNumberSpriteList", &HistoryPanel::ColdNumberSpriteList);
    f.Add("NormalNumberTextList", &HistoryPanel::NormalNumberTextList);
    f.Add("PageList", &HistoryPanel::PageList);
    f.Add("TabList", &HistoryPanel::TabList);
    f.Add("TabTextList", &HistoryPanel::TabTextList);
    f.Add("TabOnSprite", &HistoryPanel::TabOnSprite);
    f.Add("TabOffSprite", &HistoryPanel::TabOffSprite);
    f.Add("CurrentPage", &HistoryPanel::CurrentPage);
    f.Add("ChartBarList", &HistoryPanel::ChartBarList);
    f.Add("ChartCountList", &HistoryPanel::ChartCountList);
    f.Add("ChartAxisTextList", &HistoryPanel::ChartAxisTextList);
    f.Add("ChartExpectedLine", &HistoryPanel::ChartExpectedLine);
    f.Add("ChartExpectedText", &HistoryPanel::ChartExpectedText);
    f.Add("ChartTitleText", &HistoryPanel::ChartTitleText);
    f.Add("ShareSegmentList", &HistoryPanel::ShareSegmentList);
    f.Add("SharePercentList", &HistoryPanel::SharePercentList);
    f.Add("ShareExpectedList", &HistoryPanel::ShareExpectedList);
    f.Add("ShareMarkList", &HistoryPanel::ShareMarkList);
    f.Add("ShareNoteText", &HistoryPanel::ShareNoteText);
    f.Add("SessionRoundsText", &HistoryPanel::SessionRoundsText);
    f.Add("SessionWageredText", &HistoryPanel::SessionWageredText);
    f.Add("SessionWonText", &HistoryPanel::SessionWonText);
    f.Add("SessionBiggestText", &HistoryPanel::SessionBiggestText);
    f.Add("SessionNetText", &HistoryPanel::SessionNetText);
    f.Add("SessionWageredBar", &HistoryPanel::SessionWageredBar);
    f.Add("SessionWonBar", &HistoryPanel::SessionWonBar);
    f.Add("SessionEmpty", &HistoryPanel::SessionEmpty);
    f.Method("OnClick", &HistoryPanel::OnClick);
    f.Method("BackKeyPressed", &HistoryPanel::BackKeyPressed);
    f.Method("ShowPage", &HistoryPanel::ShowPage);
    f.Method("OpenFairness", &HistoryPanel::OpenFairness);
}

}  // namespace game
