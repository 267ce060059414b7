// p38-config odds over the shipped document, plain and as the build enciphers it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs the p38-config tool as a child process and checks its exit status and printed text. OddsOf
// builds the shell command from P38_BUILD_DIR and gathers the output in a ToolRun; LineOf then
// cuts out the row of one bet kind, so the tests compare short pieces of columns and not the whole
// report. Tests that need a document of their own write it to the temp directory and remove it at
// the end. A status of -1 stands for a pipe that did not open or a shell that did not exit
// normally.
struct ToolRun {
    int status = -1;
    std::string out;
};

// `errors`: the problems printed on stderr come into `out` too.
ToolRun OddsOf(const std::string& file, bool errors = false) {
    // P38_BUILD_DIR must be set by now, because a std::string cannot be built from a null pointer;
    // the tests assert it first. The single quotes keep a path with spaces in one argument.
    const std::string command = std::string(std::getenv("P38_BUILD_DIR")) + "/p38-config odds '" +
                                file + "' " + (errors ? "2>&1" : "2>/dev/null");
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    // Read to the end before pclose, so the tool can finish writing. The buffer has no terminating
    // zero, hence the append by length.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int raw = pclose(pipe);
    // pclose gives a wait status, not the exit code itself, so the code has to be unpacked before
    // a test can compare it with 0 or 2.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// The line of one kind, from its name to the end of the line.
std::string LineOf(const std::string& out, const std::string& kind) {
    // The newline before and the space after tie the match to a whole name at the start of a line.
    // The first match wins, so on the full output a kind on both wheels gives its American row.
    const size_t at = out.find("\n" + kind + " ");
    if (at == std::string::npos) return "";
    return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

TEST(OddsCommand, PrintsEveryKindOfTheShippedTable) {
    ASSERT_NE(std::getenv("P38_BUILD_DIR"), nullptr);
    const std::string files[] = {
        std::string(std::getenv("P38_SOURCE_DIR")) + "/assets/Data/config.xml",
        std::string(std::getenv("P38_ASSETS")) + "/Data/config"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const ToolRun run = OddsOf(file);
        ASSERT_EQ(run.status, 0);
        struct Case {
            const char* kind;
            const char* covered;  // "covered multiple" columns as printed
            const char* ret;
        };
        const Case cases[] = {
            {"straight", " 1        36", "36/38"},   {"split", " 2        18", "36/38"},
            {"street", " 3        12", "36/38"},     {"trio", " 3        12", "36/38"},
            {"top line", " 5         7", "35/38"},   {"corner", " 4         9", "36/38"},
            {"six line", " 6         6", "36/38"},   {"dozen", " 12         3", "36/38"},
            {"column", " 12         3", "36/38"},    {"half", " 18         2", "36/38"},
            {"red/black", " 18         2", "36/38"}, {"odd/even", " 18         2", "36/38"},
        };
        for (const Case& c : cases) {
            const std::string line = LineOf(run.out, c.kind);
            EXPECT_NE(line.find(c.covered), std::string::npos) << c.kind << ": " << line;
            EXPECT_NE(line.find(c.ret), std::string::npos) << c.kind << ": " << line;
        }
        EXPECT_NE(LineOf(run.out, "top line").find("5_0: 0 1 2 3 00"), std::string::npos);
    }
}

// A table being tuned: its odds are shown, and each problem says whether the game would refuse
// the document or only warn.
TEST(OddsCommand, ATableThatIsNotFitToPlayStillShowsItsOddsAndSaysWhy) {
    ASSERT_NE(std::getenv("P38_BUILD_DIR"), nullptr);
    const std::string file = ::testing::TempDir() + "odds-tuning.xml";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The first entry is refused for its zero payout; the second, whose key begins with the first
    // one's, is reported as never applying. The exit status is still 0.
    std::fputs(
        "<XmlConfig><BetReward Action=\"1_\" Payout=\"0\" />"
        "<BetReward Action=\"1_0\" Payout=\"40\" /></XmlConfig>",
        f);
    std::fclose(f);
    const ToolRun run = OddsOf(file, true);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(": refused: BetReward[0]: Payout 0 is not positive"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(": warning: BetReward[1]: Action \"1_0\" never applies"),
              std::string::npos)
        << run.out;
    EXPECT_NE(LineOf(run.out, "straight"), "") << run.out;
    std::remove(file.c_str());
}

// Both wheels, American first: on the single-zero wheel every kind returns 36/37 (the first four
// is a corner), and nothing covers 00.
TEST(OddsCommand, PrintsTheSingleZeroWheelAfterTheAmericanOne) {
    ASSERT_NE(std::getenv("P38_BUILD_DIR"), nullptr);
    const ToolRun run =
        OddsOf(std::string(std::getenv("P38_SOURCE_DIR")) + "/assets/Data/config.xml");
    ASSERT_EQ(run.status, 0);
    const size_t american = run.out.find("American wheel, 38 pockets\n");
    const size_t european = run.out.find("European wheel, 37 pockets\n");
    ASSERT_NE(american, std::string::npos) << run.out;
    ASSERT_NE(european, std::string::npos) << run.out;
    EXPECT_LT(american, european);
    // Cut at the heading, since LineOf would otherwise find the American rows first, and 00 may
    // well appear above it.
    const std::string single = run.out.substr(european);
    EXPECT_EQ(LineOf(single, "top line"), "");
    EXPECT_EQ(single.find("00"), std::string::npos) << single;
    for (const char* kind : {"straight", "split", "street", "trio", "corner", "six line", "dozen",
                             "column", "half", "red/black", "odd/even"}) {
        const std::string line = LineOf(single, kind);
        // 36/37 leaves 1/37 of the stake, which is the 2.7027% checked next.
        EXPECT_NE(line.find("36/37 = 0.972973"), std::string::npos) << kind << ": " << line;
        EXPECT_NE(line.find("2.7027%"), std::string::npos) << kind << ": " << line;
    }
    // The layout has 2 x 11 = 22 squares of four numbers, and the first four makes 23.
    EXPECT_NE(LineOf(single, "corner").find("   23 "), std::string::npos) << single;
}

// The columns return 3 whatever their entry says: a document that says 4 hears so, and the odds
// show the 3 that is paid.
TEST(OddsCommand, AColumnPayoutOtherThanThreeIsNamedAndThreeShown) {
    ASSERT_NE(std::getenv("P38_BUILD_DIR"), nullptr);
    const std::string file = ::testing::TempDir() + "odds-columns.xml";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("<XmlConfig><BetReward Action=\"row_\" Payout=\"4\" /></XmlConfig>", f);
    std::fclose(f);
    const ToolRun run = OddsOf(file, true);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(": warning: BetReward[0]: Payout 4 for \"row_1\" is not paid: a "
                           "column always returns 3 times its stake"),
              std::string::npos)
        << run.out;
    EXPECT_NE(LineOf(run.out, "column").find(" 12         3"), std::string::npos) << run.out;
    std::remove(file.c_str());
}

// A missing file and a file that is no table document both end with 2, unlike a refused table,
// which still exits with 0.
TEST(OddsCommand, AnUnreadableDocumentIsAUsageFailure) {
    ASSERT_NE(std::getenv("P38_BUILD_DIR"), nullptr);
    EXPECT_EQ(OddsOf("/nonexistent/config.xml").status, 2);
    EXPECT_EQ(OddsOf(std::string(std::getenv("P38_SOURCE_DIR")) + "/README.md").status, 2);
}

}  // namespace
