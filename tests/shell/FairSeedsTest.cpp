// The checkable draw on the record: the published vector, the nonce, reveals, the client seed,
// the checks of a revealed pair, and the pairs' stored form.
#include "game/shell/FairSeeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellDataFixture.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"

namespace game {
namespace {

// GoogleTest builds a new fixture object for each test, so the record starts without a seed pair
// every time, and no draw carries over from one test to the next.
class FairSeedsTest : public ShellDataTest {
  public:
    GameData record = GameData::NewRecord(DateTime::Default1980());

    // The pair of the published vector: 64 "0" characters, client seed "abc".
    static SeedPair ZeroPair() {
        SeedPair pair;
        pair.ServerSeed = std::string(64, '0');
        // The commitment hashes the 64 characters as text, not the 32 bytes they would stand for
        // as hex. Hashing the decoded bytes would give another digest and fail the published
        // value.
        pair.Commitment = HexText(FairSeeds::Sha256(pair.ServerSeed));
        pair.ClientSeed = "abc";
        // A check recomputes the results for this pocket count, and reports a pair whose count is
        // 0.
        pair.Pockets = 38;
        return pair;
    }
};

// Pins the exact formula. If the hash input, the nonce or the reduction to pockets changed,
// results already drawn could no longer be reproduced from their revealed seeds.
TEST_F(FairSeedsTest, ThePublishedVectorHolds) {
    std::vector<int32_t> drawn;
    for (int64_t nonce = 0; nonce < 5; ++nonce)
        drawn.push_back(DrawFairPocket(std::string(64, '0'), "abc", nonce, 38, &FairSeeds::Hmac));
    EXPECT_EQ(drawn, (std::vector<int32_t>{32, 25, 24, 31, 22}));
    EXPECT_EQ(ZeroPair().Commitment,
              "60e05bd1b195af2f94112fa7197a5c88289058840ce7c6df9693756bc6250f55");

    // The same through the record: a pair at nonce 0 draws the vector round by round.
    record.FairSeedPair = ZeroPair();
    // Zero stands for a pair not yet tied to a wheel. The first draw sets it to 38, as the last
    // line of the test confirms, without replacing the pair.
    record.FairSeedPair->Pockets = 0;
    for (int32_t expected : {32, 25, 24, 31, 22})
        EXPECT_EQ(FairSeeds::Draw(record, 38), expected);
    // Five draws used nonces 0 to 4, so the next one is 5.
    EXPECT_EQ(record.FairSeedPair->Nonce(), 5);
    EXPECT_EQ(record.FairSeedPair->Pockets, 38);
}

TEST_F(FairSeedsTest, ANewPairCommitsToAFreshSecretSeed) {
    const SeedPair a = FairSeeds::NewPair();
    const SeedPair b = FairSeeds::NewPair();
    // The form a check demands later: 64 lowercase hex characters.
    EXPECT_TRUE(IsDigestHex(a.ServerSeed));
    EXPECT_NE(a.ServerSeed, b.ServerSeed);
    EXPECT_EQ(a.Commitment, HexText(FairSeeds::Sha256(a.ServerSeed)));
    EXPECT_EQ(a.ClientSeed.size(), kClientSeedDefaultHex);
    EXPECT_EQ(a.ClientSeed.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a.ClientSeed, b.ClientSeed);
    EXPECT_EQ(FairSeeds::NewPair("mine").ClientSeed, "mine");
    EXPECT_EQ(a.Nonce(), 0);
    // Making and announcing a pair never logs its secret.
    FairSeeds::Current(record);
    // Current() has just made the pair, as the record had none. The commitment may be shown before
    // the first round, while the seed would let the player compute the results in advance.
    EXPECT_FALSE(log_->Contains(record.FairSeedPair->ServerSeed));
    EXPECT_TRUE(log_->Contains(record.FairSeedPair->Commitment));
}

TEST_F(FairSeedsTest, ARevealKeepsThePairWithItsRoundsAndStartsAnotherAtNonceZero) {
    // A copy, since the reveal below replaces the pair in the record.
    const SeedPair first = FairSeeds::Current(record);
    std::vector<int32_t> drawn;
    for (int i = 0; i < 7; ++i)
        drawn.push_back(FairSeeds::Draw(record, 38));
    EXPECT_FALSE(log_->Contains(first.ServerSeed));

    const SeedPair ended = FairSeeds::Reveal(record);
    EXPECT_EQ(ended.ServerSeed, first.ServerSeed);
    // The results are kept in the order drawn, so the position of each one is its nonce.
    EXPECT_EQ(ended.Results, drawn);
    ASSERT_EQ(record.RevealedSeedPairList.size(), 1u);
    EXPECT_EQ(record.RevealedSeedPairList[0], ended);
    EXPECT_EQ(FairSeeds::Problem(ended), std::nullopt);
    EXPECT_TRUE(log_->Contains(first.ServerSeed));  // shown once revealed

    const SeedPair& next = FairSeeds::Current(record);
    // With the server seed known, every further draw of that pair could be computed, so play must
    // go on with a new secret. The player's own seed is carried over.
    EXPECT_NE(next.ServerSeed, first.ServerSeed);
    EXPECT_NE(next.Commitment, first.Commitment);
    EXPECT_EQ(next.ClientSeed, first.ClientSeed);
    EXPECT_EQ(next.Nonce(), 0);

    // A pair that drew nothing has nothing to check: it is not kept.
    FairSeeds::Reveal(record);
    EXPECT_EQ(record.RevealedSeedPairList.size(), 1u);
}

TEST_F(FairSeedsTest, ANewClientSeedRevealsThePairAndDrawsTheNextRoundWithIt) {
    // One round, so that the old pair has something to check and is kept when it is revealed.
    FairSeeds::Draw(record, 38);
    const SeedPair before = FairSeeds::Current(record);
    // The same seed, or text that is no seed, changes nothing.
    for (std::string_view same : {std::string_view(before.ClientSeed), std::string_view("   "),
                                  std::string_view("\x01\x02")}) {
        // No value means that no pair was ended. Blank text counts as no seed, and so does text
        // made only of control characters.
        EXPECT_EQ(FairSeeds::SetClientSeed(record, same), std::nullopt);
        EXPECT_EQ(*record.FairSeedPair, before);
    }
    const auto ended = FairSeeds::SetClientSeed(record, "  lucky seven  ");
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->ServerSeed, before.ServerSeed);
    const SeedPair now = FairSeeds::Current(record);
    // The spaces around the seed are trimmed and the one inside is kept. The trimmed text is what
    // enters the draw.
    EXPECT_EQ(now.ClientSeed, "lucky seven");
    EXPECT_EQ(now.Nonce(), 0);
    EXPECT_NE(now.ServerSeed, before.ServerSeed);
    EXPECT_EQ(FairSeeds::Draw(record, 38),
              DrawFairPocket(now.ServerSeed, "lucky seven", 0, 38, &FairSeeds::Hmac));
    EXPECT_EQ(record.RevealedSeedPairList.size(), 1u);
}

TEST_F(FairSeedsTest, PairsStayBoundedAndOneWheelEach) {
    // A pair that reaches its round limit is revealed after its last round.
    for (size_t i = 0; i < kSeedPairRounds; ++i)
        FairSeeds::Draw(record, 38);
    // No call to Reveal was made: the draw that fills the pair ends it, so the next pair is
    // already in place at nonce 0.
    ASSERT_EQ(record.RevealedSeedPairList.size(), 1u);
    EXPECT_EQ(record.RevealedSeedPairList[0].Results.size(), kSeedPairRounds);
    EXPECT_EQ(FairSeeds::Current(record).Nonce(), 0);

    // A round on another wheel starts a pair of its own.
    FairSeeds::Draw(record, 38);
    // The pair was tied to 38 pockets by the draw above, so this call changes nothing. Asking for
    // 37 then ends it after its single round, which makes two revealed pairs.
    FairSeeds::ReadyFor(record, 38);
    EXPECT_EQ(record.RevealedSeedPairList.size(), 1u);
    FairSeeds::ReadyFor(record, 37);
    EXPECT_EQ(record.RevealedSeedPairList.size(), 2u);
    const int32_t european = FairSeeds::Draw(record, 37);
    EXPECT_LT(european, 37);
    EXPECT_EQ(record.FairSeedPair->Pockets, 37);
    FairSeeds::Draw(record, 38);  // the table changed under the draw: revealed there
    ASSERT_EQ(record.RevealedSeedPairList.size(), 3u);
    EXPECT_EQ(record.RevealedSeedPairList.back().Pockets, 37);
    // The pair is checked with its own pocket count, 37, although the table has moved on to 38.
    EXPECT_EQ(FairSeeds::Problem(record.RevealedSeedPairList.back()), std::nullopt);

    // The oldest revealed pairs go beyond the kept count.
    for (size_t i = 0; i < kKeptSeedPairs + 5; ++i) {
        FairSeeds::Draw(record, 38);
        FairSeeds::Reveal(record);
    }
    // New pairs are added at the back and the oldest are dropped from the front. The first pass of
    // the loop ends a pair of two rounds, one of them drawn before the loop, and the later passes
    // end pairs of one.
    EXPECT_EQ(record.RevealedSeedPairList.size(), kKeptSeedPairs);
    EXPECT_EQ(record.RevealedSeedPairList.back().Results.size(), 1u);
}

TEST_F(FairSeedsTest, ACheckNamesTheFirstThingThatDoesNotHold) {
    SeedPair good = ZeroPair();
    good.Results = {32, 25, 24, 31, 22};
    ASSERT_EQ(FairSeeds::Problem(good), std::nullopt);
    struct Case {
        const char* what;
        void (*spoil)(SeedPair&);
        const char* says;
    };
    // The cases follow the order of the checks. Changing the last character of the seed keeps its
    // form valid, so the commitment is what fails. The client seed is not part of the commitment,
    // so changing it shows only as a wrong result, at nonce 0. Changing the fourth result leaves
    // nonces 0 to 2 in order and is named at nonce 3.
    const Case cases[] = {
        {"short seed", [](SeedPair& p) { p.ServerSeed.pop_back(); }, "not 64 lowercase hex"},
        {"upper case", [](SeedPair& p) { p.ServerSeed[0] = 'A'; }, "not 64 lowercase hex"},
        {"other seed", [](SeedPair& p) { p.ServerSeed[63] = '1'; }, "commitment"},
        {"other commitment", [](SeedPair& p) { p.Commitment[0] = 'f'; }, "commitment"},
        {"changed result", [](SeedPair& p) { p.Results[3] = 30; },
         "nonce 3 gave 30, the seeds give 31"},
        {"other client seed", [](SeedPair& p) { p.ClientSeed = "abd"; }, "nonce 0 gave 32"},
        {"other wheel", [](SeedPair& p) { p.Pockets = 37; }, "nonce 0 gave 32, the seeds give 21"},
        {"no wheel", [](SeedPair& p) { p.Pockets = 0; }, "no pocket count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy, so that each case carries one fault only.
        SeedPair spoilt = good;
        c.spoil(spoilt);
        const auto problem = FairSeeds::Problem(spoilt);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(c.says), std::string::npos) << *problem;
    }
}

TEST_F(FairSeedsTest, PairsReadBackAndARecordWithoutThemKeepsItsForm) {
    const std::string old = TestData("record_before_favourites.xml");
    GameData d = XmlHelper::DeserializeStringToObject<GameData>(old);
    EXPECT_FALSE(d.FairSeedPair);
    // A record without a pair writes no element for it, which keeps the old form byte for byte.
    EXPECT_EQ(XmlHelper::SerializeObjectToString(d), old);

    for (int i = 0; i < 3; ++i)
        FairSeeds::Draw(d, 38);
    FairSeeds::Reveal(d);
    // The seed holds XML markup and a two-byte UTF-8 character, to test escaping on the way
    // through the store. The pair it replaces had drawn nothing after the reveal, so the list
    // still holds one pair.
    FairSeeds::SetClientSeed(d, "<&> \xC2\xB7 mine");
    FairSeeds::Draw(d, 38);
    ASSERT_TRUE(SaveDataHelper::SaveData("GameData", d));
    OpenStore();  // a new launch
    const auto back = SaveDataHelper::Get<GameData>("GameData");
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == d);
    EXPECT_EQ(back->FairSeedPair->ClientSeed, "<&> \xC2\xB7 mine");
    EXPECT_EQ(back->RevealedSeedPairList.size(), 1u);
    EXPECT_EQ(log_->ErrorCount(), 0);

    // A results text that is not numbers is a field of the wrong type: it alone takes its
    // default (logged), the rest of the record is kept.
    std::string xml = XmlHelper::SerializeObjectToString(d);
    // Only one round was drawn with this pair, so its results text is a single number. Replacing
    // that number and leaving the closing tag keeps the XML well formed, and only the value is
    // wrong.
    const std::string results = "<Results>" + std::to_string(d.FairSeedPair->Results[0]);
    ASSERT_NE(xml.find(results), std::string::npos);
    xml.replace(xml.find(results), results.size(), "<Results>x");
    const GameData read = XmlHelper::DeserializeStringToObject<GameData>(xml);
    ASSERT_TRUE(read.FairSeedPair);
    EXPECT_TRUE(read.FairSeedPair->Results.empty());
    EXPECT_EQ(read.FairSeedPair->ClientSeed, d.FairSeedPair->ClientSeed);
    EXPECT_EQ(read.RevealedSeedPairList, d.RevealedSeedPairList);
    EXPECT_TRUE(log_->ContainsError("Results"));
}

TEST_F(FairSeedsTest, AStoredPairThatDoesNotHoldIsReplacedAtStartUp) {
    FairSeeds::Fit(record);  // none: one is made
    ASSERT_TRUE(record.FairSeedPair);
    const SeedPair made = *record.FairSeedPair;
    FairSeeds::Draw(record, 38);
    FairSeeds::Fit(record);  // it holds: kept
    EXPECT_EQ(record.FairSeedPair->ServerSeed, made.ServerSeed);
    EXPECT_EQ(log_->ErrorCount(), 0);

    // Adding one modulo 38 always gives a different pocket that still exists on the wheel, 37
    // becoming 0. The fault can therefore only be found by drawing the round again.
    record.FairSeedPair->Results[0] = (record.FairSeedPair->Results[0] + 1) % 38;
    FairSeeds::Fit(record);
    EXPECT_NE(record.FairSeedPair->ServerSeed, made.ServerSeed);
    EXPECT_EQ(record.FairSeedPair->ClientSeed, made.ClientSeed);
    EXPECT_EQ(record.FairSeedPair->Nonce(), 0);
    EXPECT_EQ(log_->ErrorCount(), 1);
    EXPECT_FALSE(log_->Contains(made.ServerSeed));  // never revealed
    // Unlike a pair ended by a reveal or a change of wheel, the rejected one is discarded and does
    // not join the list, even though it had a round.
    EXPECT_TRUE(record.RevealedSeedPairList.empty());
}

}  // namespace
}  // namespace game
