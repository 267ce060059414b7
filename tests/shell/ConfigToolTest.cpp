/*
 * Runs the built p38-config program through a shell and judges it by exit status and printed text,
 * as a user or script would. Each test writes its input files into the fixture's folder, passes
 * their quoted paths on the command line and searches the combined output. The exit status carries
 * meaning throughout: 0 for success, 1 for a negative answer such as a refused file, a difference
 * or a draw that does not hold, and 2 for input or a command the tool cannot use. The fairness
 * test also runs the documented Python script on the same data, so tool and document have to
 * agree.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "ShellDataFixture.h"
#include "game/shell/FairSeeds.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"

namespace game {
namespace {

// p38-config as whoever produces configuration runs it.
class ConfigToolTest : public ShellDataTest {
  public:
    // The base set-up runs first. Without a build folder there is no program to run, and a skip
    // raised here keeps the test body from running at all.
    void SetUp() override {
        ShellDataTest::SetUp();
        const char* build = std::getenv("P38_BUILD_DIR");
        if (!build) GTEST_SKIP() << "P38_BUILD_DIR is not set";
        tool_ = std::filesystem::path(build) / "p38-config";
        assets_ = std::getenv("P38_ASSETS") ? std::filesystem::path(std::getenv("P38_ASSETS"))
                                            : std::filesystem::path(build) / "assets";
    }

    // A status of -1 means that the command could not be started or did not exit normally, so it
    // matches none of the expected codes.
    struct Result {
        int status;
        std::string output;  // standard output and error together
    };
    // The arguments go to the shell as they are, which lets a test add a pipe but leaves the
    // quoting of paths to the caller.
    Result Run(const std::string& args) { return Shell("'" + tool_.string() + "' " + args); }
    static Result Shell(const std::string& line) {
        // The redirection belongs to the last command of a pipeline, and so does the exit status.
        // Error text of earlier stages is not captured.
        const std::string command = line + " 2>&1";
        FILE* p = popen(command.c_str(), "r");
        Result r{-1, ""};
        if (!p) return r;
        char buf[4096];
        size_t n;
        // Reads until the end of the output before pclose; otherwise a child with much to print
        // could block on a full pipe or be cut short.
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            r.output.append(buf, n);
        int status = pclose(p);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    // Returns the path already in single quotes, ready for a command line. The temporary stream is
    // closed at the end of its statement, so the text is on disk before a command reads it.
    std::string Write(const std::string& name, const std::string& text) {
        auto path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return "'" + path.string() + "'";
    }
    // Changes the first occurrence only. A missing text fails the test, so a change to the fixture
    // document cannot quietly turn a bad case into the good one.
    static std::string Replace(std::string text, const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }

    std::filesystem::path tool_, assets_;
};

TEST_F(ConfigToolTest, TheShippedFileDeciphersAndEnciphersBackByteForByte) {
    auto shipped = assets_ / "Data" / "config";
    if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "the build made no Data/config";
    const std::string file = "'" + shipped.string() + "'";
    // The status is that of cmp, so 0 means that the enciphered result equals the shipped file
    // byte for byte.
    Result r = Run("decrypt " + file + " - | '" + tool_.string() + "' encrypt - - | cmp - " + file);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(std::filesystem::exists(assets_ / "Data" / "config.xml")) << "no plain copy ships";
    r = Run("validate " + file);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(": ok (4 rooms"), std::string::npos) << r.output;
    r = Run("decrypt --key wrong-key-16byte " + file + " " + Write("out.xml", ""));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("does not decipher"), std::string::npos) << r.output;
}

TEST_F(ConfigToolTest, ValidatePrintsEachProblemWithItsElement) {
    const std::string good = FixtureConfigXml();
    struct Case {
        std::string xml;
        bool encipher;
        const char* expected;
        // An entry that can never apply is just a warning: "1_" comes first and is a prefix of
        // "1_0", so the price of 40 is out of reach, but the game can still play by the file.
        int status;  // 0: the game plays by it (warnings or not), 1: refused
    } cases[] = {
        {good, false, ": ok (", 0},
        {good, true, ": ok (", 0},
        {Replace(good, "<Bets>1_5_10_50_100</Bets>", "<Bets>1_5</Bets>"), false,
         ": PlayMode[0]/Bets: has 2 chip values; the tray needs at least 5", 1},
        {Replace(good, "Group=\"19\" Star=\"3\" Prop=\"7\"", "Group=\"25\" Star=\"3\" Prop=\"7\""),
         true, ": FavoInfo[191]: Group 25 is outside 0 to 19", 1},
        {Replace(good, "<InitCoin>5000</InitCoin>", "<InitCoin>5k</InitCoin>"), false,
         "XmlConfig/InitCoin: \"5k\" is not a 32-bit integer", 1},
        {"<XmlConfig />", false, ": AchievementInfo: there are 0 achievements", 1},
        {Replace(good, "TotalCoin=\"2100\"", "TotalCoin=\"-46000\""), false,
         ": StoreItem[1]: TotalCoin -46000 is not positive", 1},
        {Replace(
             good, "<BetReward Action=\"1_\" Payout=\"36\" />",
             "<BetReward Action=\"1_\" Payout=\"36\" /><BetReward Action=\"1_0\" Payout=\"40\" />"),
         false,
         ": warning: BetReward[1]: Action \"1_0\" never applies: BetReward[0] \"1_\" comes first",
         0},
    };
    int i = 0;
    for (const Case& c : cases) {
        std::string file = Write("doc" + std::to_string(i++), c.xml);
        // The same check has to work on plain and enciphered documents. Here the plain file is
        // enciphered by the tool first, and an empty file stands ready as its output.
        if (c.encipher) {
            std::string plain = file;
            file = Write("doc" + std::to_string(i++) + ".bytes", "");
            ASSERT_EQ(Run("encrypt " + plain + " " + file).status, 0);
        }
        Result r = Run("validate " + file);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.expected << "\n" << r.output;
    }
    // What is not a document at all is an input error (2), never a refusal (1), also beside a
    // good file.
    const std::string file = Write("good", good);
    // /dev/zero can be opened and has no end, so it must be turned away by its type before
    // anything tries to read it whole. The good file in front must not soften the status to 0.
    for (const auto& [input, says] :
         {std::pair<std::string, const char*>{folder_.string(), "not a file"},
          {"/dev/zero", "not a file"},
          {(folder_ / "missing.xml").string(), "no such file"}}) {
        Result r = Run("validate " + file + " " + input);
        EXPECT_EQ(r.status, 2) << input << "\n" << r.output;
        EXPECT_NE(r.output.find(input + ": " + says), std::string::npos) << r.output;
    }
}

TEST_F(ConfigToolTest, DiffListsTheValuesThatChange) {
    const std::string good = FixtureConfigXml();
    std::string changed = Replace(good, "<InitCoin>5000</InitCoin>", "<InitCoin>6000</InitCoin>");
    // Takes out the last achievement with its whole line. The tool is expected to report both the
    // new count and the values that went with the element, by its index 23.
    changed = Replace(
        changed,
        "  <AchievementInfo Id=\"23\" Goal=\"24_33_123\" GoalReward=\"100_1000_10000\" />\n", "");
    const std::string a = Write("a.xml", good), b = Write("b.xml", changed);
    Result r = Run("diff " + a + " " + b);
    EXPECT_EQ(r.status, 1) << r.output;
    for (const char* line : {"~ InitCoin: 5000 -> 6000", "~ AchievementInfo count: 24 -> 23",
                             "- AchievementInfo[23] Goal = 24_33_123"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    // Formatting and comments do not count.
    std::string reformatted = Replace(good, "<XmlConfig>", "<XmlConfig>\n<!-- a note -->\n\n");
    r = Run("diff " + a + " " + Write("c.xml", reformatted));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("no differences"), std::string::npos);
    // An unknown command shares status 2 with unreadable input, apart from the 1 that means
    // "differences found".
    EXPECT_EQ(Run("frobnicate").status, 2);
}

// A player's check of the draw: the revealed pairs of a played record listed by the tool, then
// checked by the tool and by the Python script of docs/fairness.md; a changed result fails
// both, naming it.
TEST_F(ConfigToolTest, FairnessListsARecordsRevealedPairsAndChecksThem) {
    GameData record = GameData::NewRecord(DateTime::Default1980());
    // Makes three revealed pairs of 4, 5 and 6 rounds, the middle one on 37 pockets, so that the
    // checker has to take the pocket count from each pair.
    for (int pair = 0; pair < 3; ++pair) {
        for (int round = 0; round < 4 + pair; ++round)
            FairSeeds::Draw(record, pair == 1 ? 37 : 38);
        FairSeeds::Reveal(record);
    }
    FairSeeds::SetClientSeed(record, "lucky \"seven\"");
    FairSeeds::Draw(record, 38);
    // Changing the client seed closes the pair in use, which is why the single "lucky" round is
    // listed as a fourth pair. The quotes in that seed test the escaping in the JSON output.
    FairSeeds::SetClientSeed(record, "after");
    FairSeeds::Draw(record, 38);  // the current pair: never listed
    const std::string secret = record.FairSeedPair->ServerSeed;
    ASSERT_TRUE(SaveDataHelper::SaveData("GameData", record));
    OpenStore();

    const Result listed = Run("fairness --list '" + folder_.string() + "'");
    ASSERT_EQ(listed.status, 0) << listed.output;
    // The server seed of the pair in use must stay out of the listing: together with the client
    // seed and the round number it would give away the coming pockets.
    EXPECT_EQ(listed.output.find(secret), std::string::npos);
    std::vector<std::string> lines;
    // Collects lines that end in a newline, so a last line without one would be missing from the
    // count of four.
    for (size_t at = 0, end; (end = listed.output.find('\n', at)) != std::string::npos;
         at = end + 1)
        lines.push_back(listed.output.substr(at, end - at));
    ASSERT_EQ(lines.size(), 4u) << listed.output;
    const SeedPair& first = record.RevealedSeedPairList[0];
    std::string results;
    for (int32_t r : first.Results)
        results += (results.empty() ? "" : ",") + std::to_string(r);
    EXPECT_EQ(lines[0], "{\"server_seed\":\"" + first.ServerSeed + "\",\"commitment\":\"" +
                            first.Commitment + "\",\"client_seed\":\"" + first.ClientSeed +
                            "\",\"pockets\":38,\"results\":[" + results + "]}");
    EXPECT_NE(lines[1].find("\"pockets\":37"), std::string::npos);
    EXPECT_NE(lines[3].find("\"client_seed\":\"lucky \\\"seven\\\"\""), std::string::npos);

    const char* source = std::getenv("P38_SOURCE_DIR");
    ASSERT_TRUE(source);
    const std::string doc = ReadFile(std::filesystem::path(source) / "docs" / "fairness.md");
    // The script is cut out of the document itself, so the check runs what a player would copy.
    // The 10 added below is the length of the opening fence with its newline.
    const size_t from = doc.find("```python\n");
    ASSERT_NE(from, std::string::npos);
    const size_t to = doc.find("```", from + 10);
    const std::string script = Write("check_pairs.py", doc.substr(from + 10, to - from - 10));
    const std::string good = Write("pairs.jsonl", listed.output);

    const Result checked = Run("fairness " + good);
    EXPECT_EQ(checked.status, 0) << checked.output;
    // 4 + 5 + 6 + 1 rounds make 16.
    EXPECT_NE(checked.output.find("4 pairs hold, 16 rounds"), std::string::npos) << checked.output;
    const Result python = Shell("python3 " + script + " " + good);
    EXPECT_EQ(python.status, 0) << python.output;

    // The third pair's second result changed by one pocket.
    std::string spoilt = listed.output;
    const SeedPair& third = record.RevealedSeedPairList[2];
    const std::string was =
        "[" + std::to_string(third.Results[0]) + "," + std::to_string(third.Results[1]) + ",";
    // The search starts at the third pair's server seed, so that an earlier pair beginning with
    // the same two results is not changed instead.
    const size_t at = spoilt.find(was, spoilt.find(third.ServerSeed));
    ASSERT_NE(at, std::string::npos);
    // The remainder keeps the changed value a real pocket, 37 becoming 0, so the refusal must come
    // from the recomputed draw and not from a range check.
    const int32_t changed = (third.Results[1] + 1) % 38;
    spoilt.replace(at, was.size(),
                   "[" + std::to_string(third.Results[0]) + "," + std::to_string(changed) + ",");
    const std::string bad = Write("spoilt.jsonl", spoilt);
    const Result refused = Run("fairness " + bad);
    EXPECT_EQ(refused.status, 1);
    // The 3 is the line in the file, counted from 1, while nonces count from 0: the second result
    // is nonce 1.
    EXPECT_NE(refused.output.find(":3: does not hold: nonce 1 gave " + std::to_string(changed)),
              std::string::npos)
        << refused.output;
    const Result pythonRefused = Shell("python3 " + script + " " + bad);
    EXPECT_EQ(pythonRefused.status, 1);
    EXPECT_NE(pythonRefused.output.find("pair 3: nonce 1 gave " + std::to_string(changed)),
              std::string::npos)
        << pythonRefused.output;

    // What it cannot read.
    EXPECT_EQ(Run("fairness --list '" + (folder_ / "nowhere").string() + "'").status, 2);
    EXPECT_EQ(Run("fairness " + Write("junk.jsonl", "{\"server_seed\": 1}\n")).status, 2);
    // A file without any pair is an input error, so that an empty check cannot pass for a
    // successful one.
    EXPECT_EQ(Run("fairness " + Write("empty.jsonl", "\n")).status, 2);
}

}  // namespace
}  // namespace game
