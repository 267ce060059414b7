// The real program beside its own local services, as ./play runs it (scripts/with-services):
// a new player's first launch registers with the user center, and the second opens on the
// menu with the free bonus ready and its Login report delivered. A scripted session runs its
// frames back to back, yet a time reply that takes real seconds still syncs the clock: while a
// request is in flight the virtual clock keeps to real time.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include "LaunchFixture.h"
#include "platform/ServicesProcess.h"
#include "platform/WebTestHelpers.h"

namespace p38e2e {
namespace {

class ServicesProgram : public LaunchTest {
  protected:
    std::string Launcher() const {
        return "'" + std::string(std::getenv("P38_SOURCE_DIR")) + "/scripts/with-services' --db '" +
               (dir_ / "services.db").string() + "'";
    }
};

constexpr const char* kBonusReady =
    "wait 2\n"
    "expect Canvas/BonusController/collect visible\n"
    "expect Canvas/BonusController/frame visible\n"
    "quit\n";

TEST_F(ServicesProgram, ANewPlayersSecondLaunchShowsTheBonusAndSendsItsLogin) {
    // Launch 1: the tutorial; the login completes and the quit saves it.
    Session first = Run("wait 3\nquit\n", "", "", Launcher());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto record = ReadRecord();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->QuorLogin) << first.output;
    EXPECT_TRUE(record->TimeZoneFixed) << "the first launch synced its clock\n" << first.output;

    Session second = Run(kBonusReady, "", "", Launcher());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("\nE "), std::string::npos) << second.output;

    // The services stopped with the game; a new one on the same database reads what they kept.
    p38test::ServicesProcess services(dir_ / "services.db");
    engine::WebClient admin;
    const auto logins = p38test::AdminRequests(admin, services.Url("/admin/reports?table=Login"));
    ASSERT_EQ(logins.size(), 1u) << "the second launch's Login (the first had no id yet)";
    EXPECT_EQ(logins[0]["UserId"], ReadRecord()->QuorId);
    const auto configs =
        p38test::AdminRequests(admin, services.Url("/admin/requests?endpoint=config"));
    EXPECT_EQ(configs.size(), 2u) << "each launch asked for the server's configuration";
}

// Whether a p38-services answers on `port` (its health check), asked for at most `seconds`
// until the answer is `wanted`.
bool Answers(int port, bool wanted, double seconds) {
    engine::WebClient client;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        auto r = client.Get("http://127.0.0.1:" + std::to_string(port) + "/admin/health");
        p38test::Await(client, r);
        const bool answered = r->Ok() && r->Text() == "ok";
        if (answered == wanted || std::chrono::steady_clock::now() > end) return answered;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The services' port as scripts/with-services printed it, or 0.
int PrintedPort(const std::string& output) {
    std::smatch m;
    static const std::regex printed("local services at http://127\\.0\\.0\\.1:([0-9]+)");
    return std::regex_search(output, m, printed) ? std::stoi(m[1]) : 0;
}

TEST_F(ServicesProgram, TheServicesStopWhenTheGameEndsEvenWhenItIsKilled) {
    Session ended = Run("wait 1\nquit\n", "", "", Launcher());
    ASSERT_EQ(ended.exitCode, 0) << ended.output;
    const int port = PrintedPort(ended.output);
    ASSERT_GT(port, 0) << ended.output;
    EXPECT_FALSE(Answers(port, false, 5)) << "still serving after the game quit";

    // A game killed outright: the services go with it.
    const fs::path err = dir_ / "err.txt", pid = dir_ / "pid.txt", script = dir_ / "long.txt";
    std::ofstream(script) << "wait 600\n";
    const std::string cmd = Launcher() + " '" + (p38test::BuildDir() / "pocket38").string() +
                            "' --headless --data-dir '" + DataDir().string() + "' --script '" +
                            script.string() + "' 2>'" + err.string() + "' >/dev/null & echo $! >'" +
                            pid.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    int killedPort = 0;
    for (int i = 0; i < 200 && !killedPort; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(err);
        killedPort = PrintedPort(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    ASSERT_GT(killedPort, 0);
    ASSERT_TRUE(Answers(killedPort, true, 10)) << "the services beside the running game";
    int gamePid = 0;
    std::ifstream(pid) >> gamePid;
    ASSERT_GT(gamePid, 0);
    ASSERT_EQ(kill(gamePid, SIGKILL), 0);
    EXPECT_FALSE(Answers(killedPort, false, 5)) << "still serving after the game was killed";
}

TEST_F(ServicesProgram, ATimeReplyThatTakesRealSecondsStillSyncsAScriptedSession) {
    p38test::ServicesProcess services(dir_ / "services.db");
    engine::WebClient admin;
    p38test::AdminPost(admin, services.Url("/admin/fault?endpoint=time&kind=none&delay_ms=1500"));
    WriteRecord(ReturningPlayer(20000));
    Session s = Run(kBonusReady, "P38_TimeUrl=" + services.Url("/time"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto record = ReadRecord();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->TimeZoneFixed) << s.output;
}

// The menu comes only once the slow time reply is in: a script that waits for it, rather than
// for a number of frames, gets there however long the reply takes, and goes on to the table.
TEST_F(ServicesProgram, AScriptWaitsForTheMenuThatASlowTimeReplyHoldsBack) {
    p38test::ServicesProcess services(dir_ / "services.db");
    engine::WebClient admin;
    p38test::AdminPost(admin, services.Url("/admin/fault?endpoint=time&kind=none&delay_ms=1500"));
    WriteRecord(ReturningPlayer(20000));
    constexpr const char* kRoom = "Canvas/RoomItems/Viewport/Content/Room0";
    Session s = Run(std::string("waitfor ") + kRoom + "\ntap " + kRoom +
                        "\nwaitfor Canvas/TableParent/spinBtn\nquit\n",
                    "P38_TimeUrl=" + services.Url("/time"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(ReadRecord()->TimeZoneFixed) << "the menu waited for the reply\n" << s.output;
}

}  // namespace
}  // namespace p38e2e
