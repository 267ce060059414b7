#pragma once
// Reading and writing one field of a stored record as a child element, for XmlMapping
// specialisations. Readers throw engine::XmlError naming the element when its text is not
// of the field's type; list readers append the items (named "string", "dateTime",
// "boolean" or after the record) to the list and skip other elements.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/XmlNode.h"
#include "engine/codec/XmlWriter.h"
#include "game/shell/DateTime.h"

namespace game {

void WriteField(engine::XmlOut& parent, std::string_view name, int32_t value);
void WriteField(engine::XmlOut& parent, std::string_view name, int64_t value);
void WriteField(engine::XmlOut& parent, std::string_view name, bool value);
void WriteField(engine::XmlOut& parent, std::string_view name, float value);
void WriteField(engine::XmlOut& parent, std::string_view name, const std::string& value);
// Nothing is written for an absent text.
void WriteField(engine::XmlOut& parent, std::string_view name,
                const std::optional<std::string>& value);
void WriteField(engine::XmlOut& parent, std::string_view name, const DateTime& value);
void WriteField(engine::XmlOut& parent, std::string_view name,
                const std::vector<std::string>& value);
void WriteField(engine::XmlOut& parent, std::string_view name, const std::vector<DateTime>& value);
void WriteField(engine::XmlOut& parent, std::string_view name, const std::vector<bool>& value);
// Numbers as one "_"-joined text (a seed pair's pockets), not one element each.
void WriteField(engine::XmlOut& parent, std::string_view name, const std::vector<int32_t>& value);

void ReadField(const engine::XmlNode& element, int32_t& value);
void ReadField(const engine::XmlNode& element, int64_t& value);
void ReadField(const engine::XmlNode& element, bool& value);
void ReadField(const engine::XmlNode& element, float& value);
void ReadField(const engine::XmlNode& element, std::string& value);
void ReadField(const engine::XmlNode& element, std::optional<std::string>& value);
void ReadField(const engine::XmlNode& element, DateTime& value);
void ReadField(const engine::XmlNode& element, std::vector<std::string>& value);
void ReadField(const engine::XmlNode& element, std::vector<DateTime>& value);
void ReadField(const engine::XmlNode& element, std::vector<bool>& value);
void ReadField(const engine::XmlNode& element, std::vector<int32_t>& value);

// The date-time forms with the device's current local offset.
std::string DateTimeToXml(const DateTime& value);
std::optional<DateTime> DateTimeFromXml(std::string_view text);

}  // namespace game
