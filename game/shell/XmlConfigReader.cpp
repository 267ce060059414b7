/*
 * Turns configuration text into an XmlConfig record without listing the record's fields itself.
 * ReadXmlConfig checks the root, then Reader::Read creates a default record and passes a Reader to
 * VisitFields, which calls back with names and the fields to fill. List items and nested objects
 * go through Read again, so the walk descends the tree as the records nest. A missing value keeps
 * its default, while an attribute that is present but unreadable throws XmlError.
 */
#include "game/shell/XmlConfigReader.h"

#include <string>

#include "engine/codec/XmlDocument.h"
#include "engine/codec/XmlError.h"
#include "engine/codec/XmlText.h"
#include "game/shell/XmlConfigFields.h"
#include "game/shell/XmlFields.h"

namespace game {
namespace {

using engine::XmlNode;

// Being noreturn, it lets the callers dereference their parsed value right after the check. A bad
// Id gives the element's path followed by: @Id: "x" is not a 32-bit integer.
[[noreturn]] void BadAttribute(const XmlNode& e, std::string_view name, std::string_view text,
                               std::string_view type) {
    throw engine::XmlError(e.Path() + " @" + std::string(name) + ": \"" + std::string(text) +
                           "\" is not " + std::string(type));
}

void ReadAttribute(const XmlNode& e, std::string_view name, int32_t& out) {
    auto text = e.Attribute(name);
    if (!text) return;
    auto v = engine::ParseXmlInt32(*text);
    if (!v) BadAttribute(e, name, *text, "a 32-bit integer");
    out = *v;
}

void ReadAttribute(const XmlNode& e, std::string_view name, bool& out) {
    auto text = e.Attribute(name);
    if (!text) return;
    auto v = engine::ParseXmlBool(*text);
    if (!v) BadAttribute(e, name, *text, "a boolean");
    out = *v;
}

// Any text is accepted, even an empty one, so this overload has no error case.
void ReadAttribute(const XmlNode& e, std::string_view name, std::string& out) {
    if (auto text = e.Attribute(name)) out = std::string(*text);
}

// Fills a record from its element: child elements matched by name in any order (the last of
// a name wins), unknown names skipped, anything missing left as the record's default.
class Reader {
  public:
    explicit Reader(const XmlNode& element) : element_(element) {}

    // The ValueRule is ignored while reading; a negative number is stored as written and judged
    // later by RuleCheck in the validator.
    template <class T>
    void Element(std::string_view name, T& field, ValueRule) {
        for (const XmlNode& child : element_.Children())
            if (child.Name() == name) ReadField(child, field);
    }
    template <class T>
    void Attribute(std::string_view name, T& field, ValueRule) {
        ReadAttribute(element_, name, field);
    }
    // Matches are appended in document order, which matters because the validator compares some
    // Ids with their list positions.
    template <class T>
    void Items(std::string_view name, std::vector<T>& list) {
        for (const XmlNode& child : element_.Children())
            if (child.Name() == name) list.push_back(Read<T>(child));
    }
    // A repeated element replaces the whole object and is not merged with the earlier one; with no
    // match the optional stays empty.
    template <class T>
    void Object(std::string_view name, std::optional<T>& object) {
        for (const XmlNode& child : element_.Children())
            if (child.Name() == name) object = Read<T>(child);
    }

    template <class T>
    static T Read(const XmlNode& element) {
        T record{};
        Reader reader(element);
        VisitFields(record, reader);
        return record;
    }

  private:
    // Held by reference, which works because a Reader lives only inside Read, while the caller's
    // element is still there.
    const XmlNode& element_;
};

}  // namespace

XmlConfig ReadXmlConfig(std::string_view xmlText) {
    engine::XmlDocument doc = engine::XmlDocument::Parse(xmlText);
    XmlNode root = doc.Root();
    if (root.Name() != "XmlConfig")
        throw engine::XmlError("the root element is <" + std::string(root.Name()) +
                               ">, not <XmlConfig>");
    return Reader::Read<XmlConfig>(root);
}

}  // namespace game
