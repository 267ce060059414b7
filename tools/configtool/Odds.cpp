// p38-config odds: for whoever tunes the payout table, the exact odds of every bet kind of
// each wheel's layout under a document's BetRewardList: the American wheel's 38 pockets, then
// the single-zero wheel's 37.
#include <iostream>

#include "ConfigFiles.h"
#include "ConfigToolCommand.h"
#include "game/rules/Odds.h"
#include "game/shell/XmlConfigReader.h"
#include "game/shell/XmlConfigValidator.h"

namespace configtool {
namespace {

int RunOdds(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    const std::string key = TakeKey(args);
    if (args.size() != 1) {
        std::cerr << "usage: p38-config odds [--key KEY] FILE\n";
        return 2;
    }
    const std::string& file = args[0];
    game::XmlConfig config;
    try {
        config = game::ReadXmlConfig(PlainDocument(ReadInput(file), key));
    } catch (const std::exception& e) {
        const std::string message = e.what();
        std::cerr << (message.starts_with(file) ? "" : file + ": ") << message << "\n";
        return 2;
    }
    // A table being tuned may not pass the game's checks yet; show its odds all the same and
    // say what the game would refuse and what it would only warn about.
    for (const game::ConfigProblem& problem : game::ValidateXmlConfig(config))
        std::cerr << file << (problem.Warning ? ": warning: " : ": refused: ") << problem.Text()
                  << "\n";
    bool first = true;
    for (const game::Wheel* wheel : {&game::Wheel::American(), &game::Wheel::European()}) {
        std::cout << (first ? "" : "\n") << wheel->Name() << " wheel, " << wheel->PocketCount()
                  << " pockets\n"
                  << game::FormatOdds(game::ComputeOdds(config.BetRewardList, *wheel), *wheel);
        first = false;
    }
    return 0;
}

const bool registered = RegisterCommand(
    {"odds", "odds [--key KEY] FILE",
     "prints, for each wheel, each bet kind's covered numbers, multiple, probability and exact "
     "expected return",
     RunOdds});

}  // namespace
}  // namespace configtool
