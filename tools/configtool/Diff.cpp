// p38-config diff: what changes for the game between two documents, value by value (order,
// formatting and comments of the XML do not count).
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ConfigFiles.h"
#include "ConfigToolCommand.h"
#include "game/shell/XmlConfigReader.h"

namespace configtool {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

std::string At(const std::string& name, size_t i) {
    return name + "[" + std::to_string(i) + "]";
}

void Put(Values& v, std::string path, const std::string& value) {
    v.emplace_back(std::move(path), value);
}
void Put(Values& v, std::string path, int32_t value) {
    v.emplace_back(std::move(path), std::to_string(value));
}
void Put(Values& v, std::string path, bool value) {
    v.emplace_back(std::move(path), value ? "true" : "false");
}

void Box(Values& v, const std::string& name, const std::vector<game::BoxRewardItem>* items) {
    if (!items) return;
    Put(v, name + " items", static_cast<int32_t>(items->size()));
    for (size_t i = 0; i < items->size(); ++i) {
        std::string at = At(name + "/BoxRewardItem", i);
        Put(v, at + " Id", (*items)[i].Id);
        Put(v, at + " Type", (*items)[i].Type);
        Put(v, at + " Amount", (*items)[i].Amount);
        Put(v, at + " Prop", (*items)[i].Prop);
    }
}

// Every value of the document under a path that names its element.
Values Flatten(const game::XmlConfig& c) {
    Values v;
    Put(v, "InitCoin", c.InitCoin);
    Put(v, "VideoPlayCount", c.VideoPlayCount);
    Put(v, "VideoPlayReward", c.VideoPlayReward);
    Put(v, "BonusTime", c.BonusTime);
    Put(v, "BonusReward", c.BonusReward);
    Put(v, "MenuRequestAd", c.MenuRequestAd);
    Put(v, "PlayNoActionRequestAd", c.PlayNoActionRequestAd);
    Put(v, "RateUsReward", c.RateUsReward);
    Put(v, "FavoGroupAllFinishReward", c.FavoGroupAllFinishReward);
    Put(v, "FavoBoxLimit", c.FavoBoxLimit);
    Put(v, "GiftChipPerSpin", c.GiftChipPerSpin);
    Put(v, "PlayMode count", static_cast<int32_t>(c.PlayModeList.size()));
    for (size_t i = 0; i < c.PlayModeList.size(); ++i) {
        const auto& m = c.PlayModeList[i];
        Put(v, At("PlayMode", i) + "/Id", m.Id);
        Put(v, At("PlayMode", i) + "/Bets", m.Bets);
        Put(v, At("PlayMode", i) + "/MinBet", m.MinBet);
        Put(v, At("PlayMode", i) + "/MaxBet", m.MaxBet);
    }
    if (c.LevelExp) {
        Put(v, "LevelExp Interval", c.LevelExp->Interval);
        Put(v, "LevelExp Formula", c.LevelExp->Formula);
        Put(v, "LevelExp items", static_cast<int32_t>(c.LevelExp->LevelItemList.size()));
        for (size_t i = 0; i < c.LevelExp->LevelItemList.size(); ++i) {
            Put(v, At("LevelExp/LevelItem", i) + " Id", c.LevelExp->LevelItemList[i].Id);
            Put(v, At("LevelExp/LevelItem", i) + " Exp", c.LevelExp->LevelItemList[i].Exp);
        }
    }
    if (c.LevelReward) {
        Put(v, "LevelReward Interval", c.LevelReward->Interval);
        Put(v, "LevelReward Formula", c.LevelReward->Formula);
        Put(v, "LevelReward RewardChip", c.LevelReward->RewardChip);
        const auto& items = c.LevelReward->LevelRewardItemList;
        Put(v, "LevelReward items", static_cast<int32_t>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            Put(v, At("LevelReward/LevelRewardItem", i) + " Level", items[i].Level);
            Put(v, At("LevelReward/LevelRewardItem", i) + " RewardChip", items[i].RewardChip);
        }
    }
    Put(v, "StoreItem count", static_cast<int32_t>(c.StoreItemList.size()));
    for (size_t i = 0; i < c.StoreItemList.size(); ++i) {
        const auto& s = c.StoreItemList[i];
        std::string at = At("StoreItem", i);
        Put(v, at + " Id", s.Id);
        Put(v, at + " GoodsId", s.GoodsId);
        Put(v, at + " Coin", s.Coin);
        Put(v, at + " Bouns", s.Bouns);
        Put(v, at + " TotalCoin", s.TotalCoin);
        Put(v, at + " Price", s.Price);
    }
    Put(v, "BetReward count", static_cast<int32_t>(c.BetRewardList.size()));
    for (size_t i = 0; i < c.BetRewardList.size(); ++i) {
        Put(v, At("BetReward", i) + " Action", c.BetRewardList[i].Action);
        Put(v, At("BetReward", i) + " Payout", c.BetRewardList[i].Payout);
    }
    Put(v, "MoreGameInfo count", static_cast<int32_t>(c.MoreGameList.size()));
    for (size_t i = 0; i < c.MoreGameList.size(); ++i) {
        const auto& m = c.MoreGameList[i];
        std::string at = At("MoreGameInfo", i);
        Put(v, at + " Id", m.Id);
        Put(v, at + " Google", m.Google);
        Put(v, at + " iOS", m.iOS);
        Put(v, at + " Amazon", m.Amazon);
        Put(v, at + " Icon", m.Icon);
        Put(v, at + " Name", m.Name);
        Put(v, at + " LinkGoogle", m.LinkGoogle);
        Put(v, at + " LinkiOS", m.LinkiOS);
        Put(v, at + " LinkAmazon", m.LinkAmazon);
    }
    Put(v, "TutorialItem count", static_cast<int32_t>(c.TutorialItemList.size()));
    for (size_t i = 0; i < c.TutorialItemList.size(); ++i) {
        const auto& t = c.TutorialItemList[i];
        std::string at = At("TutorialItem", i);
        Put(v, at + " Id", t.Id);
        Put(v, at + " Title", t.Title);
        Put(v, at + " Target", t.Target);
        Put(v, at + " NextButton", t.NextButton);
    }
    Box(v, "BoxReward", c.BoxReward ? &c.BoxReward->BoxRewardItemList : nullptr);
    Box(v, "BoxNotReward", c.BoxNotReward ? &c.BoxNotReward->BoxRewardItemList : nullptr);
    Put(v, "StarReward count", static_cast<int32_t>(c.StarRewardList.size()));
    for (size_t i = 0; i < c.StarRewardList.size(); ++i) {
        Put(v, At("StarReward", i) + " Id", c.StarRewardList[i].Id);
        Put(v, At("StarReward", i) + " Reward", c.StarRewardList[i].Reward);
    }
    Put(v, "FavoGroupReward count", static_cast<int32_t>(c.FavoGroupRewardList.size()));
    for (size_t i = 0; i < c.FavoGroupRewardList.size(); ++i) {
        Put(v, At("FavoGroupReward", i) + " Id", c.FavoGroupRewardList[i].Id);
        Put(v, At("FavoGroupReward", i) + " Reward", c.FavoGroupRewardList[i].Reward);
    }
    Put(v, "FavoInfo count", static_cast<int32_t>(c.FavoItemList.size()));
    for (size_t i = 0; i < c.FavoItemList.size(); ++i) {
        const auto& f = c.FavoItemList[i];
        std::string at = At("FavoInfo", i);
        Put(v, at + " Id", f.Id);
        Put(v, at + " Name", f.Name);
        Put(v, at + " Group", f.Group);
        Put(v, at + " Star", f.Star);
        Put(v, at + " Prop", f.Prop);
    }
    Put(v, "AchievementInfo count", static_cast<int32_t>(c.AchievementInfoList.size()));
    for (size_t i = 0; i < c.AchievementInfoList.size(); ++i) {
        const auto& a = c.AchievementInfoList[i];
        Put(v, At("AchievementInfo", i) + " Id", a.Id);
        Put(v, At("AchievementInfo", i) + " Goal", a.Goal);
        Put(v, At("AchievementInfo", i) + " GoalReward", a.GoalReward);
    }
    return v;
}

int RunDiff(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::string key = TakeKey(args);
    if (args.size() != 2) {
        std::cerr << "usage: p38-config diff [--key KEY] OLD NEW\n";
        return 2;
    }
    Values before = Flatten(game::ReadXmlConfig(PlainDocument(ReadInput(args[0]), key)));
    Values after = Flatten(game::ReadXmlConfig(PlainDocument(ReadInput(args[1]), key)));
    std::map<std::string, std::string> old(before.begin(), before.end());
    std::map<std::string, std::string> now(after.begin(), after.end());
    int changes = 0;
    // In the new document's order, then what only the old one has.
    for (const auto& [path, value] : after) {
        auto it = old.find(path);
        if (it == old.end()) {
            std::cout << "+ " << path << " = " << value << "\n";
            ++changes;
        } else if (it->second != value) {
            std::cout << "~ " << path << ": " << it->second << " -> " << value << "\n";
            ++changes;
        }
    }
    for (const auto& [path, value] : before) {
        if (!now.count(path)) {
            std::cout << "- " << path << " = " << value << "\n";
            ++changes;
        }
    }
    if (changes == 0) std::cout << "no differences\n";
    return changes == 0 ? 0 : 1;
}

const bool registered = RegisterCommand(
    {"diff", "diff [--key KEY] OLD NEW",
     "lists every value that differs between two documents (+ added, - removed, ~ changed)",
     RunDiff});

}  // namespace
}  // namespace configtool
