#pragma once
// Every field of the configuration document and of its records, described once: its XML name,
// whether it is a child element or an attribute, and which numbers make sense for it. The
// reader (ReadXmlConfig), the value checks of ValidateXmlConfig and `p38-config diff` all walk
// these lists, so a field added here is read, checked and compared everywhere.
//
// A visitor `v` offers, for a record's fields in document order:
//   v.Element(name, field, rule)    a value held as the text of the child element `name`
//   v.Attribute(name, field, rule)  a value held as the attribute `name` of the record's element
//   v.Items(name, list)             records repeated as child elements `name`, in list order
//   v.Object(name, optional)        one record as the child element `name`, or none
// and visits the records of Items and Object with VisitFields again.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/shell/XmlConfig.h"

namespace game {

// The numbers a field may hold; a value outside is refused (it would take chips from players
// or break a rule), whatever the other checks say.
enum class ValueRule { Any, NotNegative, Positive };

template <class T, class U>
concept RecordOf = std::is_same_v<std::remove_const_t<T>, U>;

template <RecordOf<XmlConfig> C, class V>
void VisitFields(C& c, V& v) {
    using R = ValueRule;
    v.Element("InitCoin", c.InitCoin, R::NotNegative);
    v.Element("VideoPlayCount", c.VideoPlayCount, R::NotNegative);
    v.Element("VideoPlayReward", c.VideoPlayReward, R::Positive);
    v.Element("BonusTime", c.BonusTime, R::Positive);
    v.Element("BonusReward", c.BonusReward, R::Positive);
    v.Element("MenuRequestAd", c.MenuRequestAd, R::Any);
    v.Element("PlayNoActionRequestAd", c.PlayNoActionRequestAd, R::Any);
    v.Element("RateUsReward", c.RateUsReward, R::NotNegative);
    v.Element("FavoGroupAllFinishReward", c.FavoGroupAllFinishReward, R::NotNegative);
    v.Element("FavoBoxLimit", c.FavoBoxLimit, R::Positive);
    v.Element("GiftChipPerSpin", c.GiftChipPerSpin, R::NotNegative);
    v.Items("PlayMode", c.PlayModeList);
    v.Object("LevelExp", c.LevelExp);
    v.Object("LevelReward", c.LevelReward);
    v.Items("StoreItem", c.StoreItemList);
    v.Items("BetReward", c.BetRewardList);
    v.Items("MoreGameInfo", c.MoreGameList);
    v.Items("TutorialItem", c.TutorialItemList);
    v.Object("BoxReward", c.BoxReward);
    v.Object("BoxNotReward", c.BoxNotReward);
    v.Items("StarReward", c.StarRewardList);
    v.Items("FavoGroupReward", c.FavoGroupRewardList);
    v.Items("FavoInfo", c.FavoItemList);
    v.Items("AchievementInfo", c.AchievementInfoList);
}

// The one record whose values are child elements.
template <RecordOf<PlayMode> M, class V>
void VisitFields(M& m, V& v) {
    v.Element("Id", m.Id, ValueRule::Any);
    v.Element("Bets", m.Bets, ValueRule::Any);
    v.Element("MinBet", m.MinBet, ValueRule::Positive);  // a spin always stakes something
    v.Element("MaxBet", m.MaxBet, ValueRule::Positive);
    v.Element("Wheel", m.Wheel, ValueRule::Any);
}

template <RecordOf<LevelExp> L, class V>
void VisitFields(L& l, V& v) {
    v.Attribute("Interval", l.Interval, ValueRule::NotNegative);
    v.Attribute("Formula", l.Formula, ValueRule::Positive);
    v.Items("LevelItem", l.LevelItemList);
}

// Exp must be positive only where the table is read (below Formula): ValidateXmlConfig.
template <RecordOf<LevelItem> I, class V>
void VisitFields(I& i, V& v) {
    v.Attribute("Id", i.Id, ValueRule::Any);
    v.Attribute("Exp", i.Exp, ValueRule::Any);
}

template <RecordOf<LevelReward> L, class V>
void VisitFields(L& l, V& v) {
    v.Attribute("Interval", l.Interval, ValueRule::Positive);
    v.Attribute("Formula", l.Formula, ValueRule::NotNegative);
    v.Attribute("RewardChip", l.RewardChip, ValueRule::NotNegative);
    v.Items("LevelRewardItem", l.LevelRewardItemList);
}

template <RecordOf<LevelRewardItem> I, class V>
void VisitFields(I& i, V& v) {
    v.Attribute("Level", i.Level, ValueRule::Any);
    v.Attribute("RewardChip", i.RewardChip, ValueRule::NotNegative);
}

template <RecordOf<StoreItem> S, class V>
void VisitFields(S& s, V& v) {
    v.Attribute("Id", s.Id, ValueRule::Any);
    v.Attribute("GoodsId", s.GoodsId, ValueRule::Any);
    v.Attribute("Coin", s.Coin, ValueRule::NotNegative);
    v.Attribute("Bouns", s.Bouns, ValueRule::Any);
    v.Attribute("TotalCoin", s.TotalCoin, ValueRule::Positive);
    v.Attribute("Price", s.Price, ValueRule::Any);
}

template <RecordOf<BetReward> B, class V>
void VisitFields(B& b, V& v) {
    v.Attribute("Action", b.Action, ValueRule::Any);
    v.Attribute("Payout", b.Payout, ValueRule::Positive);
}

template <RecordOf<MoreGameInfo> M, class V>
void VisitFields(M& m, V& v) {
    v.Attribute("Id", m.Id, ValueRule::Any);
    v.Attribute("Google", m.Google, ValueRule::Any);
    v.Attribute("iOS", m.iOS, ValueRule::Any);
    v.Attribute("Amazon", m.Amazon, ValueRule::Any);
    v.Attribute("Icon", m.Icon, ValueRule::Any);
    v.Attribute("Name", m.Name, ValueRule::Any);
    v.Attribute("LinkGoogle", m.LinkGoogle, ValueRule::Any);
    v.Attribute("LinkiOS", m.LinkiOS, ValueRule::Any);
    v.Attribute("LinkAmazon", m.LinkAmazon, ValueRule::Any);
}

template <RecordOf<TutorialItem> T, class V>
void VisitFields(T& t, V& v) {
    v.Attribute("Id", t.Id, ValueRule::Any);
    v.Attribute("Title", t.Title, ValueRule::Any);
    v.Attribute("Target", t.Target, ValueRule::Any);
    v.Attribute("NextButton", t.NextButton, ValueRule::Any);
}

template <class B, class V>
requires RecordOf<B, BoxReward> || RecordOf<B, BoxNotReward>
void VisitFields(B& b, V& v) {
    v.Items("BoxRewardItem", b.BoxRewardItemList);
}

// Amount must be positive only for chip prizes (Type other than 0): ValidateXmlConfig.
template <RecordOf<BoxRewardItem> I, class V>
void VisitFields(I& i, V& v) {
    v.Attribute("Id", i.Id, ValueRule::Any);
    v.Attribute("Type", i.Type, ValueRule::Any);
    v.Attribute("Amount", i.Amount, ValueRule::Any);
    v.Attribute("Prop", i.Prop, ValueRule::Positive);
}

template <RecordOf<StarReward> S, class V>
void VisitFields(S& s, V& v) {
    v.Attribute("Id", s.Id, ValueRule::Any);
    v.Attribute("Reward", s.Reward, ValueRule::NotNegative);
}

template <RecordOf<FavoGroupReward> G, class V>
void VisitFields(G& g, V& v) {
    v.Attribute("Id", g.Id, ValueRule::Any);
    v.Attribute("Reward", g.Reward, ValueRule::NotNegative);
}

template <RecordOf<FavoInfo> F, class V>
void VisitFields(F& f, V& v) {
    v.Attribute("Id", f.Id, ValueRule::Any);
    v.Attribute("Name", f.Name, ValueRule::Any);
    v.Attribute("Group", f.Group, ValueRule::Any);
    v.Attribute("Star", f.Star, ValueRule::Any);
    v.Attribute("Prop", f.Prop, ValueRule::Positive);
}

// Goal and GoalReward are checked as lists by ValidateXmlConfig.
template <RecordOf<AchievementInfo> A, class V>
void VisitFields(A& a, V& v) {
    v.Attribute("Id", a.Id, ValueRule::Any);
    v.Attribute("Goal", a.Goal, ValueRule::Any);
    v.Attribute("GoalReward", a.GoalReward, ValueRule::Any);
}

// Where a child element stands: "PlayMode[0]" + "Bets" is "PlayMode[0]/Bets"; at the root
// ("") just the name.
inline std::string ConfigPath(std::string_view record, std::string_view name) {
    return record.empty() ? std::string(name) : std::string(record) + "/" + std::string(name);
}

// A visitor for tools that name where each value stands. It walks the whole document and hands
// `leaf` every value as leaf.Value(record, name, field, rule, attribute), where `record` is
// the path of the record holding it ("" for the root, "PlayMode[0]", "LevelExp",
// "BoxReward/BoxRewardItem[1]"), and, when the leaf has one, every list's length as
// leaf.Count(record, name, size) before its items.
template <class Leaf>
class PathWalk {
  public:
    explicit PathWalk(Leaf& leaf, std::string record = {})
        : leaf_(leaf), record_(std::move(record)) {}

    template <class T>
    void Element(std::string_view name, const T& field, ValueRule rule) {
        leaf_.Value(record_, name, field, rule, false);
    }
    template <class T>
    void Attribute(std::string_view name, const T& field, ValueRule rule) {
        leaf_.Value(record_, name, field, rule, true);
    }
    template <class T>
    void Items(std::string_view name, const std::vector<T>& list) {
        if constexpr (requires { leaf_.Count(record_, name, list.size()); })
            leaf_.Count(record_, name, list.size());
        const std::string at = ConfigPath(record_, name);
        for (size_t i = 0; i < list.size(); ++i) {
            PathWalk item(leaf_, at + "[" + std::to_string(i) + "]");
            VisitFields(list[i], item);
        }
    }
    template <class T>
    void Object(std::string_view name, const std::optional<T>& object) {
        if (!object) return;
        PathWalk inner(leaf_, ConfigPath(record_, name));
        VisitFields(*object, inner);
    }

  private:
    Leaf& leaf_;
    std::string record_;
};

}  // namespace game
