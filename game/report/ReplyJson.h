#pragma once
// A web service's reply read as JSON, for the readers of the report service's and the user
// center's answers. Plain code.
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// How deep a reply's values may lie, the reply object's own values being at depth 1 (a value
// in an array there at 2, ...); the services' answers hold a level or two.
inline constexpr int kMaxReplyDepth = 64;

// The reply's JSON document, or a discarded value when `text` is not JSON or nests deeper than
// kMaxReplyDepth: a value's JSON form is written out again level by level on the stack, so a
// reply of a few hundred kilobytes of brackets would otherwise end the game.
nlohmann::json ParseReplyJson(std::string_view text);

}  // namespace game
