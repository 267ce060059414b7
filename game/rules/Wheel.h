#pragma once
// The wheel a table is played on, as a value the table owns: its pockets, their order around
// the wheel and where each sits in the wheel picture, its zeros, the spots of its layout and
// the pockets each spot wins on. Two wheels exist: the American one (0, 00 and 1 to 36; 37
// stands for "00"), and the European single-zero one (0 and 1 to 36). Everything that counts
// pockets asks a wheel; the colour rule and the texts of numbers are the same on both.
//
//   const Wheel& w = Wheel::Of(WheelKind::European);
//   w.PocketCount();                 // 37
//   w.DrawPocket(engine::GetRandom())   // uniform over 0..36
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class WheelKind { American, European };

// The pocket shown as "00": the American wheel's second zero.
inline constexpr int32_t kDoubleZero = 37;

inline constexpr std::array<int32_t, 18> RouletteTurntableRedNums = {
    1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
inline constexpr std::array<int32_t, 18> RouletteTurntableBlackNums = {
    2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};

enum class PocketColour { Green, Red, Black };

// Membership of the black table: the test every colour display uses.
bool IsBlackNum(int32_t num);
// Green for 0 and 00, black for the black table, red for every other number.
PocketColour ColourOf(int32_t num);
// "00" for 37, the decimal number otherwise.
std::string NumText(int32_t num);

class Wheel {
  public:
    static const Wheel& American();
    static const Wheel& European();
    static const Wheel& Of(WheelKind kind);
    // The kind named "American" or "European" (as the record and the configuration write
    // it); nullopt for any other text.
    static std::optional<WheelKind> KindNamed(std::string_view name);

    WheelKind Kind() const { return kind_; }
    // "American" or "European".
    std::string_view Name() const;
    // 38 or 37: the pockets are 0 to PocketCount() - 1.
    int32_t PocketCount() const { return static_cast<int32_t>(order_.size()); }
    // The pockets in order around the wheel, clockwise; index 0 is 0.
    const std::vector<int32_t>& Order() const { return order_; }
    // The green pockets, on which every outside bet loses: 0 and 00, or 0.
    const std::vector<int32_t>& Zeros() const { return zeros_; }

    bool IsPocket(int32_t num) const { return num >= 0 && num < PocketCount(); }
    bool IsZero(int32_t num) const;
    // Position of `num` in Order(), or -1 when it is not a pocket of this wheel.
    int32_t WheelIndexOf(int32_t num) const;
    // Degrees clockwise, in the wheel picture's own frame, from the ball's rest direction at
    // rotation 0 to the centre of the pocket at wheel index `wheelIndex`:
    // (i + 0.5) * 360 / PocketCount().
    double PocketAngle(int32_t wheelIndex) const;

    // Every spot of this wheel's layout, one bet key each (the table scene names its colliders
    // by them). American: 38 straight ups, the splits (with 0-1, 0-2, 0-00, 00-2, 00-3),
    // 12 streets, 3 trios, 22 corners, the top line "5_0", 11 six lines and the 12 outside
    // spots. European: 37 straight ups, the splits (with 0-1, 0-2, 0-3), 12 streets, the trios
    // 0-1-2 and 0-2-3, 23 corners (the first four "4_0_2" covers 0 to 3), 11 six lines and the
    // 12 outside spots.
    const std::vector<std::string>& LayoutKeys() const { return keys_; }
    // The pockets of this wheel (ascending) on which a bet on `key` wins.
    std::vector<int32_t> WinningPockets(std::string_view key) const;

    // The winning number of a spin: uniform over the pockets from `random` (the engine's
    // Random, or anything with its RangeInclusive), never a modulo of a small generator.
    template <class RandomSource>
    int32_t DrawPocket(RandomSource& random) const {
        return static_cast<int32_t>(random.RangeInclusive(0, PocketCount() - 1));
    }

  private:
    Wheel(WheelKind kind, std::vector<int32_t> order, std::vector<int32_t> zeros);

    WheelKind kind_;
    std::vector<int32_t> order_;
    std::vector<int32_t> zeros_;
    std::vector<std::string> keys_;
};

}  // namespace game
