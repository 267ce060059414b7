#include "engine/codec/XmlWriter.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/codec/XmlError.h"
#include "engine/codec/XmlText.h"

namespace engine {
namespace {

pugi::xml_node N(pugi::xml_node_struct* p) {
    return pugi::xml_node(p);
}
std::string S(std::string_view s) {
    return std::string(s);
}

void CheckText(std::string_view text, pugi::xml_node where) {
    if (!IsXmlText(text))
        throw XmlError(std::string("element ") + where.name() +
                       ": the text holds a control character an XML document cannot carry");
}

}  // namespace

XmlOut XmlOut::Child(std::string_view name) {
    return XmlOut(N(node_).append_child(S(name).c_str()).internal_object());
}

void XmlOut::Child(std::string_view name, std::string_view text) {
    Child(name).SetText(text);
}

void XmlOut::SetText(std::string_view text) {
    pugi::xml_node n = N(node_);
    CheckText(text, n);
    if (text.empty()) return;  // an empty element
    n.append_child(pugi::node_pcdata).set_value(S(text).c_str());
}

void XmlOut::SetAttribute(std::string_view name, std::string_view value) {
    pugi::xml_node n = N(node_);
    CheckText(value, n);
    n.append_attribute(S(name).c_str()).set_value(S(value).c_str());
}

XmlWriter::XmlWriter(std::string_view rootName) : doc_(std::make_unique<pugi::xml_document>()) {
    pugi::xml_node decl = doc_->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc_->append_child(S(rootName).c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root_ = root.internal_object();
}

XmlWriter::~XmlWriter() = default;

XmlOut XmlWriter::Root() {
    return XmlOut(root_);
}

std::string XmlWriter::ToString() const {
    std::ostringstream out;
    doc_->save(out, "", pugi::format_raw | pugi::format_write_bom, pugi::encoding_utf8);
    return out.str();
}

}  // namespace engine
