// The real program beside its own local services, as ./play runs it (scripts/with-services):
// a new player's first launch registers with the user center, and the second opens on the
// menu with the free bonus ready and its Login report delivered. A scripted session runs its
// frames back to back, yet a time reply that takes real seconds still syncs the clock: while a
// request is in flight the virtual clock keeps to real time.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace p38e2e
