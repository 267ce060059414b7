// The real program, headless, against the local services: a registered player opens a room,
// bets on red and spins, and the report service's tables hold that start's Login and the
// round's chip movements under the player's user-center id.
#include <gtest/gtest.h>

#include <algorithm>

#include "LaunchFixture.h"
#include "platform/ServicesProcess.h"
#include "platform/WebTestHelpers.h"

namespace p38e2e {
namespace {

// Plays one round in the real program while a local services process records its reports, then
// compares the service's tables with the chips in the saved record. The services must be started
// first, because their addresses go to the program through its environment, and must stay up after
// it ends, because the tables are queried then. The saved chips show whether the round was won,
// which decides the rows to expect.
class ReportProgram : public LaunchTest {};

TEST_F(ReportProgram, ARoundOnTheRealTableIsReportedUnderTheUserCenterId) {
    p38test::ServicesProcess services(dir_ / "services.db");
    game::GameData record = ReturningPlayer(250000);
    record.QuorLogin = true;
    record.QuorId = "100888";
    WriteRecord(record);
    const std::string env = "P38_ReportBaseUrl=" + services.Url("/report/") +
                            " P38_TracingBaseUrl=" + services.Url("/tracing/") +
                            " P38_UserCenterHost=" + services.Url("/quor");
    Session s =
        Run("frames 12\n"
            "tap Canvas/RoomItems/Viewport/Content/Room1\n"
            "wait 1\n"
            "tap Canvas/TableParent/ColliderLayer/Outside/red\n"
            "tap Canvas/TableParent/spinBtn\n"
            "wait 30\n"
            "quit\n",
            env);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto after = ReadRecord();
    ASSERT_TRUE(after);
    const bool won = after->PlayerChip == 250000 + 100;
    ASSERT_TRUE(won || after->PlayerChip == 250000 - 100) << after->PlayerChip;

    engine::WebClient admin;
    auto rows = [&](const std::string& table) {
        return p38test::AdminRequests(admin, services.Url("/admin/reports?table=" + table));
    };
    const nlohmann::json login = rows("Login");
    // Checked with an assertion because login[0] is read next.
    ASSERT_EQ(login.size(), 1u) << s.output;
    EXPECT_EQ(login[0]["UserId"], "100888");
    std::vector<std::string> moves;
    for (const auto& row : rows("CoinItem")) {
        EXPECT_EQ(row["UserId"], "100888");
        // Flattens a row to one string holding direction, amount, balance afterwards and reason,
        // so that the whole list can be compared at once.
        moves.push_back(row.contains("LostCoin") ? "lost " + row["LostCoin"].get<std::string>() +
                                                       " " + row["LostReason"].get<std::string>()
                                                 : "gain " + row["GainCoin"].get<std::string>() +
                                                       " " + row["GainReason"].get<std::string>());
    }
    // Sorting makes the comparison independent of arrival order; "gain" sorts before "lost", which
    // is why a win's row is inserted at the front below.
    std::sort(moves.begin(), moves.end());
    std::vector<std::string> expected = {"lost Coin:100:249900 Bet"};
    // A win returns stake and winnings together: 250000 - 100 = 249900 after the bet, then 249900
    // + 200 = 250100.
    if (won) expected.insert(expected.begin(), "gain Coin:200:250100 Collect");
    EXPECT_EQ(moves, expected) << s.output;
    EXPECT_TRUE(
        p38test::AdminRequests(admin, services.Url("/admin/requests?endpoint=login")).empty())
        << "a registered player does not log in again";
}

}  // namespace
}  // namespace p38e2e
