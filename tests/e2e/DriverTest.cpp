// Scripted headless sessions of the real program: the demo scene (--scene Demo; the game
// starts on its own first scene otherwise) driven by the script driver.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built pocket38 program as a child process and judges it from outside, by its exit code,
// its printed text and the files it leaves. The fixture gives a test its own folder, writes the
// script there and starts the program from inside it, so relative screenshot names and the saved
// data land where the assertions look. Session carries the outcome back. Failing scripts take the
// same path from a table of cases, while the command-line test builds its own commands, since the
// options the fixture adds would hide the slips it checks.
struct Session {
    // Outside the 0 to 255 range of a real exit status, so a session that never started matches no
    // expected code.
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. A parameterised test's
        // name ends in an index such as "/0", which adds a folder level that create_directories
        // makes too.
        dir_ = fs::temp_directory_path() /
               ("p38-e2e-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, and data left by an earlier run would change how the program
        // starts.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    Session Run(const std::string& script, const std::string& extra = "") {
        const fs::path s = dir_ / "session.txt";
        // The unnamed stream is closed at the end of this statement, so the whole script is on
        // disk before the program reads it.
        std::ofstream(s) << script;
        const char* build = std::getenv("P38_BUILD_DIR");
        const std::string exe = std::string(build ? build : "build") + "/pocket38";
        // The paths are quoted against spaces, but extra is not, so that "--size 960x540" splits
        // into two arguments. Joining stderr to stdout lets a test find a message whichever stream
        // carried it.
        const std::string cmd = "cd '" + dir_.string() + "' && '" + exe +
                                "' --headless --data-dir '" + (dir_ / "data").string() +
                                "' --script '" + s.string() + "' --scene Demo " + extra + " 2>&1";
        Session out;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return out;
        char buf[4096];
        size_t n;
        // Reads to the end of the pipe before pclose, since a child with much to print would
        // otherwise block or be cut off. The buffer has no terminating zero, hence the explicit
        // length.
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.output.append(buf, n);
        const int status = pclose(p);
        // pclose gives a wait status, from which the exit code has to be unpacked.
        out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return out;
    }

    fs::path dir_;
};

// Width and height from a PNG's IHDR chunk; {0, 0} when the file is not a PNG.
std::pair<int, int> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Enough for the 8-byte signature, the chunk's length and type (4 bytes each), then width at
    // offset 16 and height at 20.
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    // A missing file or one shorter than 24 bytes fails the read and also ends here.
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    // PNG numbers are big-endian: bytes 0, 0, 5, 0 give 5 << 8 = 1280.
    auto be = [&](int at) {
        return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    return {be(16), be(20)};
}

TEST_F(DriverTest, ADemoSessionTapsDragsChecksAndTakesAScreenshot) {
    const Session s = Run(R"(# the demo scene, played
frames 2
expect Canvas/title visible
tap Canvas/spinBtn
wait 0.5
expect Canvas/status text "Spins: 1"
tap Canvas/spinBtn
expect Canvas/status text "Spins: 2"
drag Canvas/chip Canvas/dropZone
expect Canvas/status text "Dropped on the box"
log all checks passed
shot demo.png
)");
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_NE(s.output.find("script: all checks passed"), std::string::npos) << s.output;
    // No size option was passed, so this is the program's default size.
    const auto size = PngSize(dir_ / "demo.png");
    EXPECT_EQ(size.first, 1280);
    EXPECT_EQ(size.second, 720);
    EXPECT_GT(fs::file_size(dir_ / "demo.png"), 10000u);  // a drawn scene, not a blank frame
    EXPECT_TRUE(fs::exists(dir_ / "data" / "pocket38.log"));
}

// A tap only when the node is shown: a missing or hidden one is passed over, a shown one tapped.
TEST_F(DriverTest, TapIfTapsOnlyAShownNode) {
    // The count of 1 shows that the second tapif did tap, and exit code 0 that the missing node
    // did not end the script.
    const Session s = Run(R"(frames 2
tapif Canvas/noSuchButton
tapif Canvas/spinBtn
wait 0.5
expect Canvas/status text "Spins: 1"
)");
    EXPECT_EQ(s.exitCode, 0) << s.output;
}

TEST_F(DriverTest, TheScreenshotFollowsTheSizeOption) {
    const Session s = Run("frames 1\nshot small.png\n", "--size 960x540");
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(PngSize(dir_ / "small.png"), (std::pair<int, int>{960, 540}));
}

struct FailCase {
    const char* label;
    const char* script;
    // Matched as a substring, so a case may give only the telling part of the message.
    const char* mustSay;
};

// Names the case in test listings.
void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.label;
}

class FailingScript : public DriverTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailingScript, EndsWithAClearMessageAndANonZeroExit) {
    const FailCase& c = GetParam();
    const Session s = Run(c.script);
    EXPECT_EQ(s.exitCode, 1) << c.label << "\n" << s.output;
    EXPECT_NE(s.output.find(c.mustSay), std::string::npos) << c.label << "\n" << s.output;
}

// Script lines count from 1: in the first case the tap follows two other commands, hence
// "session.txt:3".
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingScript,
    ::testing::Values(
        FailCase{"tap on a missing node",
                 "frames 1\nwait 0.1\ntap Canvas/noSuchButton\nshot never.png\n",
                 "session.txt:3: tap: no node \"Canvas/noSuchButton\""},
        FailCase{"expect on a missing node", "expect Canvas/missing/deeper visible\n",
                 "session.txt:1: expect: no node \"Canvas/missing/deeper\""},
        FailCase{"wrong text", "frames 1\nexpect Canvas/spinBtn/label text \"STOP\"\n",
                 "shows \"SPIN\", not \"STOP\""},
        FailCase{"visible expected, hidden found", "expect Canvas/chip hidden\n", "is visible"},
        FailCase{"unknown command", "frames 1\njump Canvas\n",
                 "session.txt:2: unknown command \"jump\""},
        FailCase{"typing with no text field focused", "frames 1\ntype \"hello\"\n",
                 "session.txt:2: type: no text field has the focus"},
        FailCase{"a key the driver does not press", "key escape\n",
                 "session.txt:1: bad arguments for \"key\""},
        FailCase{"a wait past a day", "wait 1e308\n",
                 "session.txt:1: bad arguments for \"wait\" (it takes 0 to 86400 seconds)"},
        FailCase{"frames past a day", "frames 1e12\n",
                 "session.txt:1: bad arguments for \"frames\""},
        FailCase{"waiting for a node never shown", "frames 1\nwaitfor Canvas/noSuchButton 0.5\n",
                 "session.txt:2: waitfor: \"Canvas/noSuchButton\" not shown within 0.5 s"},
        FailCase{"waiting for no time said", "waitfor Canvas/chip soon\n",
                 "session.txt:1: bad arguments for \"waitfor\""}));

// Slips on the command line are refused with a clear line.
TEST_F(DriverTest, CommandLineSlipsAreRefusedClearlyAndHelpIsUsage) {
    const char* build = std::getenv("P38_BUILD_DIR");
    const std::string exe = std::string(build ? build : "build") + "/pocket38";
    fs::create_directories(dir_ / "a-folder");
    struct Case {
        // A string rather than a literal pointer, because one case is assembled from dir_ at run
        // time.
        std::string args;
        int exitCode;
        const char* mustSay;
    } cases[] = {
        {"--headless --data-dir ''", 2, "--data-dir needs a folder"},
        {"--data-dir '" + (dir_ / "data").string() + "' --script '" + (dir_ / "a-folder").string() +
             "'",
         1, "is not a file"},
        {"--help", 0, "usage: pocket38"},
        {"-h", 0, "--data-dir DIR"},
    };
    for (const auto& c : cases) {
        std::string out;
        FILE* p =
            popen(("cd '" + dir_.string() + "' && '" + exe + "' " + c.args + " 2>&1").c_str(), "r");
        // Stops the test here, as reading from a null pipe would crash it.
        ASSERT_NE(p, nullptr);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        const int status = pclose(p);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.exitCode) << c.args << "\n"
                                                                            << out;
        EXPECT_NE(out.find(c.mustSay), std::string::npos) << c.args << "\n" << out;
    }
}

}  // namespace
