#pragma once
// The kind of bet a key names, for statistics and tuning tools. "column_" keys are the
// dozens and "row_" keys the columns of the usual casino names.
#include <string_view>

namespace game {

enum class BetKind {
    None,
    Straight,
    Split,
    Street,
    Trio,
    TopLine,
    Corner,
    SixLine,
    Dozen,
    Column,
    Half,
    RedBlack,
    OddEven,
};

// By first token (and, for "3", the token count); None when the key names no kind.
BetKind KindOfKey(std::string_view key);
// "straight", "split", ... "red/black", "odd/even"; "none" for None.
std::string_view BetKindName(BetKind kind);

}  // namespace game
