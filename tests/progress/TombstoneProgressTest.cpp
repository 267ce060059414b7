// Levels, histories, favo items, the new-day rule and the achievement counters.
#include <algorithm>
#include <cmath>

#include "LedgerFixture.h"
#include "engine/core/Debugger.h"

namespace {

using game::AchievementStatus;
using game::DateTime;
using game::Tombstone;
using p38test::LedgerTest;

// From level 5 on, the experience is 160 + 500 * (level - 5): level 7 gives 1160 and level 55
// gives 25160. The next reward lies strictly above the given level, so level 5, which has a reward
// itself, points to 10. After 10 the next one is 55, since level 50 pays nothing.
TEST_F(LedgerTest, LevelFormulasAtTheirBoundaries) {
    struct Case {
        int32_t level;
        int32_t exp;     // GetLevelExp
        int32_t reward;  // GetLevelReward
        int32_t next;    // GetNextLevelReward
        int32_t nextChips;
    };
    // Experience: table below Formula 5, then 160 + 500 per level. Rewards: listed up to
    // Formula 50, then 100000 every 5th level.
    const Case cases[] = {
        {0, 20, 0, 2, 2000},
        {1, 40, 0, 2, 2000},
        {2, 70, 2000, 5, 15000},
        {4, 160, 0, 5, 15000},
        {5, 160, 15000, 10, 30000},
        {6, 660, 0, 10, 30000},
        {7, 1160, 0, 10, 30000},
        {10, 2660, 30000, 55, 100000},
        {50, 22660, 0, 55, 100000},
        {51, 23160, 0, 55, 100000},
        {55, 25160, 100000, 60, 100000},
        {56, 25660, 0, 60, 100000},
        {60, 27660, 100000, 65, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ledger().GetLevelExp(c.level), c.exp);
        EXPECT_EQ(ledger().GetLevelReward(c.level), c.reward);
        // No case expects -1, so a call that left the out parameter unwritten would fail the check
        // on the chips.
        int32_t chips = -1;
        EXPECT_EQ(ledger().GetNextLevelReward(c.level, chips), c.next);
        EXPECT_EQ(chips, c.nextChips);
    }
}

TEST_F(LedgerTest, HistoriesKeepTheirLengthAndRoundTripThroughTheRecord) {
    // Each entry is a room number, a bar, and the results from oldest to newest. Only room 0 is
    // stored here, which leaves room 1 to be made up by Init.
    record().HistroyList = {"0|1_2_3"};
    record().HistorySpinList = {"0|" + std::string("5")};
    ledger().Init();
    // Room 1 was new: an empty recent list and 200 plausible spins.
    EXPECT_TRUE(ledger().HistoryList.at(1).empty());
    ASSERT_EQ(ledger().HistorySpinList.at(1).size(), Tombstone::kSpinHistoryLength);
    for (int32_t n : ledger().HistorySpinList.at(1))
        ASSERT_TRUE(n >= 0 && n <= 37);

    ledger().PlayModeId = 1;
    // This has to be a copy: the next call changes the list in place of which it is compared. The
    // later "after" may be a reference, as it is read before the list changes again.
    const std::vector<int32_t> before = ledger().HistorySpinList.at(1);
    ledger().RefreshPlayModelHistory(37);
    const std::vector<int32_t>& after = ledger().HistorySpinList.at(1);
    ASSERT_EQ(after.size(), Tombstone::kSpinHistoryLength);
    // A full list drops its oldest spin at the front and takes the new one at the back, so the 199
    // spins after the first must now stand one place earlier. The size check above keeps this
    // comparison inside the list.
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin()));
    EXPECT_EQ(after.back(), 37);
    EXPECT_EQ(ledger().HistoryList.at(1), std::vector<int32_t>{37});

    ledger().PlayModeId = 0;
    ledger().RefreshPlayModelHistory(9);
    // The recent list is full at three results, so 1 falls out when 9 comes in. The spin list has
    // room for 200 and simply grows from one entry to two.
    EXPECT_EQ(ledger().HistoryList.at(0), (std::vector<int32_t>{2, 3, 9}));
    EXPECT_EQ(ledger().HistorySpinList.at(0), (std::vector<int32_t>{5, 9}));

    ledger().ClearAllAndSave();
    EXPECT_EQ(record().HistroyList, (std::vector<std::string>{"0|2_3_9", "1|37"}));
    ASSERT_EQ(record().HistorySpinList.size(), 2u);
    EXPECT_EQ(record().HistorySpinList[0], "0|5_9");

    // Room 1 was filled with random spins, so it can only match after the restart if Init reads
    // the saved text and does not draw again.
    const auto saved = ledger().HistorySpinList;
    ledger().Reset();
    ledger().Init();
    EXPECT_EQ(ledger().HistorySpinList, saved);
}

// The single-zero tables keep their own histories: none is made at Init (a player who never
// plays one keeps his record's form), the first opening draws 200 pockets of the single-zero
// wheel, rounds there leave the American lists alone, and a stored 37 (no pocket there) is
// dropped.
TEST_F(LedgerTest, SingleZeroHistoriesAreKeptApartAndMadeOnFirstOpening) {
    record().HistorySpinList = {"0|5"};
    record().EuropeanHistoryList = {"1|36_37_0"};
    ledger().Init();
    EXPECT_TRUE(ledger().EuropeanHistorySpinList.empty());
    EXPECT_EQ(ledger().EuropeanHistoryList.at(1), (std::vector<int32_t>{36, 0}));
    // A copy of the American lists, compared after the single-zero round to show that the round
    // did not reach them, although both use the same room number.
    const auto american = ledger().HistorySpinList;

    // The wheel and the room must be set before the opening, which fills the list of the current
    // room and, as the end of this test shows, draws nothing on an American table.
    ledger().TableWheel = game::WheelKind::European;
    ledger().PlayModeId = 0;
    ledger().OpenSingleZeroTable();
    const std::vector<int32_t> drawn = ledger().EuropeanHistorySpinList.at(0);
    ASSERT_EQ(drawn.size(), Tombstone::kSpinHistoryLength);
    for (int32_t n : drawn)
        ASSERT_TRUE(n >= 0 && n <= 36) << n;
    ledger().OpenSingleZeroTable();  // a second opening keeps what there is
    EXPECT_EQ(ledger().EuropeanHistorySpinList.at(0), drawn);
    ledger().RefreshPlayModelHistory(0);
    EXPECT_EQ(ledger().EuropeanHistorySpinList.at(0).back(), 0);
    EXPECT_EQ(ledger().HistorySpinList, american);

    ledger().ClearAllAndSave();
    EXPECT_EQ(record().HistorySpinList.front(), "0|5");
    // Only room 0 was opened, so only room 0 gets a stored spin list; room 1 has a recent list and
    // no spins.
    ASSERT_EQ(record().EuropeanHistorySpinList.size(), 1u);
    EXPECT_TRUE(record().EuropeanHistorySpinList[0].starts_with("0|"));
    // The save writes back what Init kept: the 37 is gone from room 1 in the record as well, and
    // room 0 holds the single round played.
    EXPECT_EQ(record().EuropeanHistoryList, (std::vector<std::string>{"0|0", "1|36_0"}));

    // An American table opening draws nothing.
    ledger().TableWheel = game::WheelKind::American;
    ledger().PlayModeId = 1;
    const auto spins = ledger().HistorySpinList;
    ledger().OpenSingleZeroTable();
    EXPECT_EQ(ledger().HistorySpinList, spins);
}

// A record whose history or favo text holds something that is not an integer used to stop
// start-up; now the bad entries are dropped with a warning and the launch goes on.
TEST_F(LedgerTest, InitSkipsBadHistoryAndFavoEntriesWithAWarning) {
    // The first entry loses only its "x" and keeps 5 and 7. The others are dropped whole: no bar,
    // a room that is not a number, and one bar too many, which is why room 1 ends up empty.
    record().HistroyList = {"0|5_x_7", "no bar at all", "x|1_2", "1|2|3"};
    // 99 is an integer but lies outside 0..37, and 1.5 is not an integer; 4 and 6 stay in their
    // order.
    record().HistorySpinList = {"1|4_99_1.5_6"};
    // The position in this text is the item's index, so a bad entry becomes 0 instead of being
    // removed; otherwise the 1 would slide from item 2 to item 1. The list is then filled up with
    // zeros to the five configured items.
    record().FavoItemList = "2_?_1";
    // The capture has to exist before Init runs, since the warnings are written during that call.
    engine::LogCapture log;
    ASSERT_NO_THROW(ledger().Init());
    EXPECT_EQ(ledger().HistoryList.at(0), (std::vector<int32_t>{5, 7}));
    EXPECT_TRUE(ledger().HistoryList.at(1).empty());
    EXPECT_EQ(ledger().HistorySpinList.at(1), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(ledger().FavoItemList, (std::vector<int32_t>{2, 0, 1, 0, 0}));
    EXPECT_TRUE(log.Contains("\"x\""));
    EXPECT_TRUE(log.Contains("\"99\""));
    EXPECT_TRUE(log.Contains("\"?\""));
}

// The rule compares calendar dates, not elapsed time: two minutes across midnight count as a new
// day, while almost sixteen hours within one day do not. A date earlier than the stored one is not
// a new day either.
TEST_F(LedgerTest, NewDayRuleCountsEachCalendarDayOnce) {
    struct Case {
        const char* name;
        DateTime enter;
        DateTime now;
        bool newDay;
    };
    const auto at = [](int day, int hour, int minute) {
        return DateTime::FromParts(2026, 12, day, hour, minute, 0);
    };
    const Case cases[] = {
        {"first launch", DateTime::Default1980(), at(22, 12, 0), true},
        {"same day, later", at(22, 8, 0), at(22, 23, 59), false},
        {"across midnight", at(22, 23, 59), at(23, 0, 1), true},
        {"days later", at(10, 9, 0), at(22, 9, 0), true},
        {"clock set back a day", at(22, 9, 0), at(21, 9, 0), false},
        {"clock set back within the day", at(22, 9, 0), at(22, 7, 0), false},
        // A zone change moves the device's local time: two hours east of 23:00 is tomorrow.
        {"zone moved east past midnight", at(22, 23, 0), at(23, 1, 0), true},
        {"zone moved west before midnight", at(23, 0, 30), at(22, 22, 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one ledger and one record. Reset lets Init run again as on a fresh
        // launch, and the fields the rule touches are then set anew so that no case inherits the
        // counts of the one before.
        ledger().Reset();
        record().EnterTime = c.enter;
        record().DayVideoCount = 4;
        record().LoginDayCount = 10;
        achieve(AchievementStatus::AMonthStreak) = {20, 0.0f, 0, 0};
        now = c.now;
        ledger().Init();
        EXPECT_EQ(record().LoginDayCount, c.newDay ? 11 : 10);
        EXPECT_EQ(record().DayVideoCount, c.newDay ? 0 : 4);
        EXPECT_EQ(achieve(AchievementStatus::AMonthStreak).FinishCount, c.newDay ? 1.0f : 0.0f);
        // The entry time is stored in every case, also when the clock went back, so the next
        // launch is compared with this one.
        EXPECT_EQ(record().EnterTime, c.now);
    }
}

TEST_F(LedgerTest, TwoLaunchesOnOneDayCountOnce) {
    now = DateTime::FromParts(2026, 12, 22, 9, 0, 0);
    ledger().Init();
    now = DateTime::FromParts(2026, 12, 22, 21, 0, 0);
    // Reset stands for the end of the program: the record keeps its entry time, and from it the
    // second Init sees that the day was already counted.
    ledger().Reset();
    ledger().Init();
    EXPECT_EQ(record().LoginDayCount, 1);
}

// The draw takes r from 0 to 19, the total of the weights less one, and picks the first item whose
// running sum exceeds r. The sums are 1, 3, 10, 10, 20: r = 3 is not below 3 and gives item 2, and
// item 3 adds nothing to the sum, so no r reaches it.
TEST_F(LedgerTest, FavoDrawFollowsTheWeights) {
    ledger().Init();
    // Weights 1, 2, 7, 0, 10: r 0 -> item 0, 1..2 -> 1, 3..9 -> 2, 10..19 -> 4 (never 3).
    struct Case {
        int64_t r;
        int32_t item;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {9, 2}, {10, 4}, {19, 4}};
    for (const Case& c : cases) {
        engine::GetRandom().ForceNext(c.r);
        EXPECT_EQ(ledger().FavoItemRandom(), c.item) << c.r;
    }
    engine::GetRandom().ForceNext(20);  // outside 0..total-1: the draw never asks for it
    EXPECT_THROW(ledger().FavoItemRandom(), std::out_of_range);
    // A fixed seed makes the thousand draws the same on each run.
    engine::GetRandom().Seed(5);
    for (int i = 0; i < 1000; ++i)
        ASSERT_NE(ledger().FavoItemRandom(), 3);
}

TEST_F(LedgerTest, CompletingAGroupIsReportedOnce) {
    ledger().Init();
    now = DateTime::FromParts(2026, 12, 24, 10, 0, 0);
    EXPECT_FALSE(ledger().GotFavoItem(0, 1));
    EXPECT_EQ(record().FavoFinishList[0], now);
    EXPECT_FALSE(ledger().GotFavoItem(1, 2));
    // The group counts different items, not pieces: one of item 0 and two of item 1 make 2, not 3.
    EXPECT_EQ(ledger().FavoGroupList.at(0), 2);
    EXPECT_TRUE(ledger().GotFavoItem(2, 1));
    EXPECT_EQ(ledger().FavoGroupFinishIndex, 0);
    EXPECT_EQ(ledger().FavoGroupList.at(0), 3);
    const DateTime first = record().FavoFinishList[2];
    // The clock moves on so that a first-obtained date overwritten by the second piece would show
    // up below.
    now = now.AddSeconds(60);
    EXPECT_TRUE(ledger().GotFavoItem(2, 1));  // the table has not handed out the reward yet
    EXPECT_EQ(record().FavoFinishList[2], first);
    // With the group marked as rewarded, GotFavoItem stops reporting it but still adds the piece:
    // item 2 now stands at 1 + 1 + 1 = 3.
    record().GroupFinishList[0] = true;
    EXPECT_FALSE(ledger().GotFavoItem(2, 1));
    EXPECT_EQ(ledger().FavoItemList[2], 3);

    EXPECT_FALSE(ledger().GotFavoItem(5, 1));  // past the ledger's list
    EXPECT_FALSE(ledger().GotFavoItem(-1, 1));
    // Group 20 is refused, while group 7 is accepted and finished because no item of it is
    // missing.
    EXPECT_FALSE(ledger().CheckGroupFinish(20));
    EXPECT_TRUE(ledger().CheckGroupFinish(7));  // a group with no items counts as finished

    ledger().ClearAllAndSave();
    EXPECT_EQ(record().FavoItemList, "1_2_3_0_0");
}

// A server copy that arrives during the run may list more items than the ledger was sized for
// at start-up: an item drawn from it is still kept, with its first-obtained date.
TEST_F(LedgerTest, AnItemOfAConfigurationThatArrivedDuringTheRunIsKept) {
    // Init must come first, so that the ledger is sized for five items before the sixth is
    // configured.
    ledger().Init();
    // The configuration is copied, extended and then swapped in, so whoever holds the old pointer
    // keeps an unchanged list.
    auto bigger = std::make_shared<game::XmlConfig>(*game::XmlConfigManager::Instance()->XmlConfig);
    game::FavoInfo extra;
    extra.Id = 5;
    extra.Group = 1;
    extra.Prop = 4;
    bigger->FavoItemList.push_back(extra);
    game::XmlConfigManager::Instance()->XmlConfig = bigger;
    EXPECT_FALSE(ledger().GotFavoItem(5, 2));
    // The lists grow from five to six on the first piece of item 5. Item 6 lies past the new
    // configuration and must not make them grow further.
    ASSERT_EQ(ledger().FavoItemList.size(), 6u);
    EXPECT_EQ(ledger().FavoItemList[5], 2);
    ASSERT_EQ(record().FavoFinishList.size(), 6u);
    EXPECT_EQ(record().FavoFinishList[5], now);
    EXPECT_FALSE(ledger().GotFavoItem(6, 1));  // past the new list too
    ledger().ClearAllAndSave();
    EXPECT_EQ(record().FavoItemList, "0_0_0_0_0_2");
}

// One action may count for two kinds: a straight bet on 0 or 37 also counts for the pocket itself.
// Three numbers count as a trio, while a 3 followed by a single number is a street. Actions that
// fit no kind change nothing.
TEST_F(LedgerTest, WinningBetsCountTowardTheirKinds) {
    ledger().Init();
    using A = AchievementStatus;
    struct Case {
        const char* action;
        std::vector<A> counted;
    };
    const Case cases[] = {
        {"1_5", {A::GetitStraight}},
        {"1_0", {A::ZeroHero, A::GetitStraight}},
        {"1_37", {A::ZeroIn, A::GetitStraight}},
        {"2_0_37", {A::BananaSplit}},
        {"3_4", {A::Streetalicious}},
        {"3_0_1_2", {A::TheTrioh}},
        {"3_1_2", {A::TheTrioh}},
        {"4_1_4", {A::TheCornerist}},
        {"5_0", {A::TopoftheLine}},
        {"6_1_4", {A::SixSigma}},
        {"row_2", {A::DodgetheColumns}},
        {"column_13", {A::BytheDozen}},
        {"18_1", {A::FirstEighteenMatch}},
        {"18_19", {A::SecondEighteenMatch}},
        {"even", {A::BreakEven}},
        {"odd", {A::OddManOut}},
        {"red", {A::RedasARose}},
        {"black", {A::BlackasACrow}},
        {"18_7", {}},
        {"green", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Counts add up from case to case, so a snapshot of all counters is taken first. Comparing
        // every one of them also catches a bet that counts for a kind it should not.
        std::vector<float> before;
        for (const auto& info : record().AchieveCompleteInfoList)
            before.push_back(info.FinishCount);
        ledger().SpinResultModifyAchieve(c.action);
        for (int32_t i = 0; i < game::kAchievementStatusCount; ++i) {
            const bool expected =
                std::find(c.counted.begin(), c.counted.end(), static_cast<A>(i)) != c.counted.end();
            EXPECT_EQ(record().AchieveCompleteInfoList[size_t(i)].FinishCount - before[size_t(i)],
                      expected ? 1.0f : 0.0f)
                << "achievement " << i;
        }
    }
}

TEST_F(LedgerTest, StepsAdvanceTogetherAndNeverGoBack) {
    ledger().Init();
    auto& duck = achieve(AchievementStatus::LuckyDuck);
    // AchieveModify replaces the count instead of adding to it. From zero, 5000 passes two goals
    // at once, and AchieveFinishIndex names the achievement that advanced, 21.
    ledger().AchieveModify(AchievementStatus::LuckyDuck, 5000.0f);
    EXPECT_EQ(duck.FinishStep, 2);
    EXPECT_EQ(ledger().AchieveFinishIndex, 21);
    // Set back by hand, so that the next call can show that a lower count announces nothing; the
    // steps reached stay although the count falls to 10.
    ledger().AchieveFinishIndex = -1;
    ledger().AchieveModify(AchievementStatus::LuckyDuck, 10.0f);
    EXPECT_EQ(duck.FinishStep, 2);
    EXPECT_EQ(duck.FinishCount, 10.0f);
    EXPECT_EQ(ledger().AchieveFinishIndex, -1);
    // Far above any goal, yet the step ends at 3, the last one, and adding more does not push it
    // further.
    ledger().AchieveModify(21, 1e30f);
    EXPECT_EQ(duck.FinishStep, 3);
    ledger().AchieveAddFactor(21, 1e30f);
    EXPECT_EQ(duck.FinishStep, 3);

    // Values that would poison a counter are ignored; unknown indices too.
    auto& spins = achieve(AchievementStatus::SpinFever);
    ledger().AchieveAddFactor(AchievementStatus::SpinFever, 2.0f);
    ledger().AchieveAddFactor(AchievementStatus::SpinFever, std::nanf(""));
    ledger().AchieveModify(AchievementStatus::SpinFever, INFINITY);
    EXPECT_EQ(spins.FinishCount, 2.0f);
    EXPECT_EQ(spins.FinishStep, 1);
    // These two calls have no check of their own; they only have to return without throwing or
    // crashing.
    ledger().AchieveAddFactor(24, 1.0f);
    ledger().AchieveAddFactor(-1, 1.0f);
}

TEST_F(LedgerTest, PlayTimeGoalsAreHoursOfCountedSeconds) {
    ledger().Init();
    auto& love = achieve(AchievementStatus::LoveRoulette);
    // 3599 * 30 frames make about 3599 seconds, one short of the first goal of 3600. The next loop
    // adds 31 frames and not 30, so that rounding in 1.0f / 30 cannot leave the sum just under the
    // goal.
    for (int frame = 0; frame < 3599 * 30; ++frame)
        ledger().AchieveAddFactor(AchievementStatus::LoveRoulette, 1.0f / 30);
    EXPECT_EQ(love.FinishStep, 0);
    for (int frame = 0; frame < 31; ++frame)
        ledger().AchieveAddFactor(AchievementStatus::LoveRoulette, 1.0f / 30);
    EXPECT_EQ(love.FinishStep, 1);
    EXPECT_EQ(ledger().AchieveFinishIndex, 18);
}

// A single-precision sum stops growing near 2^20 seconds when a frame's 1/30 s is added; the
// counter is kept in double precision and the stored float follows it.
TEST_F(LedgerTest, PlayTimeKeepsGrowingPastTwoToTheTwentySeconds) {
    auto& love = achieve(AchievementStatus::LoveRoulette);
    // At 2^20 neighbouring floats are 0.125 apart, and 1/30 is less than half of that, so a float
    // sum would round back to the same value each frame. The values are set before Init so that
    // the ledger starts from them.
    love.FinishCount = 1048576.0f;
    love.FinishStep = 3;
    love.RewardStep = 3;
    ledger().Init();
    for (int frame = 0; frame < 3600 * 30; ++frame)
        ledger().AchieveAddFactor(AchievementStatus::LoveRoulette, 1.0f / 30);
    EXPECT_NEAR(love.FinishCount, 1048576.0 + 3600.0, 1.0);
    EXPECT_TRUE(std::isfinite(love.FinishCount));

    // Someone else writing the stored counter is followed, not overwritten.
    love.FinishCount = 10.0f;
    ledger().AchieveAddFactor(AchievementStatus::LoveRoulette, 1.0f);
    EXPECT_EQ(love.FinishCount, 11.0f);
}

TEST_F(LedgerTest, DamagedProgressIsBroughtBackInsideTheScreensRange) {
    // The fields are the index, the count, the reward step and the finish step. The count -5
    // becomes 0 and the finish step 7 is cut to 3; the reward step 2 still fits below it.
    record().AchieveCompleteInfoList[0] = {0, -5.0f, 2, 7};
    // The reward step may not exceed the finish step, so 3 comes down to 1; a count that is not a
    // number starts again at 0.
    record().AchieveCompleteInfoList[1] = {1, std::nanf(""), 3, 1};
    record().AchieveCompleteInfoList[2] = {2, 4.0f, -1, -2};
    engine::LogCapture log;
    ledger().Init();
    EXPECT_EQ(record().AchieveCompleteInfoList[0], (game::AchieveCompleteInfo{0, 0.0f, 2, 3}));
    EXPECT_EQ(record().AchieveCompleteInfoList[1], (game::AchieveCompleteInfo{1, 0.0f, 1, 1}));
    EXPECT_EQ(record().AchieveCompleteInfoList[2], (game::AchieveCompleteInfo{2, 4.0f, 0, 0}));
    EXPECT_TRUE(log.Contains("achievement 0"));
    for (const auto& info : record().AchieveCompleteInfoList) {
        EXPECT_LE(0, info.RewardStep);
        EXPECT_LE(info.RewardStep, info.FinishStep);
        EXPECT_LE(info.FinishStep, 3);
    }
}

// Outside the data model, but it must not break the run: the steps stop at the last goal.
TEST_F(LedgerTest, TooFewGoalsStopAtTheLastOne) {
    auto config = std::make_shared<game::XmlConfig>(*game::XmlConfigManager::Instance()->XmlConfig);
    // A single goal where three steps are usual. The second video reaches it, and the counts 3 to
    // 5 find no further goal, so the step stays at 1.
    config->AchievementInfoList[23].Goal = "2";
    game::XmlConfigManager::Instance()->XmlConfig = config;
    ledger().Init();
    engine::LogCapture log;
    for (int i = 0; i < 5; ++i)
        ledger().AchieveAddFactor(AchievementStatus::VideoLover, 1.0f);
    EXPECT_EQ(achieve(AchievementStatus::VideoLover).FinishStep, 1);
    // Five additions may leave only one warning, so that a counter fed often does not flood the
    // log.
    int warnings = 0;
    for (const auto& line : log.lines())
        warnings += line.text.find("achievement 23") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
