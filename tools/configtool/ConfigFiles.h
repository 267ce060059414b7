#pragma once
// What the sub-commands share: reading and writing files ("-" is standard input or output),
// the cipher key (--key KEY, --key-file FILE, else the build setting EncryptKey, which
// P38_EncryptKey overrides), and reading a document that may be plain XML or enciphered.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/codec/Bytes.h"

namespace configtool {

// A file that cannot be read as input: a folder, a device, missing, or past kMaxInputBytes.
// The commands give it exit status 2, as a usage error, never "refused" (1).
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// No configuration document comes near this; a larger input is a slip (/dev/zero, say).
constexpr size_t kMaxInputBytes = size_t{64} << 20;

// Throws InputError naming the file.
engine::Bytes ReadInput(const std::string& path);
void WriteOutput(const std::string& path, const engine::Bytes& bytes);

// Removes the key options from `args` and returns the key to use.
std::string TakeKey(std::vector<std::string>& args);
// Removes `flag` from `args`; true when it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& flag);

// The plain XML of a file that holds either the XML itself (starts with "<" or a byte-order
// mark) or its cipher text. Throws std::runtime_error when it does not decipher.
std::string PlainDocument(const engine::Bytes& bytes, const std::string& key);

}  // namespace configtool
