/*
 * Runs the p38-config executable as a child process and judges it by its exit status and by what
 * it prints. Write puts input files into the fixture's folder and returns their paths quoted,
 * ready to be joined into the argument text for Run, which hands the line to the shell. The
 * statuses expected are 0 for success, 1 for a file that is refused, differs or does not decipher,
 * and 2 for an unknown command.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "ShellDataFixture.h"

namespace game {
namespace {

// p38-config as whoever produces configuration runs it.
class ConfigToolTest : public ShellDataTest {
  public:
    void SetUp() override {
        ShellDataTest::SetUp();
        const char* build = std::getenv("P38_BUILD_DIR");
        // A skip in SetUp returns at once and keeps the test body from running, so tool_ is never
        // used while empty.
        if (!build) GTEST_SKIP() << "P38_BUILD_DIR is not set";
        tool_ = std::filesystem::path(build) / "p38-config";
        // P38_ASSETS takes precedence; without it the assets folder inside the build directory is
        // used.
        assets_ = std::getenv("P38_ASSETS") ? std::filesystem::path(std::getenv("P38_ASSETS"))
                                            : std::filesystem::path(build) / "assets";
    }

    struct Result {
        int status;
        std::string output;  // standard output and error together
    };
    // The arguments go to the shell unquoted, so a caller can pass a whole pipeline. Paths in them
    // must be quoted already, and the redirection at the end covers the last command of a
    // pipeline.
    Result Run(const std::string& args) {
        std::string command = "'" + tool_.string() + "' " + args + " 2>&1";
        FILE* p = popen(command.c_str(), "r");
        // The status stays -1 if the shell cannot be started, and is -1 again below if it ends
        // without a normal exit, so neither can pass for one of the tool's own statuses.
        Result r{-1, ""};
        if (!p) return r;
        char buf[4096];
        size_t n;
        // The output is read to its end before pclose; a tool that prints more than the pipe holds
        // would otherwise never finish.
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            r.output.append(buf, n);
        int status = pclose(p);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    std::string Write(const std::string& name, const std::string& text) {
        auto path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return "'" + path.string() + "'";
    }
    // Changes the first match only. If there is none, the test is marked as failed and the text
    // comes back unchanged, so the other rows still run.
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
    // The shell reports the status of the last command, here cmp, which is 0 only if the bytes
    // that were deciphered and enciphered again equal the shipped file. A failing decrypt or
    // encrypt shows up as a difference.
    Result r = Run("decrypt " + file + " - | '" + tool_.string() + "' encrypt - - | cmp - " + file);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(std::filesystem::exists(assets_ / "Data" / "config.xml")) << "no plain copy ships";
    r = Run("validate " + file);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(": ok (4 rooms"), std::string::npos) << r.output;
    // The key is wrong in content but sixteen characters long. Write is used here to get a quoted
    // output path inside the fixture's folder.
    r = Run("decrypt --key wrong-key-16byte " + file + " " + Write("out.xml", ""));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("does not decipher"), std::string::npos) << r.output;
}

TEST_F(ConfigToolTest, ValidatePrintsEachProblemWithItsElement) {
    const std::string good = FixtureConfigXml();
    struct Case {
        std::string xml;
        // validate takes a plain document as well as an enciphered one, and the rows mix both
        // forms.
        bool encipher;
        const char* expected;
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
        if (c.encipher) {
            std::string plain = file;
            // The empty file exists to obtain a quoted path, and encrypt then fills it. The
            // counter moves on twice for such a row: the second row uses doc1 and doc2.bytes, the
            // third doc3.
            file = Write("doc" + std::to_string(i++) + ".bytes", "");
            ASSERT_EQ(Run("encrypt " + plain + " " + file).status, 0);
        }
        Result r = Run("validate " + file);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.expected << "\n" << r.output;
    }
}

TEST_F(ConfigToolTest, DiffListsTheValuesThatChange) {
    const std::string good = FixtureConfigXml();
    std::string changed = Replace(good, "<InitCoin>5000</InitCoin>", "<InitCoin>6000</InitCoin>");
    // Takes out the last achievement, so diff has to report both the count falling from 24 to 23
    // and the values of the entry that is gone.
    changed = Replace(
        changed,
        "  <AchievementInfo Id=\"23\" Goal=\"24_33_123\" GoalReward=\"100_1000_10000\" />\n", "");
    const std::string a = Write("a.xml", good), b = Write("b.xml", changed);
    // The order of the files matters: the first is the old side, so the change reads 5000 -> 6000.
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
    EXPECT_EQ(Run("frobnicate").status, 2);
}

}  // namespace
}  // namespace game
