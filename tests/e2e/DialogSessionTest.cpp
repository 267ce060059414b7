// Scripted headless sessions of the dialog gallery: each dialog opened over the scene and
// shot, the back key closing the top one and giving back the time scale, the music and sound
// switches, and a language switch re-rendering a dialog that is up, arguments included.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the pocket38 program as a child process and judges it by its exit code, its log and the
// screenshots it leaves. Each test gets a directory of its own for the script, the data and the
// shots, made before the test and deleted after it. Run writes the script there, starts the
// program from there and gathers the log. The tests then search that log from front to back,
// carrying the last position forward, so that the order of the events is checked and not just
// their presence.
class DialogSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("p38-dialogs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a directory left by a killed run could hold old shots that
        // would satisfy the file checks.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the gallery scene with `script`; returns the exit code, `output` gets the log.
    int Run(const std::string& script, std::string& output) {
        const fs::path s = dir_ / "session.txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program reads it.
        std::ofstream(s) << script;
        const char* build = std::getenv("P38_BUILD_DIR");
        const std::string exe = std::string(build ? build : "build") + "/pocket38";
        // The cd makes relative shot names such as quit.png land in dir_. popen reads only
        // standard output, hence 2>&1 to get the error stream into the same log.
        const std::string cmd = "cd '" + dir_.string() + "' && '" + exe +
                                "' --headless --scene DialogGallery --data-dir '" +
                                (dir_ / "data").string() + "' --script '" + s.string() + "' 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            output.append(buf, n);
        const int status = pclose(p);
        // pclose returns a wait status, not the exit code. Anything but a normal exit becomes -1,
        // as a failed popen does, so neither can pass for 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The log lines from `from` on that start with "gallery: ".
    static size_t Find(const std::string& out, const std::string& line, size_t from = 0) {
        // The result counts from the start of out, not from `from`, so it can be passed on as the
        // next `from`.
        return out.find("gallery: " + line, from);
    }

    fs::path dir_;
};

TEST_F(DialogSessionTest, EachDialogOverTheSceneIsShotAndClosedByTheBackKey) {
    // key is the name logged in the back key list and can differ from the root object, as for
    // quit; scale is the time scale logged while the dialog is up.
    struct Case {
        const char* button;
        const char* root;
        const char* key;
        const char* scale;
    } cases[] = {
        {"alertLimit", "AlertPanel", "AlertPanel", "0"},
        {"alertChips", "AlertPanel", "AlertPanel", "0"},
        {"message", "MessagePanel", "MessagePanel", "1"},
        {"quit", "QuitPanel", "QuitScript", "0"},
        {"rateUs", "RateUsPanel", "RateUsPanel", "0"},
        {"moreGames", "MoreGamePanel", "MoreGamePanel", "0"},
        {"favoFound", "ModifyCountPanel", "ModifyCountPanel", "0"},
        {"favoLocked", "ModifyCountPanel", "ModifyCountPanel", "0"},
    };
    std::string script = "frames 3\n";
    for (const Case& c : cases) {
        script += std::string("tap Canvas/") + c.button + "\nwait 1\nexpect Canvas/" + c.root +
                  " visible\nshot " + c.button + ".png\nback\nframes 2\n";
        script += std::string("expect Canvas/") + c.button + " visible\n";
    }
    std::string out;
    ASSERT_EQ(Run(script, out), 0) << out;
    size_t at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The space after the key ends the list, so the dialog must be its last entry, as in
        // "timeScale=0 backKeys=GalleryScene,QuitScript ".
        const size_t open = Find(
            out, std::string("timeScale=") + c.scale + " backKeys=GalleryScene," + c.key + " ", at);
        ASSERT_NE(open, std::string::npos) << out.substr(at);
        // Here the space right after GalleryScene rules out lines where a dialog still follows it.
        // The next case searches on from this point, so alertChips cannot match the opening of
        // alertLimit.
        at = Find(out, "timeScale=1 backKeys=GalleryScene ", open);
        ASSERT_NE(at, std::string::npos) << "not closed by the back key\n" << out.substr(open);
        const fs::path shot = dir_ / (std::string(c.button) + ".png");
        ASSERT_TRUE(fs::exists(shot));
        EXPECT_GT(fs::file_size(shot), 50000u);  // the scene and the dialog, not a blank frame
    }
}

TEST_F(DialogSessionTest, LanguageSwitchReRendersTheOpenDialogWithItsArguments) {
    std::string out;
    // The delayed switch is tapped before the dialog opens, so the limit is first seen in English
    // and, after the wait, in Chinese with the same 10-20000.
    const int code = Run(R"(frames 3
expect Canvas/heading text "More Games"
tap Canvas/chineseLater
tap Canvas/alertLimit
expect Canvas/AlertPanel/panel/limit text "Table limit: 10-20000"
wait 1.5
expect Canvas/AlertPanel/panel/limit text "本桌限额：10-20000"
expect Canvas/AlertPanel/panel/okBtn/label text "确定"
expect Canvas/heading text "更多游戏"
shot chinese.png
back
tap Canvas/english
expect Canvas/heading text "More Games"
)",
                         out);
    EXPECT_EQ(code, 0) << out;
}

TEST_F(DialogSessionTest, MusicAndSoundSwitchesSilenceWhatTheyShould) {
    std::string out;
    const int code =
        Run("frames 3\ntap Canvas/music\nframes 2\ntap Canvas/music\nframes 2\n"
            "tap Canvas/sound\nframes 2\ntap Canvas/sound\nframes 2\n",
            out);
    ASSERT_EQ(code, 0) << out;
    // The state at the start, then one after each of the four taps. The first, third and fifth are
    // the same text, so only the forward search tells them apart.
    const char* states[] = {
        "music=Audios/roulette_bgm playing=True sound=True",
        "music=Audios/roulette_bgm playing=False sound=True",
        "music=Audios/roulette_bgm playing=True sound=True",
        "music=Audios/roulette_bgm playing=True sound=False",
        "music=Audios/roulette_bgm playing=True sound=True",
    };
    size_t at = 0;
    for (const char* s : states) {
        at = out.find(s, at);
        ASSERT_NE(at, std::string::npos) << s << "\n" << out;
        ++at;
    }
}

}  // namespace
