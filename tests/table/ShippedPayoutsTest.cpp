// The payout table the game ships with: every spot returns 36/38 of its stake on average, the
// top line 35/38. A different figure here is a configuration bug.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/rules/BetLayout.h"
#include "game/rules/Odds.h"
#include "game/rules/Payout.h"
#include "game/shell/ConfigDocument.h"

namespace {

TEST(ShippedPayouts, EverySpotReturns36Of38ButTheTopLine) {
    const char* source = std::getenv("P38_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream file(std::string(source) + "/assets/Data/config.xml", std::ios::binary);
    ASSERT_TRUE(file) << "assets/Data/config.xml";
    std::ostringstream text;
    text << file.rdbuf();
    const game::ConfigDocument doc = game::ParseConfigDocument(text.str());
    const auto& table = doc.XmlConfig->BetRewardList;
    for (const std::string& key : game::Wheel::American().LayoutKeys()) {
        const int64_t numerator = int64_t{game::CalcPayout(key, table)} *
                                  int64_t(game::Wheel::American().WinningPockets(key).size());
        EXPECT_EQ(numerator, key == "5_0" ? 35 : 36) << key << " returns " << numerator << "/38";
    }
    // One price per kind: no spot of a kind is priced apart from the others.
    EXPECT_EQ(game::ComputeOdds(table, game::Wheel::American()).size(), 12u);
}

}  // namespace
