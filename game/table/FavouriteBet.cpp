/*
 * Turns sets of bets into one-line texts and back, and works out what a table needs from them:
 * merged stacks, the chips for an amount, short labels and an automatic name. Decoding is the
 * strict side and stops at the first broken rule, whereas encoding checks nothing and relies on
 * valid input. Automatic and typed names pass through CleanFavouriteName, so that a later decode
 * accepts them. No state is kept between calls: the wheel is passed in or, for labels, picked by
 * the key.
 */
#include "game/table/FavouriteBet.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>

#include "game/rules/BetKind.h"
#include "game/rules/TypedText.h"
#include "game/rules/Wheel.h"

namespace game {

namespace {

// The largest amount that survives the narrowing to int32_t in DecodeFavourite, held in 64 bits so
// that sums can be compared with it before they are narrowed.
constexpr int64_t kMaxAmount = std::numeric_limits<int32_t>::max();

bool IsLayoutKey(std::string_view key, const Wheel& wheel) {
    const auto& keys = wheel.LayoutKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A name as it may be stored: valid UTF-8, no controls, 1..max characters, not padded.
bool NameOk(std::string_view name, std::string* why) {
    const auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (name.empty()) return fail("the name is empty");
    for (size_t i = 0; i < name.size();) {
        // A length of 0 marks a malformed sequence. It must return here, because adding 0 to i
        // would keep the loop on the same byte for ever.
        const size_t n = Utf8Length(name, i);
        if (n == 0) return fail("the name is not UTF-8");
        if (IsControlChar(name, i, n)) return fail("the name holds a control character");
        i += n;
    }
    if (CharCount(name) > kFavouriteNameMax) return fail("the name is too long");
    if (name.front() == ' ' || name.back() == ' ') return fail("the name has spaces at its ends");
    return true;
}

// Refuses "", "0", "+5" and "007". Ten digits is the length of 2147483647, so whatever passes the
// length test fits int64_t easily and the result of from_chars needs no check; 2147483648 gets
// that far and fails against kMaxAmount.
std::optional<int64_t> ParseAmount(std::string_view s) {
    if (s.empty() || s.size() > 10 || s[0] == '0') return std::nullopt;
    if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    if (v > kMaxAmount) return std::nullopt;
    return v;
}

std::string Number(int32_t pocket) {
    return NumText(pocket);
}

// Only the first "{0}" is replaced, and a word without one comes back unchanged, so a translation
// may leave the number out.
std::string Fill(const std::string& word, const std::string& value) {
    std::string out = word;
    const size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

std::string Joined(const std::vector<int32_t>& pockets) {
    std::string out;
    for (int32_t p : pockets) {
        if (!out.empty()) out += '/';
        out += Number(p);
    }
    return out;
}

}  // namespace

// Stacks of 100 on "1_17" and 50 on "red" named "A" give "1_17:100,red:50|A". Nothing is escaped:
// the name comes last, so it may hold ',' or ':' or even '|'.
std::string EncodeFavourite(const FavouriteBet& favourite) {
    std::string out;
    for (const UserAction& s : favourite.Stacks) {
        if (!out.empty()) out += ',';
        out += s.Action + ':' + std::to_string(s.Bet);
    }
    return out + '|' + favourite.Name;
}

std::optional<FavouriteBet> DecodeFavourite(std::string_view text, const Wheel& wheel,
                                            std::string* why) {
    const auto fail = [&](std::string reason) -> std::optional<FavouriteBet> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // The first bar ends the bets and later ones belong to the name: "red:50|a|b" is named "a|b".
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos) return fail("no '|' before the name");
    FavouriteBet out;
    out.Name = std::string(text.substr(bar + 1));
    std::string reason;
    if (!NameOk(out.Name, &reason)) return fail(reason);
    const std::string_view bets = text.substr(0, bar);
    if (bets.empty()) return fail("no bets");
    std::set<std::string, std::less<>> seen;
    int64_t total = 0;
    // With <= a trailing comma still yields one more, empty item, which is refused for lacking a
    // ':'. For "red:50" start becomes 7, past the size of 6, and the loop ends.
    for (size_t start = 0; start <= bets.size();) {
        size_t end = bets.find(',', start);
        if (end == std::string_view::npos) end = bets.size();
        const std::string_view item = bets.substr(start, end - start);
        const size_t colon = item.find(':');
        if (colon == std::string_view::npos) return fail("a bet without ':'");
        const std::string_view key = item.substr(0, colon);
        if (!IsLayoutKey(key, wheel))
            return fail("'" + std::string(key) + "' is no spot of the layout");
        if (!seen.insert(std::string(key)).second) return fail("'" + std::string(key) + "' twice");
        const auto amount = ParseAmount(item.substr(colon + 1));
        if (!amount) return fail("the amount of '" + std::string(key) + "' is not 1 to 2^31 - 1");
        // Both sides are at most 2^31 - 1 before the addition, so the 64-bit sum cannot overflow
        // however many bets follow.
        total += *amount;
        if (total > kMaxAmount) return fail("the bets add up to more than 2^31 - 1");
        out.Stacks.push_back(UserAction{std::string(key), static_cast<int32_t>(*amount)});
        start = end + 1;
    }
    return out;
}

std::vector<FavouriteBet> DecodeFavouriteList(const std::vector<std::string>& stored,
                                              const Wheel& wheel,
                                              std::vector<std::string>* warnings) {
    std::vector<FavouriteBet> out;
    for (size_t i = 0; i < stored.size(); ++i) {
        std::string why;
        auto favourite = DecodeFavourite(stored[i], wheel, &why);
        if (!favourite) {
            if (warnings)
                warnings->push_back("favourite " + std::to_string(i + 1) + " skipped: " + why);
            continue;
        }
        // Tested after decoding, so a damaged item takes no slot: of eight stored items with the
        // second damaged, 1 and 3 to 7 are kept and 8 is reported.
        if (out.size() == kFavouriteSlots) {
            if (warnings)
                warnings->push_back("favourite " + std::to_string(i + 1) +
                                    " skipped: more than six favourites");
            continue;
        }
        out.push_back(std::move(*favourite));
    }
    return out;
}

std::vector<std::string> EncodeFavouriteList(const std::vector<FavouriteBet>& favourites) {
    std::vector<std::string> out;
    for (const FavouriteBet& f : favourites)
        out.push_back(EncodeFavourite(f));
    return out;
}

// Chips of 50 on red, 100 on "1_17" and 50 on red become red 100, "1_17" 100. Searching the output
// itself keeps the order of first bets, which a sorted map would lose.
std::vector<UserAction> StacksOf(const std::vector<UserAction>& chips) {
    std::vector<UserAction> out;
    for (const UserAction& c : chips) {
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const UserAction& s) { return s.Action == c.Action; });
        if (it == out.end())
            out.push_back(c);
        else
            it->Bet += c.Bet;
    }
    return out;
}

int64_t FavouriteTotal(const FavouriteBet& favourite) {
    int64_t total = 0;
    for (const UserAction& s : favourite.Stacks)
        total += s.Bet;
    return total;
}

// A greedy pass: 350 from chips of 100, 50 and 5 gives three 100s and one 50. It does not go back
// to take fewer of a larger chip, so 60 from 50 and 20 leaves 10 and gives nothing.
std::optional<std::vector<int32_t>> ChipsFor(int64_t amount, const std::vector<int32_t>& chips,
                                             size_t maxChips) {
    if (amount <= 0) return std::nullopt;
    std::vector<int32_t> values = chips;
    std::sort(values.rbegin(), values.rend());
    // Counted before anything is made: a room of tiny chips must not build millions.
    std::vector<std::pair<int32_t, int64_t>> counts;
    int64_t left = amount, total = 0;
    for (int32_t v : values) {
        // A zero would divide by zero below, and a negative value makes no chip.
        if (v <= 0) continue;
        const int64_t n = left / v;
        left -= n * v;
        total += n;
        if (total > static_cast<int64_t>(maxChips)) return std::nullopt;
        if (n) counts.emplace_back(v, n);
    }
    if (left != 0) return std::nullopt;
    std::vector<int32_t> out;
    for (auto [v, n] : counts)
        out.insert(out.end(), static_cast<size_t>(n), v);
    return out;
}

std::string CleanFavouriteName(std::string_view typed) {
    return CleanTypedText(typed, kFavouriteNameMax);
}

std::string FavouriteBetLabel(std::string_view key, const FavouriteWords& words) {
    // Either wheel's spots: the numbers a key covers are the same on both.
    const Wheel& wheel =
        IsLayoutKey(key, Wheel::American()) ? Wheel::American() : Wheel::European();
    // Past this point the key is on the chosen wheel's layout, so WinningPockets and KindOfKey are
    // asked about known spots.
    if (!IsLayoutKey(key, wheel)) return std::string(key);
    const std::vector<int32_t> pockets = wheel.WinningPockets(key);
    switch (KindOfKey(key)) {
        case BetKind::Straight:
        case BetKind::Split:
            return Joined(pockets);
        case BetKind::Street:
            return Fill(words.Street, Number(pockets.front()));
        case BetKind::Corner:
            return Fill(words.Corner, Joined(pockets));
        case BetKind::SixLine:
            return Fill(words.SixLine, Number(pockets.front()) + "-" + Number(pockets.back()));
        case BetKind::Trio:
            return Fill(words.Trio, Joined(pockets));
        case BetKind::TopLine:
            return words.TopLine;
        case BetKind::Dozen:
            // Dozens are told apart by the number their key starts at: 1 is the first, 13 the
            // second, and what is left is the third.
            return words.Dozen[key == "column_1" ? 0 : key == "column_13" ? 1 : 2];
        case BetKind::Column:
            return Fill(words.Column,
                        std::string(key.substr(KindToken(BetKind::Column).size() + 1)));
        case BetKind::Half:
            return key == "18_1" ? words.Low : words.High;
        case BetKind::RedBlack:
            return key == "red" ? words.Red : words.Black;
        case BetKind::OddEven:
            return key == "even" ? words.Even : words.Odd;
        case BetKind::None:
            break;
    }
    return std::string(key);
}

// Builds the name one label at a time and keeps the last candidate that fits. For 17, Red, 1st 12
// and Even the candidates are "17 · +3" (7 characters), "17 · Red · +2" (13) and "17 · Red · 1st
// 12 · +1" (22, over 16), so the second one is returned.
std::string AutoFavouriteName(const std::vector<UserAction>& stacks, const FavouriteWords& words) {
    if (stacks.empty()) return {};
    std::vector<std::string> labels;
    for (const UserAction& s : stacks)
        labels.push_back(FavouriteBetLabel(s.Action, words));
    const std::string sep = " \xC2\xB7 ";  // " · "
    std::string best;
    std::string joined;
    for (size_t i = 0; i < labels.size(); ++i) {
        joined += (i ? sep : "") + labels[i];
        const size_t rest = labels.size() - i - 1;
        const std::string candidate = rest ? joined + sep + "+" + std::to_string(rest) : joined;
        if (CharCount(candidate) > kFavouriteAutoNameMax) break;
        best = candidate;
    }
    // Not even the first label fitted with its "+N", as with "Cnr 32/33/35/36" and another stack:
    // 15 characters plus 5. The label then stands alone, without the count.
    if (best.empty()) best = FirstChars(CleanFavouriteName(labels.front()), kFavouriteAutoNameMax);
    // Cleaned once more because the cut above can leave a space at the end, which NameOk would
    // refuse.
    return CleanFavouriteName(best);
}

}  // namespace game
