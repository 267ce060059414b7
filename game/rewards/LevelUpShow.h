#pragma once
// How the table shows one pass of the level-up rule: a new level without reward turns the
// level badge (LevelInfo::LevelUpEffect), one with a reward opens the level-up dialog, which
// pays it. `next` (the next pass) runs when the badge or the dialog is done. Without a badge
// the next pass runs at once; when the dialog cannot open, the reward is paid here.
#include <cstdint>
#include <functional>

namespace engine {
class Node;
}

namespace game {

void ShowLevelUpPass(int32_t reward, engine::Node* levelInfo, std::function<void()> next);
// The level-up dialog's pictures (and the rating dialog's it may open) made ready while the
// table opens: their first opening, in the middle of play, costs no more than any frame.
void PrepareLevelUpShow();

}  // namespace game
