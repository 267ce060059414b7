// p38-config: enciphers, deciphers, checks and compares configuration documents.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConfigToolCommand.h"

namespace configtool {

// The vector is a local static, built on the first call, because the commands register from static
// initialisers in other files, whose order the language leaves open. A plain global might not
// exist yet when the first one registers.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

bool RegisterCommand(Command command) {
    Registry().push_back(std::move(command));
    // The constant result exists so that the call can initialise a static bool.
    return true;
}

const std::vector<Command>& Commands() {
    return Registry();
}

}  // namespace configtool

namespace {

// Returns 2 so that main can pass on the status for wrong usage; the help branch ignores it.
int Usage(std::ostream& out) {
    out << "usage: p38-config COMMAND ARGS...\n"
           "Files may be plain XML or enciphered; \"-\" is standard input or output. The key is\n"
           "--key KEY, --key-file FILE, or the build setting EncryptKey (P38_EncryptKey).\n\n";
    for (const configtool::Command& c : configtool::Commands())
        out << "  " << c.usage << "\n      " << c.summary << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage(std::cerr);
    std::string name = argv[1];
    if (name == "-h" || name == "--help" || name == "help") {
        Usage(std::cout);
        return 0;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const configtool::Command& c : configtool::Commands()) {
        if (c.name != name) continue;
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            // Whatever a command lets escape ends here as status 2.
            std::cerr << "p38-config " << name << ": " << e.what() << "\n";
            return 2;
        }
    }
    std::cerr << "p38-config: no command \"" << name << "\"\n";
    return Usage(std::cerr);
}
