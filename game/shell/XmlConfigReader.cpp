#include "game/shell/XmlConfigReader.h"

#include <string>

#include "engine/codec/XmlDocument.h"
#include "engine/codec/XmlError.h"
#include "engine/codec/XmlText.h"
#include "game/shell/XmlFields.h"

namespace game {
namespace {

using engine::XmlNode;

[[noreturn]] void BadAttribute(const XmlNode& e, std::string_view name, std::string_view text,
                               std::string_view type) {
    throw engine::XmlError(e.Path() + " @" + std::string(name) + ": \"" + std::string(text) +
                           "\" is not " + std::string(type));
}

void Attr(const XmlNode& e, std::string_view name, int32_t& out) {
    auto text = e.Attribute(name);
    if (!text) return;
    auto v = engine::ParseXmlInt32(*text);
    if (!v) BadAttribute(e, name, *text, "a 32-bit integer");
    out = *v;
}

void Attr(const XmlNode& e, std::string_view name, bool& out) {
    auto text = e.Attribute(name);
    if (!text) return;
    auto v = engine::ParseXmlBool(*text);
    if (!v) BadAttribute(e, name, *text, "a boolean");
    out = *v;
}

void Attr(const XmlNode& e, std::string_view name, std::string& out) {
    if (auto text = e.Attribute(name)) out = std::string(*text);
}

PlayMode ReadPlayMode(const XmlNode& e) {
    PlayMode m;
    for (const XmlNode& c : e.Children()) {
        if (c.Name() == "Id")
            ReadField(c, m.Id);
        else if (c.Name() == "Bets")
            ReadField(c, m.Bets);
        else if (c.Name() == "MinBet")
            ReadField(c, m.MinBet);
        else if (c.Name() == "MaxBet")
            ReadField(c, m.MaxBet);
    }
    return m;
}

LevelExp ReadLevelExp(const XmlNode& e) {
    LevelExp l;
    Attr(e, "Interval", l.Interval);
    Attr(e, "Formula", l.Formula);
    for (const XmlNode& c : e.Children()) {
        if (c.Name() != "LevelItem") continue;
        LevelItem item;
        Attr(c, "Id", item.Id);
        Attr(c, "Exp", item.Exp);
        l.LevelItemList.push_back(item);
    }
    return l;
}

LevelReward ReadLevelReward(const XmlNode& e) {
    LevelReward l;
    Attr(e, "Interval", l.Interval);
    Attr(e, "Formula", l.Formula);
    Attr(e, "RewardChip", l.RewardChip);
    for (const XmlNode& c : e.Children()) {
        if (c.Name() != "LevelRewardItem") continue;
        LevelRewardItem item;
        Attr(c, "Level", item.Level);
        Attr(c, "RewardChip", item.RewardChip);
        l.LevelRewardItemList.push_back(item);
    }
    return l;
}

std::vector<BoxRewardItem> ReadBoxItems(const XmlNode& e) {
    std::vector<BoxRewardItem> items;
    for (const XmlNode& c : e.Children()) {
        if (c.Name() != "BoxRewardItem") continue;
        BoxRewardItem item;
        Attr(c, "Id", item.Id);
        Attr(c, "Type", item.Type);
        Attr(c, "Amount", item.Amount);
        Attr(c, "Prop", item.Prop);
        items.push_back(item);
    }
    return items;
}

StoreItem ReadStoreItem(const XmlNode& e) {
    StoreItem s;
    Attr(e, "Id", s.Id);
    Attr(e, "GoodsId", s.GoodsId);
    Attr(e, "Coin", s.Coin);
    Attr(e, "Bouns", s.Bouns);
    Attr(e, "TotalCoin", s.TotalCoin);
    Attr(e, "Price", s.Price);
    return s;
}

MoreGameInfo ReadMoreGame(const XmlNode& e) {
    MoreGameInfo m;
    Attr(e, "Id", m.Id);
    Attr(e, "Google", m.Google);
    Attr(e, "iOS", m.iOS);
    Attr(e, "Amazon", m.Amazon);
    Attr(e, "Icon", m.Icon);
    Attr(e, "Name", m.Name);
    Attr(e, "LinkGoogle", m.LinkGoogle);
    Attr(e, "LinkiOS", m.LinkiOS);
    Attr(e, "LinkAmazon", m.LinkAmazon);
    return m;
}

}  // namespace

XmlConfig ReadXmlConfig(std::string_view xmlText) {
    engine::XmlDocument doc = engine::XmlDocument::Parse(xmlText);
    XmlNode root = doc.Root();
    if (root.Name() != "XmlConfig")
        throw engine::XmlError("the root element is <" + std::string(root.Name()) +
                               ">, not <XmlConfig>");
    XmlConfig c;
    struct Simple {
        std::string_view name;
        int32_t XmlConfig::*field;
    };
    static const Simple kSimple[] = {
        {"InitCoin", &XmlConfig::InitCoin},
        {"VideoPlayCount", &XmlConfig::VideoPlayCount},
        {"VideoPlayReward", &XmlConfig::VideoPlayReward},
        {"BonusTime", &XmlConfig::BonusTime},
        {"BonusReward", &XmlConfig::BonusReward},
        {"MenuRequestAd", &XmlConfig::MenuRequestAd},
        {"PlayNoActionRequestAd", &XmlConfig::PlayNoActionRequestAd},
        {"RateUsReward", &XmlConfig::RateUsReward},
        {"FavoGroupAllFinishReward", &XmlConfig::FavoGroupAllFinishReward},
        {"FavoBoxLimit", &XmlConfig::FavoBoxLimit},
        {"GiftChipPerSpin", &XmlConfig::GiftChipPerSpin},
    };
    for (const XmlNode& e : root.Children()) {
        std::string_view name = e.Name();
        bool simple = false;
        for (const Simple& s : kSimple) {
            if (name == s.name) {
                ReadField(e, c.*s.field);
                simple = true;
            }
        }
        if (simple) continue;
        if (name == "PlayMode") {
            c.PlayModeList.push_back(ReadPlayMode(e));
        } else if (name == "LevelExp") {
            c.LevelExp = ReadLevelExp(e);
        } else if (name == "LevelReward") {
            c.LevelReward = ReadLevelReward(e);
        } else if (name == "StoreItem") {
            c.StoreItemList.push_back(ReadStoreItem(e));
        } else if (name == "BetReward") {
            BetReward b;
            Attr(e, "Action", b.Action);
            Attr(e, "Payout", b.Payout);
            c.BetRewardList.push_back(b);
        } else if (name == "MoreGameInfo") {
            c.MoreGameList.push_back(ReadMoreGame(e));
        } else if (name == "TutorialItem") {
            TutorialItem t;
            Attr(e, "Id", t.Id);
            Attr(e, "Title", t.Title);
            Attr(e, "Target", t.Target);
            Attr(e, "NextButton", t.NextButton);
            c.TutorialItemList.push_back(t);
        } else if (name == "BoxReward") {
            c.BoxReward = ::game::BoxReward{ReadBoxItems(e)};
        } else if (name == "BoxNotReward") {
            c.BoxNotReward = ::game::BoxNotReward{ReadBoxItems(e)};
        } else if (name == "StarReward") {
            StarReward s;
            Attr(e, "Id", s.Id);
            Attr(e, "Reward", s.Reward);
            c.StarRewardList.push_back(s);
        } else if (name == "FavoGroupReward") {
            FavoGroupReward g;
            Attr(e, "Id", g.Id);
            Attr(e, "Reward", g.Reward);
            c.FavoGroupRewardList.push_back(g);
        } else if (name == "FavoInfo") {
            FavoInfo f;
            Attr(e, "Id", f.Id);
            Attr(e, "Name", f.Name);
            Attr(e, "Group", f.Group);
            Attr(e, "Star", f.Star);
            Attr(e, "Prop", f.Prop);
            c.FavoItemList.push_back(f);
        } else if (name == "AchievementInfo") {
            AchievementInfo a;
            Attr(e, "Id", a.Id);
            Attr(e, "Goal", a.Goal);
            Attr(e, "GoalReward", a.GoalReward);
            c.AchievementInfoList.push_back(std::move(a));
        }
    }
    return c;
}

}  // namespace game
