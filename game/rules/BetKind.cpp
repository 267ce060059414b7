#include "game/rules/BetKind.h"

#include <algorithm>

#include "game/rules/Wheel.h"

namespace game {
namespace {

using A = AchievementStatus;
using K = BetKind;

constexpr BetKindRow kRows[] = {
    {K::Straight, "1", 2, "", "straight", A::GetitStraight},
    {K::Split, "2", 3, "", "split", A::BananaSplit},
    {K::Street, "3", 2, "", "street", A::Streetalicious},
    {K::Trio, "3", 4, "", "trio", A::TheTrioh},
    {K::TopLine, "5", 2, "", "top line", A::TopoftheLine},
    {K::Corner, "4", 3, "", "corner", A::TheCornerist},
    {K::SixLine, "6", 3, "", "six line", A::SixSigma},
    {K::Dozen, "column", 2, "", "dozen", A::BytheDozen},
    {K::Column, "row", 2, "", "column", A::DodgetheColumns, 3},
    {K::Half, "18", 2, "18_1", "half", A::FirstEighteenMatch},
    {K::Half, "18", 2, "18_19", "half", A::SecondEighteenMatch},
    {K::RedBlack, "red", 1, "red", "red/black", A::RedasARose},
    {K::RedBlack, "black", 1, "black", "red/black", A::BlackasACrow},
    {K::OddEven, "even", 1, "even", "odd/even", A::BreakEven},
    {K::OddEven, "odd", 1, "odd", "odd/even", A::OddManOut},
};

std::string_view FirstToken(std::string_view key) {
    return key.substr(0, key.find('_'));
}

int32_t TokenCount(std::string_view key) {
    return static_cast<int32_t>(std::count(key.begin(), key.end(), '_')) + 1;
}

// The row of `key`'s kind. The "3" keys are told apart by their tokens: on the layout two
// make a street and four a trio (three name no kind); a win counts a street for fewer than
// three and a trio for more.
const BetKindRow* RowOf(std::string_view key, bool layout) {
    const std::string_view first = FirstToken(key);
    const int32_t tokens = TokenCount(key);
    for (const BetKindRow& row : kRows) {
        if (row.Token != first) continue;
        if (row.Kind == K::Street && (layout ? tokens != row.Tokens : tokens >= 3)) continue;
        if (row.Kind == K::Trio && (layout ? tokens != row.Tokens : tokens < 3)) continue;
        return &row;
    }
    return nullptr;
}

}  // namespace

std::span<const BetKindRow> BetKinds() {
    return kRows;
}

BetKind KindOfKey(std::string_view key) {
    const BetKindRow* row = RowOf(key, true);
    return row ? row->Kind : K::None;
}

std::string_view BetKindName(BetKind kind) {
    for (const BetKindRow& row : kRows)
        if (row.Kind == kind) return row.Name;
    return "none";
}

std::vector<BetKind> KindsInOrder() {
    std::vector<BetKind> kinds;
    for (const BetKindRow& row : kRows)
        if (std::find(kinds.begin(), kinds.end(), row.Kind) == kinds.end())
            kinds.push_back(row.Kind);
    return kinds;
}

std::string_view KindToken(BetKind kind) {
    for (const BetKindRow& row : kRows)
        if (row.Kind == kind) return row.Token;
    return {};
}

std::vector<AchievementStatus> AchievementsOfWin(std::string_view key) {
    std::vector<AchievementStatus> counted;
    const BetKindRow* row = RowOf(key, false);
    if (!row) return counted;
    if (!row->Key.empty()) {
        // Named spots count on their own key only ("18_7" is no spot).
        for (const BetKindRow& own : kRows)
            if (own.Token == row->Token && own.Key == key) counted.push_back(own.Counter);
        return counted;
    }
    // The other kinds count every key that begins with their token and "_".
    if (key.size() == FirstToken(key).size()) return counted;
    if (row->Kind == K::Straight) {
        if (key == "1_0") counted.push_back(A::ZeroHero);
        if (key == "1_" + std::to_string(kDoubleZero)) counted.push_back(A::ZeroIn);
    }
    counted.push_back(row->Counter);
    return counted;
}

std::optional<int32_t> FixedMultipleOf(std::string_view key) {
    const BetKindRow* row = RowOf(key, true);
    if (!row || row->FixedMultiple == 0) return std::nullopt;
    // "row_1" to "row_3" and keys that begin with them: the layout's three columns.
    const std::string_view rest = key.substr(std::min(key.size(), row->Token.size() + 1));
    if (rest.empty() || rest[0] < '1' || rest[0] > '3') return std::nullopt;
    return row->FixedMultiple;
}

}  // namespace game
