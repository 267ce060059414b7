/*
 * Serves a room's chip values as a reference into its own cache.
 */
#include "game/shell/PlayMode.h"

#include "game/shell/NumberList.h"

namespace game {

const std::vector<int32_t>& PlayMode::BetList() const {
    if (betList_.empty()) betList_ = ParseIntList(Bets);
    return betList_;
}

}  // namespace game
