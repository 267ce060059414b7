#pragma once
// Writes a record document in the shape a reflective XML serialiser gives and stored records
// keep: UTF-8 byte-order mark, `<?xml version="1.0" encoding="utf-8"?>`, then the root
// element carrying the xsi and xsd namespace declarations, with no indentation and no line
// breaks; an empty element as `<Name />`. Text escapes "&", "<", ">" and carriage returns
// (so they read back as written); attribute values also escape quotes, tabs and line breaks.
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace xmlwriter {
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<Element*> children;
};
}  // namespace xmlwriter

// One element being written (valid while its XmlWriter lives).
class XmlOut {
  public:
    XmlOut(xmlwriter::Element* element, std::deque<xmlwriter::Element>* pool,
           std::vector<std::string>* cleaned)
        : element_(element), pool_(pool), cleaned_(cleaned) {}
    // Appends a child element.
    XmlOut Child(std::string_view name);
    // Appends a child element holding `text`.
    void Child(std::string_view name, std::string_view text);
    // Sets the element's text. Characters an XML document cannot hold (control characters
    // other than tab and line breaks) are removed, as the reader removes them, and the
    // element is named in XmlWriter::Cleaned(): a record never becomes unreadable, nor
    // unsaveable, by what it stores.
    void SetText(std::string_view text);
    void SetAttribute(std::string_view name, std::string_view value);

  private:
    std::string Carried(std::string_view text);

    xmlwriter::Element* element_;
    std::deque<xmlwriter::Element>* pool_;
    std::vector<std::string>* cleaned_;
};

class XmlWriter {
  public:
    explicit XmlWriter(std::string_view rootName);
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    XmlOut Root() { return XmlOut(&pool_.front(), &pool_, &cleaned_); }
    // The whole document's bytes, starting with EF BB BF.
    std::string ToString() const;
    // The elements whose text or attribute lost characters it cannot carry, in order.
    const std::vector<std::string>& Cleaned() const { return cleaned_; }

  private:
    std::deque<xmlwriter::Element> pool_;  // stable addresses; the root first
    std::vector<std::string> cleaned_;
};

}  // namespace engine
