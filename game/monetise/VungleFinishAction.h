#pragma once
// A screen that wants the result of the next finished video: its name and what to call with
// whether the video was watched to the end.
#include <functional>
#include <string>

namespace game {

struct VungleFinishAction {
    std::string Screen;
    std::function<void(bool complete)> Callback;
};

}  // namespace game
