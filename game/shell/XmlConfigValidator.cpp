/*
 * Collects everything wrong with a parsed configuration into one list instead of stopping at the
 * first problem. Checker first walks every field against its simple number rule, then runs one
 * pass per section for the rules that tie fields together, such as list counts, positions, bet
 * limits and price order. All passes append to the same list, either as a refusal or as a warning,
 * and that list is moved out at the end. The configuration is only read. Missing objects and empty
 * lists have to be survivable here, because the reader lets them through.
 */
#include "game/shell/XmlConfigValidator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <type_traits>

#include "game/rules/BetKind.h"
#include "game/rules/Payout.h"
#include "game/rules/Wheel.h"
#include "game/shell/NumberList.h"
#include "game/shell/XmlConfigFields.h"

namespace game {
namespace {

// Held as 64-bit so that products and sums can be compared with it before anything is narrowed to
// 32 bits.
constexpr int64_t kMaxCredit = std::numeric_limits<int32_t>::max();

// Each number against the rule its field is described with: "InitCoin: -5 is negative",
// "StoreItem[2]: TotalCoin 0 is not positive".
struct RuleCheck {
    // Refers to the checker's own list, so field problems land there ahead of the section
    // problems.
    std::vector<ConfigProblem>& out;

    // A template because the walk hands over fields of several types. Only int32_t values are
    // tested; for other types the body compiles to nothing, so a rule given to a float or a string
    // has no effect here.
    template <class T>
    void Value(const std::string& record, std::string_view name, const T& value, ValueRule rule,
               bool attribute) {
        if constexpr (std::is_same_v<T, int32_t>) {
            const char* wrong = rule == ValueRule::NotNegative && value < 0 ? " is negative"
                                : rule == ValueRule::Positive && value <= 0 ? " is not positive"
                                                                            : nullptr;
            if (!wrong) return;
            // An attribute has no path of its own, so the problem is filed under the record and
            // the attribute's name goes into the message. A child element is filed under its own
            // path and the message starts with the value.
            if (attribute)
                out.push_back({record, std::string(name) + " " + std::to_string(value) + wrong});
            else
                out.push_back({ConfigPath(record, name), std::to_string(value) + wrong});
        }
    }
};

class Checker {
  public:
    // Keeps a reference, not a copy, so the configuration must outlive the checker.
    explicit Checker(const XmlConfig& c) : c_(c) {}

    // Meant to be called once per checker: the result is moved out of problems_. The move is
    // spelled out because returning a member would otherwise copy it. The order of the calls is
    // the order in which problems are listed.
    std::vector<ConfigProblem> Run() {
        RuleCheck values{problems_};
        PathWalk walk(values);
        VisitFields(c_, walk);
        Rooms();
        Payouts();
        Levels();
        Store();
        Tutorial();
        Boxes();
        Favo();
        Achievements();
        return std::move(problems_);
    }

  private:
    // What the game cannot play by: the document is refused.
    void Fail(std::string element, std::string message) {
        // Leaves the third member of ConfigProblem at its default; Warn sets it to true, and that
        // is the only difference between the two.
        problems_.push_back({std::move(element), std::move(message)});
    }
    // What the game copes with but the author most likely did not mean.
    void Warn(std::string element, std::string message) {
        problems_.push_back({std::move(element), std::move(message), true});
    }
    // Positions count from 0, so At("StoreItem", 2) gives "StoreItem[2]", the third pack.
    static std::string At(std::string_view name, size_t i) {
        return std::string(name) + "[" + std::to_string(i) + "]";
    }
    static std::string Q(std::string_view s) { return "\"" + std::string(s) + "\""; }

    void Rooms() {
        // Only too few rooms are refused. With kRoomCount at 4, three rooms fail and five pass
        // this check.
        if (c_.PlayModeList.size() < static_cast<size_t>(kRoomCount))
            Fail("PlayMode", "there are " + std::to_string(c_.PlayModeList.size()) +
                                 " rooms; the menu shows " + std::to_string(kRoomCount));
        // Depends on the payout table alone, so it is worked out once for all rooms.
        int32_t multiple = LargestMultiple();
        for (size_t i = 0; i < c_.PlayModeList.size(); ++i) {
            const PlayMode& m = c_.PlayModeList[i];
            std::string at = At("PlayMode", i);
            // Since each Id must equal its position, this also rules out duplicate Ids and gaps.
            if (m.Id != static_cast<int32_t>(i))
                Fail(at + "/Id", "is " + std::to_string(m.Id) + "; it must equal the position " +
                                     std::to_string(i) + " (room histories are keyed by it)");
            auto chips = ParseIntListStrict(m.Bets);
            // Tested before the parse result so that an empty text gets its own message rather
            // than the one about the format.
            if (m.Bets.empty()) {
                Fail(at + "/Bets", "is empty; a room needs its chip values");
            } else if (!chips) {
                Fail(at + "/Bets", Q(m.Bets) + " is not decimal integers joined with \"_\"");
            } else {
                // This check and the next are independent: a list that is too short and also holds
                // a zero gives two problems.
                if (chips->size() < static_cast<size_t>(kMinRoomChips))
                    Fail(at + "/Bets", "has " + std::to_string(chips->size()) +
                                           " chip values; the tray needs at least " +
                                           std::to_string(kMinRoomChips));
                if (std::any_of(chips->begin(), chips->end(), [](int32_t v) { return v <= 0; }))
                    Fail(at + "/Bets", Q(m.Bets) + " holds a chip value that is not positive");
            }
            // An empty Wheel is accepted silently; only a name that is filled in but unknown is
            // warned about.
            if (!m.Wheel.empty() && !Wheel::KindNamed(m.Wheel))
                Warn(at + "/Wheel", Q(m.Wheel) +
                                        " is no wheel (\"American\" or \"European\"); the room is "
                                        "played on the wheel chosen in the menu");
            if (m.MinBet > m.MaxBet)
                Fail(at, "MinBet " + std::to_string(m.MinBet) + " is above MaxBet " +
                             std::to_string(m.MaxBet));
            // The product is taken in 64 bits because it can pass the 32-bit range. With a largest
            // multiple of 36, a MaxBet of 59652323 gives 2147483628 and passes, while 59652324
            // gives 2147483664 and is refused.
            if (int64_t{m.MaxBet} * multiple > kMaxCredit)
                Fail(at + "/MaxBet", std::to_string(m.MaxBet) + " x the largest payout multiple " +
                                         std::to_string(multiple) +
                                         " does not fit one 32-bit credit (2147483647)");
        }
    }

    // Every spot of either wheel's layout, each once.
    static const std::vector<std::string>& AllKeys() {
        // Built on the first call and shared afterwards. American spots come first and European
        // ones are added only if not already there; this order decides which spot a once-per-kind
        // warning names.
        static const std::vector<std::string> keys = [] {
            std::vector<std::string> k = Wheel::American().LayoutKeys();
            for (const std::string& key : Wheel::European().LayoutKeys())
                if (std::find(k.begin(), k.end(), key) == k.end()) k.push_back(key);
            return k;
        }();
        return keys;
    }

    int32_t LargestMultiple() const {
        // Starts at 1, so MaxBet is still held to the credit limit when no payout is larger than
        // the stake.
        int32_t largest = 1;
        for (const std::string& key : AllKeys())
            largest = std::max(largest, CalcPayout(key, c_.BetRewardList));
        return largest;
    }

    // The entry that first matches `key` on a token boundary: what the author meant to price it.
    const BetReward* AlignedEntry(std::string_view key) const {
        for (const BetReward& e : c_.BetRewardList) {
            std::string_view a = e.Action;
            // For the key "ab_12" the actions "ab", "ab_" and "ab_12" end on a token boundary, but
            // "ab_1" stops inside the number and is passed over. Reading key[a.size()] stays in
            // range because the prefix test and the size test before it leave only actions shorter
            // than the key.
            if (!a.empty() && key.starts_with(a) &&
                (a.size() == key.size() || a.back() == '_' || key[a.size()] == '_'))
                return &e;
        }
        return nullptr;
    }

    void Payouts() {
        const auto& list = c_.BetRewardList;
        // The first matching entry wins, so all of these are legal: the game plays them as
        // written, and the author hears where the table does not say what it seems to.
        if (list.empty())
            Warn("BetReward", "the payout table is empty; every win returns its stake");
        for (size_t j = 0; j < list.size(); ++j) {
            std::string at = At("BetReward", j);
            if (list[j].Action.empty()) Warn(at, "Action is empty; it matches every bet key");
            // An earlier entry whose prefix also begins this one takes all its keys.
            for (size_t i = 0; i < j; ++i) {
                // With "ab" at position 0 and "ab_1" at position 1, the second is reported, since
                // every key that begins with "ab_1" also begins with "ab". In the opposite order
                // both can apply. A repeated Action is caught too, as a text is a prefix of
                // itself.
                if (!list[j].Action.starts_with(list[i].Action)) continue;
                Warn(at, "Action " + Q(list[j].Action) + " never applies: " + At("BetReward", i) +
                             " " + Q(list[i].Action) + " comes first and matches the same keys");
                // One warning per hidden entry is enough, and it names the earliest entry that
                // hides it.
                break;
            }
        }
        // Every spot of the layout: priced by the entry meant for it, and priced at all.
        std::set<std::pair<size_t, std::string>> reported;
        for (const std::string& key : AllKeys()) {
            // Warnings are remembered by entry index and kind, so one misplaced entry that catches
            // many spots of a kind is reported once, with the first such spot as the example.
            const std::string kind(KindToken(KindOfKey(key)));
            const std::optional<int32_t> fixed = FixedMultipleOf(key);
            const bool row = fixed.has_value();
            const BetReward* first = nullptr;
            size_t firstIndex = 0;
            // Finds the entry by plain prefix, ignoring token boundaries; comparing it with
            // AlignedEntry below shows where the two readings differ.
            for (size_t i = 0; i < list.size(); ++i) {
                if (key.starts_with(list[i].Action)) {
                    first = &list[i];
                    firstIndex = i;
                    break;
                }
            }
            if (!first) {
                // The list size serves as the index for "no entry", which no real entry can have.
                // Spots with a fixed multiple are left out because they are paid without an entry.
                if (!row && reported.insert({list.size(), kind}).second)
                    Warn("BetReward",
                         "no entry prices " + Q(key) + "; a win there would return only the stake");
                continue;
            }
            if (row) {
                // The columns return their fixed multiple whatever the entry says: an entry
                // that says otherwise is not what a win there pays.
                if (first->Payout != *fixed && reported.insert({firstIndex, kind}).second)
                    Warn(At("BetReward", firstIndex),
                         "Payout " + std::to_string(first->Payout) + " for " + Q(key) +
                             " is not paid: a column always returns " + std::to_string(*fixed) +
                             " times its stake");
                continue;
            }
            // Take "ab_1" paying 5, listed before "ab" paying 2. For the key "ab_12" the first
            // match is "ab_1" but the aligned one is "ab", so the warning says it pays 5, not 2.
            // When no entry is aligned, meant is null and the message leaves out the second price.
            const BetReward* meant = AlignedEntry(key);
            if (first == meant) continue;
            if (meant && meant->Payout == first->Payout) continue;  // same price: harmless
            // The insert comes after the tests for harmless cases; done earlier, a harmless spot
            // would mark the pair as reported and hide a later real one.
            if (reported.insert({firstIndex, kind}).second)
                Warn(At("BetReward", firstIndex),
                     "Action " + Q(first->Action) + " also prices " + Q(key) + " (pays " +
                         std::to_string(first->Payout) +
                         (meant ? ", not " + std::to_string(meant->Payout) : "") +
                         "); list the entry for " + Q(kind + "_") + " before it");
        }
    }

    void Levels() {
        if (!c_.LevelExp) {
            Fail("LevelExp", "is missing");
        } else {
            const LevelExp& l = *c_.LevelExp;
            // The size is widened to a signed type so that a negative Formula compares as negative
            // instead of turning into a huge unsigned number.
            if (static_cast<int64_t>(l.LevelItemList.size()) < l.Formula)
                Fail("LevelExp", "has " + std::to_string(l.LevelItemList.size()) +
                                     " LevelItem elements; Formula " + std::to_string(l.Formula) +
                                     " needs at least that many");
            // Only the first Formula items need a positive Exp: with 10 items and a Formula of 8,
            // the last two are not looked at. The clamps keep the count inside the list when
            // Formula is too large, and at zero when it is negative.
            size_t used =
                std::min(l.LevelItemList.size(), static_cast<size_t>(std::max(l.Formula, 0)));
            for (size_t i = 0; i < used; ++i)
                if (l.LevelItemList[i].Exp <= 0)
                    Fail(At("LevelExp/LevelItem", i),
                         "Exp " + std::to_string(l.LevelItemList[i].Exp) + " is not positive");
        }
        if (!c_.LevelReward) {
            Fail("LevelReward", "is missing");
        } else {
            const LevelReward& r = *c_.LevelReward;
            // Starts at the second item because each is compared with its predecessor; lists of
            // none or one pass. Equal levels are warned about as well as falling ones.
            for (size_t i = 1; i < r.LevelRewardItemList.size(); ++i)
                if (r.LevelRewardItemList[i].Level <= r.LevelRewardItemList[i - 1].Level)
                    Warn(At("LevelReward/LevelRewardItem", i),
                         "Level " + std::to_string(r.LevelRewardItemList[i].Level) +
                             " is not above the one before it");
        }
    }

    void Store() {
        // A purchase is credited by the pack its product id names.
        std::set<std::string> ids;
        for (size_t i = 0; i < c_.StoreItemList.size(); ++i) {
            const StoreItem& s = c_.StoreItemList[i];
            std::string at = At("StoreItem", i);
            // An empty id is not put into the set, so several packs without one are each reported
            // as empty, not as duplicates. For a real duplicate the later pack is the one
            // reported.
            if (s.GoodsId.empty())
                Fail(at, "GoodsId is empty; the pack cannot be bought");
            else if (!ids.insert(s.GoodsId).second)
                Fail(at, "GoodsId " + Q(s.GoodsId) + " names an earlier pack too");
            // The shop shows Coin; a purchase must credit at least that.
            if (s.TotalCoin > 0 && s.TotalCoin < s.Coin)  // (not positive: refused already)
                Fail(at, "TotalCoin " + std::to_string(s.TotalCoin) + " is below Coin " +
                             std::to_string(s.Coin) + "; the pack would credit less than it shows");
        }
    }

    void Tutorial() {
        const auto& steps = c_.TutorialItemList;
        if (steps.empty())
            Fail("TutorialItem", "there are no steps; a new player starts in the tutorial");
        else if (steps.size() != static_cast<size_t>(kTutorialSteps))
            Warn("TutorialItem", "there are " + std::to_string(steps.size()) +
                                     " steps; the shipped tutorial has " +
                                     std::to_string(kTutorialSteps));
        // The tutorial is played on the American table.
        const auto& keys = Wheel::American().LayoutKeys();
        for (size_t i = 0; i < steps.size(); ++i) {
            std::string at = At("TutorialItem", i);
            if (steps[i].Id != static_cast<int32_t>(i))
                Fail(at, "Id " + std::to_string(steps[i].Id) + " must equal the position " +
                             std::to_string(i));
            // Both ends are included, so positions 8 to 20 need a Target on the layout. The Target
            // of other steps is not checked.
            bool demo = i >= static_cast<size_t>(kTutorialFirstDemo) &&
                        i <= static_cast<size_t>(kTutorialLastDemo);
            if (demo && std::find(keys.begin(), keys.end(), steps[i].Target) == keys.end())
                Fail(at, "Target " + Q(steps[i].Target) + " is not a spot of the betting layout");
        }
    }

    // Shared by both box tables; a null pointer means that the whole element is missing. An empty
    // table is reported and then runs on harmlessly with a total of 0.
    void BoxTable(std::string_view name, const std::vector<BoxRewardItem>* items) {
        if (!items) {
            Fail(std::string(name), "is missing");
            return;
        }
        if (items->empty()) Fail(std::string(name), "has no BoxRewardItem");
        int64_t total = 0;
        for (size_t i = 0; i < items->size(); ++i) {
            const BoxRewardItem& b = (*items)[i];
            std::string at = At(std::string(name) + "/BoxRewardItem", i);
            // Type 0 is exempt from the amount check; any other type must give at least one chip.
            if (b.Type != 0 && b.Amount <= 0)
                Fail(at, "a chip prize of " + std::to_string(b.Amount) + " chips");
            // Negative weights count as 0 here, so they cannot pull an excessive total back under
            // the limit.
            total += std::max(b.Prop, 0);
        }
        if (total > kMaxCredit) Fail(std::string(name), "the weights add up past 2147483647");
    }

    void Boxes() {
        BoxTable("BoxReward", c_.BoxReward ? &c_.BoxReward->BoxRewardItemList : nullptr);
        BoxTable("BoxNotReward", c_.BoxNotReward ? &c_.BoxNotReward->BoxRewardItemList : nullptr);
    }

    void Favo() {
        const auto& items = c_.FavoItemList;
        if (items.empty())
            Fail("FavoInfo", "there are 0 favo items; the favo box has nothing to give");
        else if (items.size() != static_cast<size_t>(kFavoItemCount))
            Warn("FavoInfo", "there are " + std::to_string(items.size()) +
                                 " favo items; the album shows " + std::to_string(kFavoItemCount));
        if (c_.StarRewardList.empty()) Fail("StarReward", "the list is empty");
        if (c_.FavoGroupRewardList.size() < static_cast<size_t>(kFavoGroupCount))
            Warn("FavoGroupReward", "there are " + std::to_string(c_.FavoGroupRewardList.size()) +
                                        " group rewards; the album has " +
                                        std::to_string(kFavoGroupCount) +
                                        " groups; a group without one pays nothing");
        std::vector<int> perGroup(kFavoGroupCount, 0);
        int64_t total = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const FavoInfo& f = items[i];
            std::string at = At("FavoInfo", i);
            // Only a group inside the range is counted; the test keeps the index into perGroup
            // valid.
            if (f.Group < 0 || f.Group >= kFavoGroupCount)
                Fail(at, "Group " + std::to_string(f.Group) + " is outside 0 to " +
                             std::to_string(kFavoGroupCount - 1));
            else
                ++perGroup[static_cast<size_t>(f.Group)];
            // Star is a zero-based position: with 5 star rewards, 4 is the highest accepted. The
            // sign is tested first because a negative number cast to size_t would become huge. If
            // StarReward is empty, every item is reported here as well.
            if (f.Star < 0 || static_cast<size_t>(f.Star) >= c_.StarRewardList.size())
                Fail(at, "Star " + std::to_string(f.Star) + " is not a position in StarReward (" +
                             std::to_string(c_.StarRewardList.size()) + " entries)");
            total += std::max(f.Prop, 0);
        }
        if (total > kMaxCredit) Fail("FavoInfo", "the weights add up past 2147483647");
        // The spread over groups is judged only when the total is right; otherwise the count has
        // already been warned about. Moving one item from group 3 to group 4 gives two warnings,
        // for 9 and for 11 items.
        if (items.size() == static_cast<size_t>(kFavoItemCount))
            for (int g = 0; g < kFavoGroupCount; ++g)
                if (perGroup[static_cast<size_t>(g)] != kFavoItemsPerGroup)
                    Warn("FavoInfo", "group " + std::to_string(g) + " has " +
                                         std::to_string(perGroup[static_cast<size_t>(g)]) +
                                         " items, not " + std::to_string(kFavoItemsPerGroup));
    }

    void Achievements() {
        const auto& list = c_.AchievementInfoList;
        // A different count is only a warning, but each entry that is present must still pass the
        // checks below.
        if (list.size() != static_cast<size_t>(kAchievementCount))
            Warn("AchievementInfo", "there are " + std::to_string(list.size()) +
                                        " achievements; the game counts " +
                                        std::to_string(kAchievementCount));
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = At("AchievementInfo", i);
            auto goals = ParseFloatListStrict(list[i].Goal);
            // A failed parse is tested first, so the size is read only from a list that exists.
            // The third test then runs on exactly kAchievementSteps goals.
            if (!goals || goals->size() != static_cast<size_t>(kAchievementSteps))
                Fail(at, "Goal " + Q(list[i].Goal) + " is not " +
                             std::to_string(kAchievementSteps) + " numbers joined with \"_\"");
            else if (std::any_of(goals->begin(), goals->end(), [](float g) { return g <= 0; }))
                Fail(at, "Goal " + Q(list[i].Goal) + " holds a goal that is not positive");
            auto rewards = ParseIntListStrict(list[i].GoalReward);
            // Built like the goal check, except that a reward of 0 is allowed while a goal of 0 is
            // not.
            if (!rewards || rewards->size() != static_cast<size_t>(kAchievementSteps))
                Fail(at, "GoalReward " + Q(list[i].GoalReward) + " is not " +
                             std::to_string(kAchievementSteps) + " integers joined with \"_\"");
            else if (std::any_of(rewards->begin(), rewards->end(), [](int32_t r) { return r < 0; }))
                Fail(at, "GoalReward " + Q(list[i].GoalReward) + " holds a negative reward");
        }
    }

    const XmlConfig& c_;
    std::vector<ConfigProblem> problems_;
};

}  // namespace

std::vector<ConfigProblem> ValidateXmlConfig(const XmlConfig& config) {
    // The temporary checker lives until the end of this expression, which is long enough because
    // Run moves the list out to the caller.
    return Checker(config).Run();
}

}  // namespace game
