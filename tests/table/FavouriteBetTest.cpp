// Favourite bets as plain code: the stored text form and its checks, the list of six, the
// stacks of a table, the chips of a room that make a stack, names typed and made up.
#include <gtest/gtest.h>

#include "game/rules/Wheel.h"

#include <string>
#include <vector>

#include "game/table/FavouriteBet.h"

namespace game {
namespace {

// Appends whole copies of the text, so a character of several bytes is never split; a count of
// zero or less gives an empty string. The name limits rest on this: 24 copies of a three-byte
// character make 72 bytes but still only 24 characters.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Runs both directions on each text: reading must give the expected stacks in their written order,
// and writing that result must give the same bytes again. A change to the stored form therefore
// has to be made in the reader and the writer together.
TEST(FavouriteBetText, ValidFormsReadBackAndWriteTheSameText) {
    struct Case {
        std::string text;
        FavouriteBet expected;
    } cases[] = {
        {"1_17:100|Lucky", {"Lucky", {{"1_17", 100}}}},
        {"1_17:100,red:50,column_1:100|17 \xC2\xB7 Red \xC2\xB7 1st 12",
         {"17 \xC2\xB7 Red \xC2\xB7 1st 12", {{"1_17", 100}, {"red", 50}, {"column_1", 100}}}},
        // The name is everything after the first bar, bars and colons included.
        {"1_37:10|a|b:c,d", {"a|b:c,d", {{"1_37", 10}}}},
        {"2_0_37:2147483647|max", {"max", {{"2_0_37", 2147483647}}}},
        {"18_19:5,4_1_4:5,6_1_4:5,3_0_1_2:5,5_0:5,row_3:5|\xE6\x88\x91\xE7\x9A\x84",
         {"\xE6\x88\x91\xE7\x9A\x84",
          {{"18_19", 5}, {"4_1_4", 5}, {"6_1_4", 5}, {"3_0_1_2", 5}, {"5_0", 5}, {"row_3", 5}}}},
        {"1_1:1|" + Repeat("x", 24), {Repeat("x", 24), {{"1_1", 1}}}},
        // 24 characters of three bytes each.
        {"1_1:1|" + Repeat("\xE4\xB8\xAD", 24), {Repeat("\xE4\xB8\xAD", 24), {{"1_1", 1}}}},
    };
    for (const Case& c : cases) {
        std::string why;
        // The read has to succeed before the result is dereferenced below, so this one stops the
        // test and prints the decoder's reason.
        const auto read = DecodeFavourite(c.text, game::Wheel::American(), &why);
        ASSERT_TRUE(read) << c.text << ": " << why;
        EXPECT_EQ(*read, c.expected) << c.text;
        EXPECT_EQ(EncodeFavourite(*read), c.text);
    }
}

// Each refusal must also give its reason, matched by a fragment so that the wording around it may
// change. The amounts show two separate limits: 2147483648 is refused as an amount by itself,
// while 2147483647 on 1_17 and 1 on red are each in range and are refused only because their sum
// is not.
TEST(FavouriteBetText, DamagedFormsAreRefusedWithAReason) {
    struct Case {
        std::string text;
        const char* reasonPart;
    } cases[] = {
        {"", "'|'"},
        {"1_17:100", "'|'"},
        {"|name", "no bets"},
        {"1_17:100|", "empty"},
        {"1_17:100| padded", "spaces"},
        {"1_17:100|padded ", "spaces"},
        {"1_17:100|" + Repeat("x", 25), "too long"},
        {"1_17:100|" + Repeat("\xE4\xB8\xAD", 25), "too long"},
        {"1_17:100|tab\there", "control"},
        {"1_17:100|new\nline", "control"},
        {"1_17:100|c1\xC2\x85", "control"},
        {"1_17:100|bad\xFF", "UTF-8"},
        {"1_17:100|cut\xE4\xB8", "UTF-8"},
        {"1_17:100|overlong\xC0\xAF", "UTF-8"},
        {"1_17:100|surrogate\xED\xA0\x80", "UTF-8"},
        {"1_17|n", "':'"},
        {"1_17:100,|n", "':'"},
        {",1_17:100|n", "':'"},
        {"1_38:100|n", "no spot"},
        {"2_1_3:100|n", "no spot"},
        {"RED:100|n", "no spot"},
        {":100|n", "no spot"},
        {"1_17:100,1_17:50|n", "twice"},
        {"1_17:0|n", "amount"},
        {"1_17:-5|n", "amount"},
        {"1_17:+5|n", "amount"},
        {"1_17:010|n", "amount"},
        {"1_17:1e3|n", "amount"},
        {"1_17: 5|n", "amount"},
        {"1_17:|n", "amount"},
        {"1_17:2147483648|n", "amount"},
        {"1_17:99999999999999999999|n", "amount"},
        {"1_17:2147483647,red:1|n", "add up"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left by an earlier one cannot satisfy the
        // search.
        std::string why;
        EXPECT_FALSE(DecodeFavourite(c.text, game::Wheel::American(), &why)) << c.text;
        EXPECT_NE(why.find(c.reasonPart), std::string::npos) << c.text << " -> " << why;
    }
}

// A damaged item takes up none of the six places, so the limit counts favourites that were read,
// not items stored. Here nine items are stored, two are damaged, six are kept and "seven" is the
// one too many.
TEST(FavouriteBetList, DamagedItemsAndItemsPastTheSixthAreSkippedWithAWarning) {
    const std::vector<std::string> stored = {
        "1_1:10|one", "garbage",     "1_2:10|two", "1_3:10|three", "1_4:10|four",
        "1_99:10|x",  "1_5:10|five", "1_6:10|six", "1_7:10|seven",
    };
    std::vector<std::string> warnings;
    const std::vector<FavouriteBet> list =
        DecodeFavouriteList(stored, game::Wheel::American(), &warnings);
    std::vector<std::string> names;
    for (const FavouriteBet& f : list)
        names.push_back(f.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"one", "two", "three", "four", "five", "six"}));
    // The count must hold before the warnings are indexed. Their numbers are positions in the
    // stored list, counted from one with damaged items included: "garbage" is 2 and the item with
    // 1_99 is 6, although only four good ones come before it.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("favourite 2"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("favourite 6"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("more than six"), std::string::npos) << warnings[2];
    // Written back, only the good ones remain, in order.
    const std::vector<std::string> again = EncodeFavouriteList(list);
    EXPECT_EQ(again, (std::vector<std::string>{stored[0], stored[2], stored[3], stored[4],
                                               stored[6], stored[7]}));
}

// Merging keeps a key at the place of its first chip. Red is bet first with 10 and again later
// with 50, so it stays in front as one stack of 60, and the two chips of 100 on 1_17 become a
// single 200.
TEST(FavouriteBetStacks, ChipsAddUpPerKeyInTheOrderFirstBet) {
    const std::vector<UserAction> chips = {
        {"red", 10}, {"1_17", 100}, {"red", 50}, {"column_1", 500}, {"1_17", 100}};
    const std::vector<UserAction> stacks = StacksOf(chips);
    ASSERT_EQ(stacks.size(), 3u);
    EXPECT_EQ(stacks[0].Action, "red");
    EXPECT_EQ(stacks[0].Bet, 60);
    EXPECT_EQ(stacks[1].Action, "1_17");
    EXPECT_EQ(stacks[1].Bet, 200);
    EXPECT_EQ(stacks[2].Action, "column_1");
    EXPECT_EQ(stacks[2].Bet, 500);
    EXPECT_TRUE(StacksOf({}).empty());
    // A total past 32 bits does not wrap.
    const FavouriteBet big{"big", {{"1_1", 2147483647}, {"1_2", 2147483647}}};
    // Twice 2147483647 needs a 64-bit sum. The favourite is built by hand here because the decoder
    // refuses text whose amounts add up to this much.
    EXPECT_EQ(FavouriteTotal(big), 4294967294LL);
}

// The chips must make the amount exactly and are listed largest first: 2660 is 1000, 1000, 500,
// 100, 50 and 10. In the second room 150 fails, since one chip of 100 leaves 50 and no chip is
// that small. Zero and negative amounts give no value rather than an empty list.
TEST(FavouriteBetChips, TheRoomsChipsMakeTheAmountOrNothing) {
    const std::vector<int32_t> room0 = {10, 50, 100, 500, 1000};
    const std::vector<int32_t> room1 = {100, 500, 1000, 5000, 10000};
    struct Case {
        int64_t amount;
        const std::vector<int32_t>* chips;
        std::optional<std::vector<int32_t>> expected;
    } cases[] = {
        {10, &room0, std::vector<int32_t>{10}},
        {160, &room0, std::vector<int32_t>{100, 50, 10}},
        {2660, &room0, std::vector<int32_t>{1000, 1000, 500, 100, 50, 10}},
        {1000, &room1, std::vector<int32_t>{1000}},
        {50, &room1, std::nullopt},
        {150, &room1, std::nullopt},
        {15, &room0, std::nullopt},
        {0, &room0, std::nullopt},
        {-10, &room0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChipsFor(c.amount, *c.chips), c.expected) << c.amount;
    // Too many chips: counted, never built. 1000 is the most a favourite may take.
    EXPECT_EQ(ChipsFor(2147483647, {1, 2, 3, 4, 5}), std::nullopt);
    // 5000 in chips of 5 is exactly 1000 chips and passes; 5005 would take one more and is
    // refused.
    EXPECT_EQ(ChipsFor(5000, {5}), std::vector<int32_t>(1000, 5));
    EXPECT_EQ(ChipsFor(5005, {5}), std::nullopt);
    // The third argument replaces the default limit: 50 in chips of 5 takes ten, one above the
    // nine allowed.
    EXPECT_EQ(ChipsFor(50, {5}, 9), std::nullopt);
    // The order of the room's list does not matter.
    EXPECT_EQ(ChipsFor(560, {500, 10, 50}), (std::vector<int32_t>{500, 50, 10}));
}

// Control characters and broken UTF-8 bytes are dropped with nothing put in their place, which is
// why the words around a tab run together. Text of nothing but spaces comes out empty, so a caller
// has to expect an empty name.
TEST(FavouriteBetNames, TypedNamesAreMadeStorable) {
    struct Case {
        std::string typed;
        std::string expected;
    } cases[] = {
        {"My bets", "My bets"},
        {"  padded  ", "padded"},
        {"tab\tand\nnewline\x7F", "tabandnewline"},
        {"bad\xFF\xC0 bytes", "bad bytes"},
        {"   ", ""},
        {"", ""},
        {Repeat("x", 30), Repeat("x", 24)},
        {Repeat("\xE4\xB8\xAD", 30), Repeat("\xE4\xB8\xAD", 24)},
        // Cut at 24 characters, then the space the cut left at the end goes too.
        {Repeat("x", 23) + " yz", Repeat("x", 23)},
    };
    for (const Case& c : cases) {
        const std::string clean = CleanFavouriteName(c.typed);
        EXPECT_EQ(clean, c.expected) << c.typed;
        // The decoder refuses an empty name, so only the others are tried. The bet put in front is
        // a valid one, which leaves the name as the only possible cause of a refusal and keeps the
        // cleaning in step with the decoder's checks.
        if (!clean.empty()) {
            EXPECT_TRUE(DecodeFavourite("1_1:1|" + clean, game::Wheel::American()))
                << "not storable: " << clean;
        }
    }
}

// Keys and labels use opposite words in places: column_1 is shown as "1st 12" and row_1 as "Col
// 1". A key of no known form is returned unchanged instead of giving an empty label.
TEST(FavouriteBetNames, EveryKindHasAShortLabel) {
    const FavouriteWords words;
    struct Case {
        const char* key;
        const char* label;
    } cases[] = {
        {"1_17", "17"},           {"1_37", "00"},           {"1_0", "0"},
        {"2_17_20", "17/20"},     {"2_0_37", "0/00"},       {"3_13", "St 13"},
        {"4_1_4", "Cnr 1/2/4/5"}, {"6_1_4", "Line 1-6"},    {"3_0_1_2", "Trio 0/1/2"},
        {"5_0", "Top line"},      {"column_1", "1st 12"},   {"column_25", "3rd 12"},
        {"row_1", "Col 1"},       {"red", "Red"},           {"black", "Black"},
        {"even", "Even"},         {"odd", "Odd"},           {"18_1", "1-18"},
        {"18_19", "19-36"},       {"nonsense", "nonsense"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FavouriteBetLabel(c.key, words), c.label) << c.key;
    // Each word can be replaced separately, and {0} in a word marks where the number goes.
    FavouriteWords chinese;
    chinese.Red = "\xE7\xBA\xA2";
    chinese.Street = "\xE8\xA1\x97{0}";
    EXPECT_EQ(FavouriteBetLabel("red", chinese), "\xE7\xBA\xA2");
    // The expected text is split into two literals because a hex escape takes in every hex digit
    // that follows it; joined, the 13 would become part of the escape.
    EXPECT_EQ(FavouriteBetLabel("3_13", chinese),
              "\xE8\xA1\x97"
              "13");
}

// The length is counted in characters, separators included. "17 · Red" has 8 and " · 1st 12" would
// add 9, one more than the 16 allowed, so the third stack is only counted, as "+1".
TEST(FavouriteBetNames, AutomaticNamesFitLeaveRoomToTypeAndCountWhatIsLeftOut) {
    const FavouriteWords words;
    struct Case {
        std::vector<UserAction> stacks;
        const char* expected;
    } cases[] = {
        {{{"1_17", 10}}, "17"},
        {{{"1_17", 10}, {"red", 10}}, "17 \xC2\xB7 Red"},
        // Labels that do not fit in 16 characters: as many as fit, then the rest counted.
        {{{"1_17", 10}, {"red", 10}, {"column_1", 10}}, "17 \xC2\xB7 Red \xC2\xB7 +1"},
        {{{"1_17", 10}, {"red", 10}, {"column_1", 10}, {"odd", 10}, {"18_19", 10}},
         "17 \xC2\xB7 Red \xC2\xB7 +3"},
        {{{"4_1_4", 10}, {"4_2_5", 10}, {"4_4_7", 10}}, "Cnr 1/2/4/5 \xC2\xB7 +2"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const std::string name = AutoFavouriteName(c.stacks, words);
        EXPECT_EQ(name, c.expected);
        // No stacks give an empty name, which could not be stored.
        if (c.stacks.empty()) continue;
        EXPECT_TRUE(DecodeFavourite("1_1:1|" + name, game::Wheel::American()))
            << "not storable: " << name;
        // The player can add a word of their own without deleting anything first.
        const std::string typed = name + " mine #1";
        // The added text has 8 characters, so even an automatic name of the full 16, such as "Cnr
        // 1/2/4/5 · +2", ends exactly at the limit of 24 and comes back uncut.
        EXPECT_EQ(CleanFavouriteName(typed), typed) << name;
    }
    // A word too long for the name on its own is cut to the automatic length.
    FavouriteWords wordy;
    wordy.Red = Repeat("r", 40);
    // The cut word fills all 16 characters, so the second stack is not even counted.
    EXPECT_EQ(AutoFavouriteName({{"red", 10}, {"1_1", 10}}, wordy), Repeat("r", 16));
}

}  // namespace
}  // namespace game

namespace {

// Each wheel's favourites hold only its own spots: 00 is no spot of the single-zero layout, its
// first four none of the American one; either's spots get their labels.
TEST(FavouriteBet, AFavouriteHoldsOnlyTheSpotsOfItsWheel) {
    const game::Wheel& american = game::Wheel::American();
    const game::Wheel& european = game::Wheel::European();
    struct Case {
        const char* text;
        bool onAmerican, onEuropean;
    } cases[] = {
        {"1_37:10|00", true, false},      {"2_0_37:10|0/00", true, false},
        {"5_0:10|Top line", true, false}, {"4_0_2:10|Cnr 0/1/2/3", false, true},
        {"2_0_3:10|0/3", false, true},    {"1_0:10,red:20|0 · Red", true, true},
    };
    // The same text is read against both wheels, so whether it is accepted depends on the wheel
    // passed in; a stored favourite has to be read with the wheel of its own table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::DecodeFavourite(c.text, american).has_value(), c.onAmerican);
        EXPECT_EQ(game::DecodeFavourite(c.text, european).has_value(), c.onEuropean);
    }
    const game::FavouriteWords words;
    // Labels are made from the key without a wheel, so one set of words serves the spots of both
    // layouts.
    EXPECT_EQ(game::FavouriteBetLabel("4_0_2", words), "Cnr 0/1/2/3");
    EXPECT_EQ(game::FavouriteBetLabel("3_0_2_3", words), "Trio 0/2/3");
    EXPECT_EQ(game::FavouriteBetLabel("1_37", words), "00");
}

}  // namespace
