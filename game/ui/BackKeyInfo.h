#pragma once
// One entry of the back-key stack: who pushed it, the game-time scale it asks for while it is
// on top, and what the back key does for it (may be empty: the key then goes further down).
#include <functional>
#include <string>

namespace game {

struct BackKeyInfo {
    std::string Key;
    float TimeScale = 1;
    std::function<void()> Callback;
};

}  // namespace game
