#pragma once
// One thing wrong with a configuration document, naming the element it is about
// ("PlayMode[2]/Bets", "AchievementInfo[5]", "LevelReward") and what is wrong. A warning is
// something the game plays by all the same (a count other than the shipped one, a payout entry
// an earlier one hides); anything else makes the game refuse the document.
#include <string>

namespace game {

struct ConfigProblem {
    std::string Element;
    std::string Message;
    bool Warning = false;

    // "PlayMode[2]/Bets: ..."
    std::string Text() const { return Element + ": " + Message; }
};

}  // namespace game
