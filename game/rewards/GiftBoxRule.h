#pragma once
// How the gift box's counted spins become chips. Every spin started at a table counts one
// (PlayerGift, at most 20). Opening the gift box shows the count and the chips it is worth:
// GiftChipPerSpin (configuration, default 100) for each counted spin. Collecting moves that
// amount into PlayerRunGift and empties the box (PlayerGift 0); the table then pays
// PlayerRunGift with its gift-box chips ("Giftbox"). Nothing is paid for an empty box.
#include <cstdint>

namespace game {

struct GameData;
struct XmlConfig;

struct GiftBoxRule {
    static constexpr int32_t kMaxSpins = 20;
    // The chips the box holds now.
    static int64_t Worth(const GameData& record, const XmlConfig& config);
    // Moves the box's chips into PlayerRunGift (added to any not yet paid, kept within
    // 32 bits) and empties the box; returns the chips moved (0: nothing to collect).
    static int32_t Collect(GameData& record, const XmlConfig& config);
};

}  // namespace game
