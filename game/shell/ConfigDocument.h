#pragma once
// A configuration the game may play by: its XML text and the document read from it, with no
// problem ValidateXmlConfig refuses (its warnings kept beside it). Every source (cache,
// shipped file, server, the configtool) goes through these two functions, so none can apply a
// document the others would refuse.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Bytes.h"
#include "game/shell/ConfigProblem.h"
#include "game/shell/XmlConfig.h"

namespace game {

// Why a document was refused: it did not decipher, did not parse, or failed the checks
// (then `Problems` lists every problem, warnings too, and what() names the first refusal).
class ConfigError : public std::runtime_error {
  public:
    explicit ConfigError(const std::string& message, std::vector<ConfigProblem> problems = {})
        : std::runtime_error(message), Problems(std::move(problems)) {}
    std::vector<ConfigProblem> Problems;
};

struct ConfigDocument {
    std::string Text;  // the plain XML, as it came (cached under "GameConfig")
    std::shared_ptr<const ::game::XmlConfig> XmlConfig;
    std::vector<ConfigProblem> Warnings;  // what the game plays through, in document order
};

// Parses and checks a plain XML text. Throws ConfigError.
ConfigDocument ParseConfigDocument(std::string text);
// Deciphers with `key`, then as ParseConfigDocument. Throws ConfigError.
ConfigDocument DecodeConfigDocument(const engine::Bytes& cipher, std::string_view key);

}  // namespace game
