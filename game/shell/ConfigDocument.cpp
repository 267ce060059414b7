/*
 * Takes a configuration from cipher bytes to a checked document: decipher, parse, validate. Each
 * stage turns its refusal into a ConfigError, and the document is filled only after the last check
 * has passed.
 */
#include "game/shell/ConfigDocument.h"

#include "engine/codec/XmlError.h"
#include "game/shell/GameHelper.h"
#include "game/shell/XmlConfigReader.h"
#include "game/shell/XmlConfigValidator.h"

namespace game {

ConfigDocument ParseConfigDocument(std::string text) {
    ConfigDocument doc;
    std::shared_ptr<::game::XmlConfig> config;
    try {
        config = std::make_shared<::game::XmlConfig>(ReadXmlConfig(text));
    } catch (const engine::XmlError& e) {
        throw ConfigError(std::string("not a configuration document: ") + e.what());
    }
    std::vector<ConfigProblem> problems = ValidateXmlConfig(*config);
    const ConfigProblem* first = nullptr;
    size_t refused = 0;
    for (const ConfigProblem& p : problems) {
        // Warnings are not counted as refusals but stay in the list, so a thrown error carries
        // them too.
        if (p.Warning) continue;
        if (!first) first = &p;
        ++refused;
    }
    if (first) {
        // Two refusals read "2 problems, first PlayMode[2]/Bets: ...". The text is built before
        // the list is moved, because `first` points into it.
        std::string message = std::to_string(refused) + " problem" + (refused == 1 ? "" : "s") +
                              ", first " + first->Text();
        throw ConfigError(message, std::move(problems));
    }
    // Only warnings can be left here, as a single refusal has already thrown.
    doc.Warnings = std::move(problems);
    doc.Text = std::move(text);
    doc.XmlConfig = std::move(config);
    return doc;
}

ConfigDocument DecodeConfigDocument(const engine::Bytes& cipher, std::string_view key) {
    engine::Bytes plain;
    try {
        plain = GameHelper::Decrypt(cipher, key);
    } catch (const std::exception& e) {
        throw ConfigError(std::string("does not decipher: ") + e.what());
    }
    // Outside the try, so a parse or validation error is not reported as a failed decipher.
    return ParseConfigDocument(engine::ToText(plain));
}

}  // namespace game
