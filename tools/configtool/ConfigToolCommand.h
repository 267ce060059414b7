#pragma once
// The sub-commands of p38-config. Each lives in its own file and registers itself from a
// static initialiser:
//
//   static const bool registered = RegisterCommand({"odds", "odds FILE", "prints ...", RunOdds});
//
// A command gets its arguments after the sub-command's name and returns the exit status:
// 0 success, 1 the document fails (problems, differences), 2 wrong usage or unreadable input.
#include <functional>
#include <string>
#include <vector>

namespace configtool {

struct Command {
    std::string name;
    std::string usage;    // "validate [--key KEY] FILE"
    std::string summary;  // one line
    std::function<int(const std::vector<std::string>& args)> run;
};

bool RegisterCommand(Command command);
const std::vector<Command>& Commands();

}  // namespace configtool
