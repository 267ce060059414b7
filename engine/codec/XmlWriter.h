#pragma once
// Writes a record document in the shape a reflective XML serialiser gives and stored records
// keep: UTF-8 byte-order mark, `<?xml version="1.0" encoding="utf-8"?>`, then the root
// element carrying the xsi and xsd namespace declarations, with no indentation and no line
// breaks; empty elements as `<Name />`.
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace engine {

// One element being written.
class XmlOut {
  public:
    explicit XmlOut(pugi::xml_node_struct* node) : node_(node) {}
    // Appends a child element.
    XmlOut Child(std::string_view name);
    // Appends a child element holding `text`.
    void Child(std::string_view name, std::string_view text);
    // Sets the element's text. Throws XmlError for characters an XML document cannot hold
    // (control characters other than tab and line breaks), so a record never becomes
    // unreadable by what it stores.
    void SetText(std::string_view text);
    void SetAttribute(std::string_view name, std::string_view value);

  private:
    pugi::xml_node_struct* node_;
};

class XmlWriter {
  public:
    explicit XmlWriter(std::string_view rootName);
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    XmlOut Root();
    // The whole document's bytes, starting with EF BB BF.
    std::string ToString() const;

  private:
    std::unique_ptr<pugi::xml_document> doc_;
    pugi::xml_node_struct* root_;
};

}  // namespace engine
