#pragma once
// Favourite bets: a set of stacks the player saved under a name and places again with one tap.
// Plain code (no engine types): the stored text form of one favourite, its checks, the
// stacks of a table, the chips that make a stack in a room, and the automatic name.
//
// Stored form of one favourite (one item of GameData::FavouriteBetList, or of
// EuropeanFavouriteBetList for the single-zero tables):
//     <key>:<amount>[,<key>:<amount>...]|<name>
// e.g. "1_17:100,red:50,column_1:100|17 · Red · 1st 12". Keys are keys of our layout, each
// at most once, in the order they were first bet; amounts are decimal without sign or
// leading zeros, 1 to 2^31 - 1, and the whole favourite at most 2^31 - 1. The name is
// everything after the first "|": valid UTF-8, no control characters, 1 to
// kFavouriteNameMax characters, no spaces at either end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/UserAction.h"

namespace game {

class Wheel;

inline constexpr size_t kFavouriteSlots = 6;
inline constexpr size_t kFavouriteNameMax = 24;  // characters (code points)
// The automatic name stays this short, so that the player can add to it by typing.
inline constexpr size_t kFavouriteAutoNameMax = 16;

struct FavouriteBet {
    std::string Name;
    std::vector<UserAction> Stacks;  // one per key, in the order first bet

    friend bool operator==(const FavouriteBet&, const FavouriteBet&) = default;
};

// The stored text form. The favourite must be valid (see DecodeFavourite).
std::string EncodeFavourite(const FavouriteBet& favourite);
// The favourite of a stored text, or nothing when it breaks any rule of the form (a key
// that is no spot of `wheel`'s layout among them); `why` (when given) then says which.
std::optional<FavouriteBet> DecodeFavourite(std::string_view text, const Wheel& wheel,
                                            std::string* why = nullptr);

// The decoded favourites of a stored list, in order, at most kFavouriteSlots; every item
// left out (damaged, or past the sixth) adds a line to `warnings`.
std::vector<FavouriteBet> DecodeFavouriteList(const std::vector<std::string>& stored,
                                              const Wheel& wheel,
                                              std::vector<std::string>* warnings = nullptr);
std::vector<std::string> EncodeFavouriteList(const std::vector<FavouriteBet>& favourites);

// The stacks of the chips on a table (one entry per chip placed, as BasePlayerScene keeps
// them): one entry per key with the sum of its chips, in the order the keys were first bet.
std::vector<UserAction> StacksOf(const std::vector<UserAction>& chips);
// The sum of the stacks (64-bit: no overflow for any list of 32-bit amounts).
int64_t FavouriteTotal(const FavouriteBet& favourite);

// The chips of a room (`chips`, any order, positive) that make `amount` exactly, largest
// first, taking as many of each value as fit; nothing when a remainder is left (e.g. 50 in a
// room whose smallest chip is 100), when it would take more than `maxChips` chips, or when
// `amount` is not positive.
inline constexpr size_t kFavouriteMaxChips = 1000;
std::optional<std::vector<int32_t>> ChipsFor(int64_t amount, const std::vector<int32_t>& chips,
                                             size_t maxChips = kFavouriteMaxChips);

// A name typed by the player made storable: control characters and bytes that are not UTF-8
// dropped, spaces trimmed at both ends, cut to kFavouriteNameMax characters. May be empty.
std::string CleanFavouriteName(std::string_view typed);

// The words of the automatic name, in the player's language. A "{0}" in a word is the
// spot's number(s).
struct FavouriteWords {
    std::string Red = "Red", Black = "Black", Even = "Even", Odd = "Odd";
    std::string Low = "1-18", High = "19-36";
    std::string Dozen[3] = {"1st 12", "2nd 12", "3rd 12"};
    std::string Column = "Col {0}";  // {0}: 1 (the row of 1, 4 .. 34) to 3
    std::string Street = "St {0}";   // {0}: the street's first number
    std::string Corner = "Cnr {0}";  // {0}: the four numbers, "1/2/4/5"
    std::string SixLine = "Line {0}";
    std::string Trio = "Trio {0}";
    std::string TopLine = "Top line";
};

// The short text of one bet key: "17", "00", "17/20", "Red", "St 13" ...; the key itself for
// a key neither wheel's layout has.
std::string FavouriteBetLabel(std::string_view key, const FavouriteWords& words);
// An automatic name from the stacks: the labels of the first stacks joined by " · ", then
// "+N" for the N stacks that did not fit, within kFavouriteAutoNameMax characters (a single
// longer label is cut there).
std::string AutoFavouriteName(const std::vector<UserAction>& stacks, const FavouriteWords& words);

}  // namespace game
