// Chips and experience through the ledger: direct changes, pending pots, the save, and what
// reaches the coin report.
#include <limits>

#include "LedgerFixture.h"
#include "game/progress/SaveService.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "game/shell/StartupHooks.h"

namespace {

using game::AchievementStatus;
using game::Tombstone;
using p38test::LedgerTest;

// The cases run one after another on the same record, so the test compares differences instead of
// totals. The balance passes 32 bits on the way: 1000 + 500 - 300 + 2147483647 is 2147484847, and
// the last case brings it back down to 1199. Kinds other than 0 (chips) and 1 (experience) must
// leave both counters alone.
TEST_F(LedgerTest, AddResourceMovesOneSideAndReportsOnlyChips) {
    struct Case {
        int32_t amount;
        int32_t kind;
        int64_t chipDelta;
        int32_t expDelta;
        int64_t gain, loss;  // reported; both 0 means no report
    };
    const int32_t most = std::numeric_limits<int32_t>::max();
    // The loss reported for this amount is 2147483648, which an int32_t cannot hold. The case
    // widens to int64_t before it negates, because negating first would overflow.
    const int32_t least = std::numeric_limits<int32_t>::min();
    const Case cases[] = {
        {500, 0, 500, 0, 500, 0},
        {-300, 0, -300, 0, 0, 300},
        {0, 0, 0, 0, 0, 0},
        {70, 1, 0, 70, 0, 0},
        {-20, 1, 0, -20, 0, 0},
        {900, 2, 0, 0, 0, 0},
        {900, -1, 0, 0, 0, 0},
        {most, 0, most, 0, most, 0},
        {least, 0, least, 0, 0, -int64_t{least}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Cleared per case, so that changes[0] belongs to this call and an empty list means that
        // this call reported nothing.
        reporter.changes.clear();
        const int64_t chips = record().PlayerChip;
        const int32_t exp = record().PlayerExp;
        ledger().AddResource(c.amount, c.kind, "IAPBuy");
        EXPECT_EQ(record().PlayerChip - chips, c.chipDelta);
        EXPECT_EQ(record().PlayerExp - exp, c.expDelta);
        if (c.gain == 0 && c.loss == 0) {
            EXPECT_TRUE(reporter.changes.empty());
            continue;
        }
        // ASSERT, because changes[0] is read next; a failure here ends the whole test, later cases
        // included.
        ASSERT_EQ(reporter.changes.size(), 1u);
        const game::CoinChange& change = reporter.changes[0];
        EXPECT_EQ(change.Gain, c.gain);
        EXPECT_EQ(change.Loss, c.loss);
        EXPECT_EQ(change.Balance, record().PlayerChip);
        EXPECT_EQ(change.Reason, "IAPBuy");
    }
}

TEST_F(LedgerTest, CoinReportTextsCarryOneSide) {
    ledger().AddResource(-250, Tombstone::kChips, "Bet");
    ledger().AddResource(1000, Tombstone::kChips, "LevelUpReward");
    ASSERT_EQ(reporter.changes.size(), 2u);
    const game::CoinChange& bet = reporter.changes[0];
    // The text holds the amount and then the balance after the change: 1000 - 250 leaves 750, and
    // the reward then makes 1750. The amount carries no sign; the side that is filled tells the
    // direction.
    EXPECT_EQ(bet.LostCoin(), "Coin:250:750");
    EXPECT_EQ(bet.LostReason(), "Bet");
    EXPECT_EQ(bet.GainCoin(), "");
    EXPECT_EQ(bet.GainReason(), "");
    const game::CoinChange& reward = reporter.changes[1];
    EXPECT_EQ(reward.GainCoin(), "Coin:1000:1750");
    EXPECT_EQ(reward.GainReason(), "LevelUpReward");
    EXPECT_EQ(reward.LostCoin(), "");
}

TEST_F(LedgerTest, AFailingReporterNeverUndoesTheChange) {
    reporter.failing = true;
    ledger().AddResource(40, Tombstone::kChips, "Bonus");
    EXPECT_EQ(record().PlayerChip, 1040);
    // The fixture notes the change even when set to fail, which shows that the report was
    // attempted and not skipped.
    EXPECT_EQ(reporter.changes.size(), 1u);
}

TEST_F(LedgerTest, APotIsCreditedOnceWhenItsAnimationEnds) {
    ledger().AddTempResource("Collect", 100, Tombstone::kChips);
    ledger().AddTempResource("Collect", 100, Tombstone::kChips);
    ledger().AddTempResource("Collect", 5, Tombstone::kExp);
    ledger().AddTempResource("Collect", 999, 3);  // no such kind
    EXPECT_EQ(record().PlayerChip, 1000);
    // Additions under one name sum up, 100 + 100; the 5 experience and the amount of the unknown
    // kind are not in this figure.
    EXPECT_EQ(ledger().PendingCoin("Collect"), 200);

    ledger().ClearAndSave("Collect", Tombstone::kChips);
    EXPECT_EQ(record().PlayerChip, 1200);
    ASSERT_EQ(reporter.changes.size(), 1u);
    EXPECT_EQ(reporter.changes[0].Gain, 200);
    EXPECT_EQ(reporter.changes[0].Reason, "Collect");
    ledger().ClearAndSave("Collect", Tombstone::kChips);
    ledger().ClearAndSave("NoSuchPot", Tombstone::kChips);
    EXPECT_EQ(record().PlayerChip, 1200);
    EXPECT_EQ(reporter.changes.size(), 1u);

    // Clearing the chips left the experience under the same name pending, so each kind needs its
    // own clear.
    ledger().ClearAndSave("Collect", Tombstone::kExp);
    EXPECT_EQ(record().PlayerExp, 5);
    EXPECT_EQ(reporter.changes.size(), 1u);  // experience is never reported
}

TEST_F(LedgerTest, TheSaveCreditsEveryPotAndALaterClearDoesNothing) {
    ledger().Init();
    ledger().AddTempResource("Bonus", 500, Tombstone::kChips);
    ledger().AddTempResource("Giftbox", 0, Tombstone::kChips);
    ledger().AddTempResource("Collect", 300, Tombstone::kChips);
    ledger().AddTempResource("Collect", 12, Tombstone::kExp);
    // One report goes out per pot that held chips, each with its own reason, not one for the sum.
    // "Bonus" before "Collect" fits both the order of adding and the alphabet, so the checks below
    // do not tell which of the two decides.
    ledger().ClearAllAndSave();
    EXPECT_EQ(record().PlayerChip, 1800);
    EXPECT_EQ(record().PlayerExp, 12);
    ASSERT_EQ(reporter.changes.size(), 2u);  // the empty gift pot reports nothing
    EXPECT_EQ(reporter.changes[0].Reason, "Bonus");
    EXPECT_EQ(reporter.changes[1].Reason, "Collect");
    EXPECT_TRUE(ledger().AddCoin.empty());

    // A clear that comes after the save must find nothing left, or the same chips would be
    // credited twice.
    ledger().ClearAndSave("Bonus", Tombstone::kChips);
    ledger().ClearAndSave("Collect", Tombstone::kExp);
    EXPECT_EQ(record().PlayerChip, 1800);
    EXPECT_EQ(record().PlayerExp, 12);
}

// The save (SaveService, above the record and the ledger) credits the pending pots before
// writing; the record (a layer below) reaches the ledger only through the hooks the ledger
// installs as the program starts: its play-time count and its record id are the ledger's.
TEST_F(LedgerTest, TheRecordReachesTheLedgerThroughTheHooksItInstalls) {
    ledger().Init();
    ledger().AddTempResource("Collect", 300, Tombstone::kChips);
    game::SaveService::SaveData();  // a memory store: stored, though never on a disk
    EXPECT_EQ(record().PlayerChip, 1300) << "the save credits the pending pot first";
    // Read back from the store and not from the live record: had the write come before the credit,
    // 1000 would be stored here.
    const auto stored = game::SaveDataHelper::Get<game::GameData>(game::GameDataManager::DataKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PlayerChip, 1300);

    // Checked with ASSERT so that a hook that was not installed fails the test here instead of
    // being called.
    ASSERT_NE(game::StartupHooks::ledger.DataId, nullptr);
    EXPECT_EQ(game::StartupHooks::ledger.DataId(), ledger().DataId());
    const float before = achieve(AchievementStatus::LoveRoulette).FinishCount;
    game::StartupHooks::ledger.AddPlayTime(2.5f);
    EXPECT_FLOAT_EQ(achieve(AchievementStatus::LoveRoulette).FinishCount, before + 2.5f);
}

TEST_F(LedgerTest, PotsSumIn64BitsAndCreditInOneChange) {
    const int32_t most = std::numeric_limits<int32_t>::max();
    for (int i = 0; i < 3; ++i)
        ledger().AddTempResource("Collect", most, Tombstone::kChips);
    ledger().ClearAndSave("Collect", Tombstone::kChips);
    // Three times 2147483647 is 6442450941. Writing int64_t{most} makes the multiplication itself
    // 64-bit.
    EXPECT_EQ(record().PlayerChip, 1000 + 3 * int64_t{most});
    ASSERT_EQ(reporter.changes.size(), 1u);
    EXPECT_EQ(reporter.changes[0].Gain, 3 * int64_t{most});
}

// An id in the record is not enough: until the login flag is set as well, the device id is still
// the answer.
TEST_F(LedgerTest, DataIdIsTheUserCenterIdOnceLoggedIn) {
    EXPECT_EQ(ledger().DataId(), "device-id");
    record().QuorId = "quor-7";
    EXPECT_EQ(ledger().DataId(), "device-id");
    record().QuorLogin = true;
    EXPECT_EQ(ledger().DataId(), "quor-7");
}

}  // namespace
