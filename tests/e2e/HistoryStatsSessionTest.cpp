// The history dialog's pages in the real program, headless and offline: three rounds on known
// numbers in the second room, then the chart, the outside bets' shares and the session as the
// player sees them; a fourth round cut short by leaving, and the session again from the
// first room. Screenshots go to $P38_SHOT_DIR when it is set.
#include <cstdlib>
#include <string>
#include <vector>

#include "LaunchFixture.h"

namespace p38e2e {
namespace {

class HistoryStatsSession : public LaunchTest {
  protected:
    std::string Shot(const std::string& name) const {
        const char* keep = std::getenv("P38_SHOT_DIR");
        return (keep && *keep ? fs::path(keep) : dir_) / name;
    }
};

constexpr const char* kPanel = "Canvas/HistoryPanel/panel/";

// "expect <panel path> text "<text>"" for each pair.
std::string ExpectTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string out;
    for (const auto& [path, text] : texts)
        out += "expect " + std::string(kPanel) + path + " text \"" + text + "\"\n";
    return out;
}

// Taps `key` (a spot of the layout) once with the tray's chip picked first (100 here).
std::string Bet(const std::string& group, const std::string& key) {
    return "tap Canvas/TableParent/ColliderLayer/" + group + "/" + key + "\n";
}

std::string Round(int number, const std::string& bets) {
    return bets + "random " + std::to_string(number) +
           "\n"
           "tap Canvas/TableParent/spinBtn\n"
           "wait 12\n";
}

TEST_F(HistoryStatsSession, ChartSharesAndSessionAfterKnownRounds) {
    // The second room has seen 37 spins: 17 seven times, 8 five times, 0 once, 00 twice and
    // 1 to 22 once each. With the rounds on 17, 8 and 0 it has 40: 17 nine times, 8 seven,
    // 0 and 00 twice.
    std::vector<int32_t> spins(7, 17);
    spins.insert(spins.end(), 5, 8);
    spins.insert(spins.end(), {0, 37, 37});
    for (int32_t n = 1; n <= 22; ++n)
        spins.push_back(n);
    game::GameData record = ReturningPlayer(250000);
    std::string text = "1|";
    for (size_t i = 0; i < spins.size(); ++i)
        text += (i ? "_" : "") + std::to_string(spins[i]);
    record.HistorySpinList = {text};
    WriteRecord(record);
    const std::string rooms = "Canvas/RoomItems/Viewport/Content/";
    const std::string script =
        "frames 12\n"
        "tap " +
        rooms +
        "Room1\n"
        "wait 2\n"
        "expect Canvas/TableParent/chipBg/1chip/Text text \"100\"\n" +
        // 100 on 17 and 100 on red, 17 comes: 3600 back on 200.
        Round(17, Bet("Straight", "1_17") + Bet("Outside", "red")) +
        // 100 on red, 8 comes: lost.
        Round(8, Bet("Outside", "red")) +
        // 100 on 0, 0 comes: 3600 back on 100, the best round.
        Round(0, Bet("Straight", "1_0")) +
        "tap Canvas/InfoParent/historyBtn\n"
        "frames 3\n"
        "expect " +
        kPanel + "numbers visible\n" +
        ExpectTexts({{"numbers/hot/hot0/Text", "17"},
                     {"numbers/hot/hot1/Text", "8"},
                     {"numbers/counts/n17/count", "9"}}) +
        "shot " + Shot("history-numbers.png") +
        "\n"
        "tap " +
        kPanel +
        "tabs/chart\n"
        "frames 2\n"
        "expect " +
        kPanel + "numbers hidden\n" +
        ExpectTexts({{"chart/title", "Each number over the last 40 spins"},
                     {"chart/key/text", "Expected: 1.1 per number"},
                     {"chart/plot/b17/count", "9"},
                     {"chart/plot/b8/count", "7"},
                     {"chart/plot/b37/count", "2"},
                     {"chart/plot/b36/count", "0"},
                     {"chart/plot/axis1", "5"},
                     {"chart/plot/axis2", "10"},
                     {"chart/plot/l37", "00"}}) +
        "shot " + Shot("history-chart.png") +
        "\n"
        "tap " +
        kPanel +
        "tabs/shares\n"
        "frames 2\n" +
        // Of 40: red 11, black 25, green 4; odd 1 3 5 ... 21 and 17 x9 = 19; the first
        // dozen 18; the second column 21.
        ExpectTexts({{"shares/row0/class0/percent", "27.5%"},
                     {"shares/row0/class1/percent", "62.5%"},
                     {"shares/row0/class2/percent", "10.0%"},
                     {"shares/row0/class0/expected", "expected 47.4%"},
                     {"shares/row0/class2/expected", "expected 5.3%"},
                     {"shares/row1/class0/percent", "47.5%"},
                     {"shares/row1/class1/percent", "42.5%"},
                     {"shares/row2/class0/percent", "45.0%"},
                     {"shares/row2/class0/expected", "expected 31.6%"},
                     {"shares/row3/class1/percent", "52.5%"},
                     {"shares/row3/class3/percent", "10.0%"}}) +
        "shot " + Shot("history-shares.png") +
        "\n"
        "tap " +
        kPanel +
        "tabs/session\n"
        "frames 2\n" +
        ExpectTexts({{"session/rounds/value", "3"},
                     {"session/wagered/value", "400"},
                     {"session/won/value", "7,200"},
                     {"session/biggest/value", "3,500"},
                     {"session/net/value", "+6,800"}}) +
        "expect " + kPanel + "session/empty hidden\n" + "shot " + Shot("history-session.png") +
        "\n"
        "back\n"
        "frames 2\n" +
        // A fourth round, cut short by leaving while the wheel turns: 100 on red, 5 comes.
        Bet("Outside", "red") +
        "random 5\n"
        "tap Canvas/TableParent/spinBtn\n"
        "wait 2\n"
        "tap Canvas/InfoParent/backBtn\n"
        "wait 2\n"
        "expect Canvas/RoomItems visible\n"
        "tap " +
        rooms +
        "Room0\n"
        "wait 2\n"
        "tap Canvas/InfoParent/historyBtn\n"
        "frames 3\n"
        "tap " +
        kPanel +
        "tabs/session\n"
        "frames 2\n" +
        // The session spans the rooms and counts the round cut short.
        ExpectTexts({{"session/rounds/value", "4"},
                     {"session/wagered/value", "500"},
                     {"session/won/value", "7,400"},
                     {"session/biggest/value", "3,500"},
                     {"session/net/value", "+6,900"}}) +
        "shot " + Shot("history-session-room0.png") + "\nquit\n";
    Session s = Run(script);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    auto after = ReadRecord();
    ASSERT_TRUE(after);
    // The session's net is what the balance moved.
    EXPECT_EQ(after->PlayerChip, 250000 + 6900);
}

}  // namespace
}  // namespace p38e2e
