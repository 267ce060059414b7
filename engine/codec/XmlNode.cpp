/*
 * Reads one element through pugixml, rewrapping the stored raw node pointer on each call. Nothing
 * is cached, and names and attribute values are views into the document's memory, so they must not
 * outlive it. A null node acts as an element without name, attributes or children, so lookups can
 * be chained and tested at the end.
 */
#include "engine/codec/XmlNode.h"

#include <pugixml.hpp>

namespace engine {
namespace {
pugi::xml_node N(pugi::xml_node_struct* p) {
    return pugi::xml_node(p);
}
}  // namespace

std::string_view XmlNode::Name() const {
    return N(node_).name();
}

std::string XmlNode::Text() const {
    std::string out;
    // Only direct children are read, so text inside nested elements is left out.
    for (pugi::xml_node c = N(node_).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}

std::optional<std::string_view> XmlNode::Attribute(std::string_view name) const {
    for (pugi::xml_attribute a = N(node_).first_attribute(); a; a = a.next_attribute())
        if (name == a.name()) return std::string_view(a.value());
    return std::nullopt;
}

std::vector<XmlNode> XmlNode::Children() const {
    std::vector<XmlNode> out;
    for (pugi::xml_node c = N(node_).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.emplace_back(c.internal_object());
    return out;
}

XmlNode XmlNode::Child(std::string_view name) const {
    for (pugi::xml_node c = N(node_).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name()) return XmlNode(c.internal_object());
    return XmlNode();
}

std::string XmlNode::Path() const {
    std::string path;
    // Climbs to the root and puts each name in front; the document node above the root is not an
    // element and ends the loop.
    for (pugi::xml_node n = N(node_); n && n.type() == pugi::node_element; n = n.parent()) {
        std::string part = n.name();
        // Number repeated elements by their position among equally named siblings.
        int index = 0, count = 0;
        for (pugi::xml_node s = n.parent().first_child(); s; s = s.next_sibling()) {
            if (s.type() != pugi::node_element || std::string_view(s.name()) != n.name()) continue;
            if (s == n) index = count;
            ++count;
        }
        // Indexes count from 0 and appear only among repeated names: the third of three "PlayMode"
        // siblings is "PlayMode[2]", a lone one has no index.
        if (count > 1) part += "[" + std::to_string(index) + "]";
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

}  // namespace engine
