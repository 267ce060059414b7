#pragma once
// One recorded bet: the bet key of the spot and the chips placed on it.
#include <cstdint>
#include <string>

namespace game {

struct UserAction {
    std::string Action;
    int32_t Bet = 0;

    // "Action:{0},Bet:{1}", for logs.
    std::string ToString() const { return "Action:" + Action + ",Bet:" + std::to_string(Bet); }

    friend bool operator==(const UserAction&, const UserAction&) = default;
};

}  // namespace game
