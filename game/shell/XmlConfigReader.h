#pragma once
// Reads the configuration document: root <XmlConfig>, simple values as child elements, list
// items repeated flat under the root, item values as attributes (PlayMode as child
// elements). Names are matched in any order, unknown names skipped, and a missing element or
// attribute leaves 0, an empty list or no object (the last element of a name wins). The names
// come from XmlConfigFields.h; what the game relies on beyond that is ValidateXmlConfig's job.
#include <string_view>

#include "game/shell/XmlConfig.h"

namespace game {

// Throws engine::XmlError, naming the element, when the text is not a well-formed document,
// its root is not <XmlConfig>, or a number or flag does not read as one.
XmlConfig ReadXmlConfig(std::string_view xmlText);

}  // namespace game
