// p38-config diff: what changes for the game between two documents, value by value (order,
// formatting and comments of the XML do not count).
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ConfigFiles.h"
#include "ConfigToolCommand.h"
#include "game/shell/XmlConfigFields.h"
#include "game/shell/XmlConfigReader.h"

namespace configtool {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

std::string Text(const std::string& value) {
    return value;
}
std::string Text(int32_t value) {
    return std::to_string(value);
}
std::string Text(bool value) {
    return value ? "true" : "false";
}

// Every value of the document under a path that names its element: "InitCoin",
// "PlayMode[0]/Bets", "StoreItem[2] TotalCoin", "BoxReward/BoxRewardItem[1] Prop"; a list's
// length as "<item> count" at the root and "<record> items" inside a record.
struct Flattener {
    Values& out;

    template <class T>
    void Value(const std::string& record, std::string_view name, const T& field, game::ValueRule,
               bool attribute) {
        out.emplace_back(
            attribute ? record + " " + std::string(name) : game::ConfigPath(record, name),
            Text(field));
    }
    void Count(const std::string& record, std::string_view name, size_t size) {
        out.emplace_back(record.empty() ? std::string(name) + " count" : record + " items",
                         std::to_string(size));
    }
};

Values Flatten(const game::XmlConfig& c) {
    Values v;
    Flattener leaf{v};
    game::PathWalk walk(leaf);
    VisitFields(c, walk);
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
