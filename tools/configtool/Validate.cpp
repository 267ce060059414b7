// p38-config validate: the same checks the game runs before it plays by a document.
#include <iostream>

#include "ConfigFiles.h"
#include "ConfigToolCommand.h"
#include "game/shell/ConfigDocument.h"

namespace configtool {
namespace {

int RunValidate(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::string key = TakeKey(args);
    bool quiet = TakeFlag(args, "--quiet");
    if (args.empty()) {
        std::cerr << "usage: p38-config validate [--key KEY] [--quiet] FILE...\n";
        return 2;
    }
    int status = 0;
    for (const std::string& file : args) {
        try {
            game::ConfigDocument doc =
                game::ParseConfigDocument(PlainDocument(ReadInput(file), key));
            const game::XmlConfig& c = *doc.XmlConfig;
            if (!quiet)
                std::cout << file << ": ok (" << c.PlayModeList.size() << " rooms, "
                          << c.BetRewardList.size() << " payouts, " << c.FavoItemList.size()
                          << " favo items, " << c.AchievementInfoList.size() << " achievements, "
                          << c.TutorialItemList.size() << " tutorial steps)\n";
        } catch (const game::ConfigError& e) {
            status = 1;
            if (e.Problems.empty()) {
                std::cerr << file << ": " << e.what() << "\n";
            } else {
                for (const game::ConfigProblem& p : e.Problems)
                    std::cerr << file << ": " << p.Text() << "\n";
                std::cerr << file << ": " << e.Problems.size() << " problem"
                          << (e.Problems.size() == 1 ? "" : "s") << "\n";
            }
        } catch (const std::exception& e) {
            status = 1;
            std::cerr << file << ": " << e.what() << "\n";
        }
    }
    return status;
}

const bool registered = RegisterCommand(
    {"validate", "validate [--key KEY] [--quiet] FILE...",
     "checks each document as the game does; prints every problem with its element", RunValidate});

}  // namespace
}  // namespace configtool
