/*
 * Moves whole documents between files or the standard streams and memory, and turns raw bytes into
 * XML text. A sub-command first strips its options from its argument copy, so that only file names
 * remain, then passes each name to ReadInput and the bytes with the key to PlainDocument. Failures
 * travel as exceptions: InputError for unreadable input, plain std::runtime_error for failed
 * output or deciphering.
 */
#include "ConfigFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "game/shell/BuildSettings.h"
#include "game/shell/GameHelper.h"

namespace configtool {

namespace {

engine::Bytes ReadAtMost(std::istream& in, const std::string& name) {
    engine::Bytes bytes;
    char buf[1 << 16];
    // The last, short read fails yet still delivers bytes, so gcount keeps the loop going for
    // them.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buf, buf + in.gcount());
        // Tested per chunk, so endless input stops within 64 KiB past the limit; exactly 64 MiB
        // still passes.
        if (bytes.size() > kMaxInputBytes)
            throw InputError(name + ": longer than " + std::to_string(kMaxInputBytes >> 20) +
                             " MiB; not a configuration document");
    }
    if (in.bad()) throw InputError(name + ": cannot be read");
    return bytes;
}

}  // namespace

engine::Bytes ReadInput(const std::string& path) {
    if (path == "-") return ReadAtMost(std::cin, "standard input");
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) throw InputError(path + ": no such file");
    // A pipe is fine (a process substitution); a folder or a device is not a document.
    if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_fifo(status))
        throw InputError(path + ": not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(path + ": cannot be read");
    return ReadAtMost(in, path);
}

void WriteOutput(const std::string& path, const engine::Bytes& bytes) {
    if (path == "-") {
        std::cout.write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        if (!std::cout) throw std::runtime_error("standard output cannot be written");
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only then.
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot be written");
}

bool TakeFlag(std::vector<std::string>& args, const std::string& flag) {
    auto it = std::find(args.begin(), args.end(), flag);
    if (it == args.end()) return false;
    args.erase(it);
    return true;
}

// The last key option wins. After an erase `i` stays put because the next argument slides into its
// place: {"--key", "k", "a.xml"} becomes {"a.xml"} at index 0. A key option with no value after it
// stays in `args`.
std::string TakeKey(std::vector<std::string>& args) {
    std::optional<std::string> key;
    for (size_t i = 0; i < args.size();) {
        if ((args[i] == "--key" || args[i] == "--key-file") && i + 1 < args.size()) {
            if (args[i] == "--key") {
                key = args[i + 1];
            } else {
                engine::Bytes bytes = ReadInput(args[i + 1]);
                std::string text(bytes.begin(), bytes.end());
                while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                    text.pop_back();
                key = text;
            }
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        } else {
            ++i;
        }
    }
    // An explicitly given empty key counts as given and does not fall back to the build setting.
    return key ? *key : game::BuildSettings::Get("EncryptKey");
}

std::string PlainDocument(const engine::Bytes& bytes, const std::string& key) {
    // Only the first byte decides, so XML with leading blanks is taken for cipher text, as is
    // empty input.
    bool plain = !bytes.empty() && (bytes[0] == '<' || bytes[0] == 0xEF);
    if (plain) return std::string(bytes.begin(), bytes.end());
    try {
        return engine::ToText(game::GameHelper::Decrypt(bytes, key));
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("does not decipher with this key: ") + e.what());
    }
}

}  // namespace configtool
