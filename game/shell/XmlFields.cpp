/*
 * Converts typed record fields to and from XML child elements, with the overload chosen by the
 * field's type. Writers format the value and add a child to the parent; scalar readers other than
 * the text ones go through ReadWith, which parses the element's text and throws through BadValue
 * when that fails. Most lists become a wrapper with one child per item, while 32-bit integers
 * share a single joined text. Date-times use the clock's current offset from UTC in both
 * directions.
 */
#include "game/shell/XmlFields.h"

#include <algorithm>

#include "engine/codec/XmlDateTime.h"
#include "engine/codec/XmlError.h"
#include "engine/codec/XmlText.h"
#include "engine/core/Clock.h"

namespace game {
namespace {

// Quotes at most the first 40 bytes of the text, followed by "...", so a long value cannot swamp
// the message.
[[noreturn]] void BadValue(const engine::XmlNode& element, std::string_view type) {
    std::string text = element.Text();
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    throw engine::XmlError(element.Path() + ": \"" + text + "\" is not " + std::string(type));
}

// Assigns only after a successful parse, so the field keeps its previous value when this throws.
template <class T, class Parse>
void ReadWith(const engine::XmlNode& element, T& value, Parse parse, std::string_view type) {
    auto parsed = parse(element.Text());
    if (!parsed) BadValue(element, type);
    value = *parsed;
}

// Items are added one at a time, so if a later child is malformed, those read before it stay in
// the list when the error leaves.
template <class T, class ReadItem>
void ReadList(const engine::XmlNode& element, std::vector<T>& value, std::string_view itemName,
              ReadItem readItem) {
    for (const engine::XmlNode& child : element.Children()) {
        if (child.Name() != itemName) continue;
        T item{};
        readItem(child, item);
        value.push_back(item);
    }
}

}  // namespace

std::string DateTimeToXml(const DateTime& value) {
    auto kind = value.Kind == DateTimeKind::Utc     ? engine::XmlDateKind::Utc
                : value.Kind == DateTimeKind::Local ? engine::XmlDateKind::Local
                                                    : engine::XmlDateKind::Unspecified;
    return engine::FormatXmlDateTime(value.Ticks, kind, engine::GetClock().UtcOffsetMinutes());
}

// Reports failure as an empty result instead of throwing, which is what ReadWith needs to name the
// element.
std::optional<DateTime> DateTimeFromXml(std::string_view text) {
    auto v = engine::ParseXmlDateTime(text, engine::GetClock().UtcOffsetMinutes());
    if (!v) return std::nullopt;
    auto kind = v->kind == engine::XmlDateKind::Utc     ? DateTimeKind::Utc
                : v->kind == engine::XmlDateKind::Local ? DateTimeKind::Local
                                                        : DateTimeKind::Unspecified;
    return DateTime{v->ticks, kind};
}

void WriteField(engine::XmlOut& parent, std::string_view name, int32_t value) {
    parent.Child(name, engine::FormatXmlInt(value));
}
void WriteField(engine::XmlOut& parent, std::string_view name, int64_t value) {
    parent.Child(name, engine::FormatXmlInt(value));
}
void WriteField(engine::XmlOut& parent, std::string_view name, bool value) {
    parent.Child(name, engine::FormatXmlBool(value));
}
void WriteField(engine::XmlOut& parent, std::string_view name, float value) {
    parent.Child(name, engine::FormatXmlFloat(value));
}
// An empty text still writes an element, unlike an absent optional one.
void WriteField(engine::XmlOut& parent, std::string_view name, const std::string& value) {
    parent.Child(name, value);
}
void WriteField(engine::XmlOut& parent, std::string_view name,
                const std::optional<std::string>& value) {
    if (value) parent.Child(name, *value);
}
void WriteField(engine::XmlOut& parent, std::string_view name, const DateTime& value) {
    parent.Child(name, DateTimeToXml(value));
}
// The wrapper is written even for an empty list.
void WriteField(engine::XmlOut& parent, std::string_view name,
                const std::vector<std::string>& value) {
    engine::XmlOut list = parent.Child(name);
    for (const std::string& item : value)
        list.Child("string", item);
}
void WriteField(engine::XmlOut& parent, std::string_view name, const std::vector<DateTime>& value) {
    engine::XmlOut list = parent.Child(name);
    for (const DateTime& item : value)
        list.Child("dateTime", DateTimeToXml(item));
}
void WriteField(engine::XmlOut& parent, std::string_view name, const std::vector<bool>& value) {
    engine::XmlOut list = parent.Child(name);
    for (bool item : value)
        list.Child("boolean", engine::FormatXmlBool(item));
}

// The numbers 3, 17 and 0 become "3_17_0", and an empty list becomes an empty text. Testing the
// text for emptiness puts a separator before each number but the first.
void WriteField(engine::XmlOut& parent, std::string_view name, const std::vector<int32_t>& value) {
    std::string text;
    for (int32_t n : value) {
        if (!text.empty()) text += '_';
        text += engine::FormatXmlInt(n);
    }
    WriteField(parent, name, text);
}

void ReadField(const engine::XmlNode& element, int32_t& value) {
    ReadWith(element, value, engine::ParseXmlInt32, "a 32-bit integer");
}
void ReadField(const engine::XmlNode& element, int64_t& value) {
    ReadWith(element, value, engine::ParseXmlInt64, "a 64-bit integer");
}
void ReadField(const engine::XmlNode& element, bool& value) {
    ReadWith(element, value, engine::ParseXmlBool, "a boolean");
}
void ReadField(const engine::XmlNode& element, float& value) {
    ReadWith(element, value, engine::ParseXmlFloat, "a number");
}
void ReadField(const engine::XmlNode& element, std::string& value) {
    value = element.Text();
}
// An element that is present but empty gives an empty text, not an absent one, which matches what
// the writer does.
void ReadField(const engine::XmlNode& element, std::optional<std::string>& value) {
    value = element.Text();
}
void ReadField(const engine::XmlNode& element, DateTime& value) {
    ReadWith(element, value, DateTimeFromXml, "a date-time");
}
void ReadField(const engine::XmlNode& element, std::vector<std::string>& value) {
    ReadList(element, value, "string",
             [](const engine::XmlNode& e, std::string& item) { ReadField(e, item); });
}
void ReadField(const engine::XmlNode& element, std::vector<DateTime>& value) {
    ReadList(element, value, "dateTime",
             [](const engine::XmlNode& e, DateTime& item) { ReadField(e, item); });
}
void ReadField(const engine::XmlNode& element, std::vector<bool>& value) {
    for (const engine::XmlNode& child : element.Children()) {
        if (child.Name() != "boolean") continue;
        // A plain bool is needed because an element of std::vector<bool> cannot be bound to a bool
        // reference.
        bool item = false;
        ReadField(child, item);
        value.push_back(item);
    }
}

void ReadField(const engine::XmlNode& element, std::vector<int32_t>& value) {
    // Replaces the list: the text holds every item.
    const std::string text = element.Text();
    std::vector<int32_t> items;
    // For "3_17" the first piece runs from 0 to 1 and the second from 2 to 4; from then becomes 5,
    // past the size, and the loop ends. Allowing from to equal the size means a trailing "_" still
    // yields an empty last piece for the parser to judge. An empty text gives an empty list.
    for (size_t from = 0; !text.empty() && from <= text.size();) {
        const size_t to = std::min(text.find('_', from), text.size());
        const auto item = engine::ParseXmlInt32(std::string_view(text).substr(from, to - from));
        if (!item) BadValue(element, "a \"_\"-joined list of 32-bit integers");
        items.push_back(*item);
        from = to + 1;
    }
    // Done only once every piece has parsed, so a bad piece leaves the old list untouched.
    value = std::move(items);
}

}  // namespace game
