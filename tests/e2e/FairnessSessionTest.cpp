// The checkable draw as a player meets it in the real program, headless and offline: the
// commitment on the Fairness page before the first bet, three rounds drawn from that pair, the
// reveal (the pair checked by the game, by p38-config fairness and by the Python script of
// docs/fairness.md), a new client seed that the next round is drawn with, and the page in
// each language. Screenshots go to $P38_SHOT_DIR when it is set.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "game/rules/FairDraw.h"
#include "game/rules/Wheel.h"
#include "game/shell/FairSeeds.h"

namespace p38e2e {
namespace {

constexpr const char* kHistory = "Canvas/HistoryPanel/panel/";
constexpr const char* kPage = "Canvas/FairnessPanel/panel/";

class FairnessSession : public LaunchTest {
  protected:
    std::string Shot(const std::string& name) const {
        const char* keep = std::getenv("P38_SHOT_DIR");
        return ((keep && *keep ? fs::path(keep) : dir_) / name).string();
    }
    // A returning player whose seed pair is known to the test (never to the page).
    game::GameData Player(const std::string& language = "English") {
        game::GameData record = ReturningPlayer(250000);
        record.Language = language;
        pair_ = game::FairSeeds::NewPair("table-one");
        record.FairSeedPair = pair_;
        return record;
    }
    static std::string Open() {
        return std::string("tap Canvas/InfoParent/historyBtn\nframes 3\ntap ") + kHistory +
               "fairnessBtn\nframes 3\nexpect " + kPage + "list visible\n";
    }
    static std::string Backspaces(int count) {
        std::string keys;
        for (int i = 0; i < count; ++i)
            keys += "key backspace\n";
        return keys;
    }
    static std::string Close() { return "back\nframes 2\nback\nframes 2\n"; }
    static std::string Round() {
        return "tap Canvas/TableParent/ColliderLayer/Outside/red\n"
               "tap Canvas/TableParent/spinBtn\n"
               "wait 12\n";
    }
    std::string Tool(const std::string& args) const {
        const char* build = std::getenv("P38_BUILD_DIR");
        return "'" + std::string(build ? build : "build") + "/p38-config' " + args;
    }

    game::SeedPair pair_;
};

TEST_F(FairnessSession, RoundsARevealAndANewClientSeedAsThePlayerChecksThem) {
    WriteRecord(Player());
    const std::string commitment = pair_.Commitment;
    const std::string script =
        "frames 12\n"
        "tap Canvas/RoomItems/Viewport/Content/Room1\n"
        "wait 2\n" +
        Open() +
        // Before the first bet: the pair's commitment, never its seed; nonce 0.
        "expect " + kPage + "commitment/line0 text \"" + commitment.substr(0, 32) + "\"\n" +
        "expect " + kPage + "commitment/line1 text \"" + commitment.substr(32) + "\"\n" +
        "expect " + kPage + "field/Text text \"table-one\"\n" + "expect " + kPage +
        "nonce text \"Nonce: 0 (spins with this seed pair)\"\n" + "expect " + kPage +
        "list/empty visible\n" + "shot " + Shot("fairness-before-bets.png") + "\n" + Close() +
        Round() + Round() + Round() + Open() + "expect " + kPage +
        "nonce text \"Nonce: 3 (spins with this seed pair)\"\n" + "tap " + kPage +
        "revealBtn\n"
        "frames 2\n"
        "expect " +
        kPage + "nonce text \"Nonce: 0 (spins with this seed pair)\"\n" + "expect " + kPage +
        "list/viewport/content/pair0/check text \"Checked by the game\"\n" + "expect " + kPage +
        "list/viewport/content/pair0/title text \"Pair 1 · spins: 3 · pockets: 38\"\n" + "expect " +
        kPage + "list/viewport/content/pair0/seed0 text \"" + pair_.ServerSeed.substr(0, 32) +
        "\"\n" + "expect " + kPage + "list/viewport/content/pair0/seed1 text \"" +
        pair_.ServerSeed.substr(32) + "\"\n" + "shot " + Shot("fairness-revealed.png") + "\n" +
        // A new client seed, typed between rounds over the 9 characters of the old one.
        "tap " + kPage + "field\n" + Backspaces(9) +
        "type \"lucky seven\"\n"
        "key return\n"
        "frames 2\n"
        "expect " +
        kPage + "field/Text text \"lucky seven\"\n" + "shot " + Shot("fairness-new-seed.png") +
        "\n" + "tap " + kPage + "howBtn\nframes 2\nexpect " + kPage + "recipe visible\n" + "shot " +
        Shot("fairness-recipe.png") + "\n" + Close() + Round() + "quit\n";
    Session s = Run(script, "", "--size 2340x1080");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(s.output.find("fixed by a test driver"), std::string::npos);

    const auto after = ReadRecord();
    ASSERT_TRUE(after && after->FairSeedPair);
    // The first pair, revealed with its three rounds; the empty pair the seed change ended is
    // not kept; the round after the change is drawn with the new client seed.
    ASSERT_EQ(after->RevealedSeedPairList.size(), 1u);
    const game::SeedPair& revealed = after->RevealedSeedPairList[0];
    EXPECT_EQ(revealed.ServerSeed, pair_.ServerSeed);
    EXPECT_EQ(revealed.Commitment, commitment);
    EXPECT_EQ(revealed.Results.size(), 3u);
    const game::SeedPair& now = *after->FairSeedPair;
    EXPECT_EQ(now.ClientSeed, "lucky seven");
    ASSERT_EQ(now.Results.size(), 1u);
    EXPECT_EQ(now.Results[0],
              game::DrawFairPocket(now.ServerSeed, "lucky seven", 0, 38, &game::FairSeeds::Hmac));
    // The rounds the player saw are the pair's.
    for (int32_t n : revealed.Results)
        EXPECT_NE(s.output.find("Round " + game::NumText(n) + ": stake 100"), std::string::npos);

    // The pair checked outside the game.
    const Session listed = Shell(Tool("fairness --list '" + DataDir().string() + "'"));
    ASSERT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_EQ(listed.output.find(now.ServerSeed), std::string::npos);
    const fs::path pairs = dir_ / "pairs.jsonl";
    std::ofstream(pairs) << listed.output;
    const Session checked = Shell(Tool("fairness '" + pairs.string() + "'"));
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_NE(checked.output.find("1 pair holds, 3 rounds"), std::string::npos) << checked.output;
    const char* source = std::getenv("P38_SOURCE_DIR");
    ASSERT_TRUE(source);
    std::ifstream doc(fs::path(source) / "docs" / "fairness.md");
    const std::string text((std::istreambuf_iterator<char>(doc)), {});
    const size_t from = text.find("```python\n") + 10;
    const fs::path py = dir_ / "check_pairs.py";
    std::ofstream(py) << text.substr(from, text.find("```", from) - from);
    const Session python = Shell("python3 '" + py.string() + "' '" + pairs.string() + "'");
    EXPECT_EQ(python.exitCode, 0) << python.output;
}

// A pair's rounds are all on one wheel: two rounds on the American table, then the single-zero
// table opens and reveals that pair before its own first round; its rounds are drawn over 37.
TEST_F(FairnessSession, ATableOfAnotherWheelStartsAPairOfItsOwn) {
    WriteRecord(Player());
    const std::string room0 = "tap Canvas/RoomItems/Viewport/Content/Room0\nwait 2\n";
    const std::string script = "frames 12\n" + room0 + Round() + Round() +
                               "tap Canvas/InfoParent/backBtn\nwait 2\n"
                               "tap Canvas/WheelChoice/european\nframes 2\n" +
                               room0 + Open() + "expect " + kPage +
                               "nonce text \"Nonce: 0 (spins with this seed pair)\"\n" + "expect " +
                               kPage +
                               "list/viewport/content/pair0/title text \"Pair 1 · spins: 2 · "
                               "pockets: 38\"\n" +
                               Close() + Round() + Round() + Round() + "quit\n";
    Session s = Run(script);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const auto after = ReadRecord();
    ASSERT_TRUE(after && after->FairSeedPair);
    ASSERT_EQ(after->RevealedSeedPairList.size(), 1u);
    EXPECT_EQ(after->RevealedSeedPairList[0].ServerSeed, pair_.ServerSeed);
    EXPECT_EQ(after->RevealedSeedPairList[0].Pockets, 38);
    const game::SeedPair& now = *after->FairSeedPair;
    EXPECT_EQ(now.Pockets, 37);
    ASSERT_EQ(now.Results.size(), 3u);
    for (size_t nonce = 0; nonce < now.Results.size(); ++nonce)
        EXPECT_EQ(now.Results[nonce],
                  game::DrawFairPocket(now.ServerSeed, now.ClientSeed, static_cast<int64_t>(nonce),
                                       37, &game::FairSeeds::Hmac));
    EXPECT_EQ(game::FairSeeds::Problem(now), std::nullopt);
}

// The page in each language the game ships, with a revealed pair, at a phone's and a
// tablet's shape (every shape with $P38_SHOT_DIR set; two otherwise).
TEST_F(FairnessSession, ThePageInEveryLanguage) {
    struct Case {
        const char* language;
        const char* reveal;  // the reveal button's label
        const char* size;
    };
    std::vector<Case> cases = {{"Chinese", "公开并启用新种子", "1024x768"},
                               {"Traditional", "公開並啟用新種子", "2340x1080"},
                               {"English", "Reveal and start a new seed", "1024x768"}};
    const char* keep = std::getenv("P38_SHOT_DIR");
    if (keep && *keep) {
        cases.push_back({"Chinese", "公开并启用新种子", "2340x1080"});
        cases.push_back({"Traditional", "公開並啟用新種子", "1024x768"});
        cases.push_back({"English", "Reveal and start a new seed", "2340x1080"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.size);
        game::GameData record = Player(c.language);
        for (int i = 0; i < 60; ++i)
            game::FairSeeds::Draw(record, 38);
        game::FairSeeds::Reveal(record);
        for (int i = 0; i < 4; ++i)
            game::FairSeeds::Draw(record, 38);
        game::FairSeeds::Reveal(record);
        game::FairSeeds::Draw(record, 38);
        WriteRecord(record);
        const std::string name = std::string("fairness-") + c.language + "-" + c.size;
        const std::string script =
            "frames 12\ntap Canvas/RoomItems/Viewport/Content/Room1\n"
            "wait 2\n" +
            Open() + "expect " + kPage + "revealBtn/label text \"" + c.reveal + "\"\n" + "expect " +
            kPage + "list/viewport/content/pair1 visible\n" + "shot " + Shot(name + ".png") + "\n" +
            "tap " + kPage + "howBtn\nframes 2\nshot " + Shot(name + "-recipe.png") + "\nquit\n";
        Session s = Run(script, "", std::string("--size ") + c.size);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_EQ(s.output.find("Localization Key Not Found"), std::string::npos) << s.output;
    }
}

}  // namespace
}  // namespace p38e2e
