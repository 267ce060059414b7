#pragma once
// The level-up rule: one level per pass, the surplus experience carried over, passes chained
// until the experience is below the need. Each pass is shown (the badge animation when the new
// level pays nothing, the level-up dialog when it pays) and the next pass runs when that ends,
// so several levels gained at once are shown one after another.
//
//   LevelUpRule::Run([](int32_t reward, std::function<void()> next) { ... show, then next(); });
#include <cstdint>
#include <functional>
#include <optional>

namespace game {

struct GameData;
class Tombstone;

struct LevelUpPass {
    int32_t Level = 0;   // the level just reached
    int32_t Reward = 0;  // its chips (GetLevelReward); 0 = none
};

class LevelUpRule {
  public:
    // One pass on `record`: when PlayerExp has reached GetLevelExp(PlayerLevel), the level
    // goes up by one and the need is taken off the experience. Nothing when the experience is
    // below the need, or when the need is not positive (no level table: nothing to climb).
    static std::optional<LevelUpPass> Pass(GameData& record, const Tombstone& ledger);

    // How a pass is shown; `next` runs the next pass and must be called once it has ended.
    using Show = std::function<void(int32_t reward, std::function<void()> next)>;
    // The rule on the current record: a pass, the user-info report, then `show`. Nothing
    // without a record.
    static void Run(Show show);

    // The user-info report sent after each level gained (the report service's; tests may
    // replace it).
    static std::function<void()> ReportUserInfo;
};

}  // namespace game
