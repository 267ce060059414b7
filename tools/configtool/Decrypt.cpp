// p38-config decrypt: the cipher text back to the plain document, byte for byte.
#include <iostream>

#include "ConfigFiles.h"
#include "ConfigToolCommand.h"
#include "game/shell/GameHelper.h"

namespace configtool {
namespace {

// Copies the arguments because TakeKey removes the key options from the list, which leaves just IN
// and OUT for the count below.
int RunDecrypt(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::string key = TakeKey(args);
    if (args.size() != 2) {
        std::cerr << "usage: p38-config decrypt [--key KEY] IN OUT\n";
        return 2;
    }
    engine::Bytes cipher = ReadInput(args[0]);
    engine::Bytes plain;
    // The try covers deciphering alone, so that failure gives status 1, while a file error escapes
    // to main and gives 2. OUT is written only after deciphering worked.
    try {
        plain = game::GameHelper::Decrypt(cipher, key);
    } catch (const std::exception& e) {
        std::cerr << "p38-config decrypt: " << args[0]
                  << " does not decipher with this key: " << e.what() << "\n";
        return 1;
    }
    WriteOutput(args[1], plain);
    return 0;
}

const bool registered = RegisterCommand({"decrypt", "decrypt [--key KEY] IN OUT",
                                         "deciphers IN into the plain document OUT", RunDecrypt});

}  // namespace
}  // namespace configtool
