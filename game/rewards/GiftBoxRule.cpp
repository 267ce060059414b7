/*
 * Converts counted spins to chips and moves them to the unpaid amount, treating negative inputs as
 * 0.
 */
#include "game/rewards/GiftBoxRule.h"

#include <algorithm>
#include <limits>

#include "game/shell/GameData.h"
#include "game/shell/XmlConfig.h"

namespace game {

int64_t GiftBoxRule::Worth(const GameData& record, const XmlConfig& config) {
    const int64_t spins = std::clamp(record.PlayerGift, 0, kMaxSpins);
    return spins * std::max(config.GiftChipPerSpin, 0);
}

int32_t GiftBoxRule::Collect(GameData& record, const XmlConfig& config) {
    const int64_t worth = Worth(record, config);
    if (worth <= 0) return 0;
    // With 2147483000 already unpaid, room is 647, so a worth of 1200 moves 647 and the sum still
    // fits 32 bits.
    const int64_t room =
        int64_t{std::numeric_limits<int32_t>::max()} - std::max(record.PlayerRunGift, 0);
    const auto moved = static_cast<int32_t>(std::min(worth, room));
    record.PlayerRunGift = std::max(record.PlayerRunGift, 0) + moved;
    record.PlayerGift = 0;
    return moved;
}

}  // namespace game
