#pragma once
// A read-only view of one element of a parsed XmlDocument (valid while the document lives).
// The record and configuration readers walk elements by name with it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

class XmlNode {
  public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* node) : node_(node) {}

    explicit operator bool() const { return node_ != nullptr; }
    std::string_view Name() const;
    // The character data directly inside the element (text and CDATA, joined), unescaped.
    std::string Text() const;
    // nullopt when the element has no such attribute.
    std::optional<std::string_view> Attribute(std::string_view name) const;
    // The child elements, in document order.
    std::vector<XmlNode> Children() const;
    // The first child element of that name; empty when there is none.
    XmlNode Child(std::string_view name) const;
    // "XmlConfig/PlayMode[2]/Bets": where the element is, for messages.
    std::string Path() const;

  private:
    pugi::xml_node_struct* node_ = nullptr;
};

}  // namespace engine
