// p38-config encrypt: the plain document to the raw cipher text the game ships and serves.
#include <iostream>

#include "ConfigFiles.h"
#include "ConfigToolCommand.h"
#include "game/shell/GameHelper.h"

namespace configtool {
namespace {

int RunEncrypt(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::string key = TakeKey(args);
    if (args.size() != 2) {
        std::cerr << "usage: p38-config encrypt [--key KEY] IN OUT\n";
        return 2;
    }
    WriteOutput(args[1], game::GameHelper::Encrypt(ReadInput(args[0]), key));
    return 0;
}

const bool registered = RegisterCommand(
    {"encrypt", "encrypt [--key KEY] IN OUT",
     "enciphers the plain document IN into OUT (AES-128-CBC, the key as IV)", RunEncrypt});

}  // namespace
}  // namespace configtool
