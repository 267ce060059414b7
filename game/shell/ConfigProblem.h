#pragma once
// One thing wrong with a configuration document, naming the element it is about
// ("PlayMode[2]/Bets", "AchievementInfo[5]", "LevelReward") and what is wrong.
#include <string>

namespace game {

struct ConfigProblem {
    std::string Element;
    std::string Message;

    // "PlayMode[2]/Bets: ..."
    std::string Text() const { return Element + ": " + Message; }
};

}  // namespace game
