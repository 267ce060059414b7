// p38-config validate: the same checks the game runs before it plays by a document. Warnings
// (what the game plays through but the author may not mean) are printed and do not fail.
#include <algorithm>
#include <iostream>

#include "ConfigFiles.h"
#include "ConfigToolCommand.h"
#include "game/shell/ConfigDocument.h"

namespace configtool {
namespace {

int RunValidate(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    // Options come out before the emptiness test, so "--key K" alone still gets the usage text.
    // The key is read outside the loop's try, so an unreadable key file ends the whole run with an
    // exception instead of counting against one document.
    std::string key = TakeKey(args);
    bool quiet = TakeFlag(args, "--quiet");
    if (args.empty()) {
        std::cerr << "usage: p38-config validate [--key KEY] [--quiet] FILE...\n";
        return 2;
    }
    // The worst outcome over all files; one failing file does not stop the rest. Outcomes 1, 2, 0
    // give 2.
    int status = 0;
    for (const std::string& file : args) {
        try {
            game::ConfigDocument doc =
                game::ParseConfigDocument(PlainDocument(ReadInput(file), key));
            const game::XmlConfig& c = *doc.XmlConfig;
            for (const game::ConfigProblem& p : doc.Warnings)
                std::cerr << file << ": warning: " << p.Text() << "\n";
            // Quiet drops only this success line; warnings and failures are still printed.
            if (!quiet)
                std::cout << file << ": ok (" << c.PlayModeList.size() << " rooms, "
                          << c.BetRewardList.size() << " payouts, " << c.FavoItemList.size()
                          << " favo items, " << c.AchievementInfoList.size() << " achievements, "
                          << c.TutorialItemList.size() << " tutorial steps"
                          << (doc.Warnings.empty()
                                  ? std::string()
                                  : ", " + std::to_string(doc.Warnings.size()) + " warning" +
                                        (doc.Warnings.size() == 1 ? "" : "s"))
                          << ")\n";
        } catch (const game::ConfigError& e) {
            status = std::max(status, 1);
            // A ConfigError may carry no list, and then its message is all there is to show.
            if (e.Problems.empty()) {
                std::cerr << file << ": " << e.what() << "\n";
            } else {
                // The list can mix warnings with refusals, and only refusals are counted: two
                // refusals and one warning print three lines, then "2 problems".
                size_t refused = 0;
                for (const game::ConfigProblem& p : e.Problems) {
                    std::cerr << file << ": " << (p.Warning ? "warning: " : "") << p.Text() << "\n";
                    refused += p.Warning ? 0 : 1;
                }
                std::cerr << file << ": " << refused << " problem" << (refused == 1 ? "" : "s")
                          << "\n";
            }
        } catch (const InputError& e) {
            status = 2;  // kept over a refusal: the command line itself is wrong
            // The message already begins with the file's name, so no prefix is added here. This
            // handler must stay ahead of the std::exception one, which would otherwise catch
            // InputError and give 1.
            std::cerr << e.what() << "\n";
        } catch (const std::exception& e) {
            // A document that does not decipher ends here, with the same status as a refused one.
            status = std::max(status, 1);
            std::cerr << file << ": " << e.what() << "\n";
        }
    }
    return status;
}

const bool registered = RegisterCommand(
    {"validate", "validate [--key KEY] [--quiet] FILE...",
     "checks each document as the game does; prints every problem and warning with its element",
     RunValidate});

}  // namespace
}  // namespace configtool
