#include "engine/codec/XmlDocument.h"

#include <pugixml.hpp>

#include "engine/codec/XmlError.h"

namespace engine {

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument XmlDocument::Parse(std::string_view text) {
    XmlDocument d;
    pugi::xml_parse_result r = d.doc_->load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!r) {
        size_t offset = static_cast<size_t>(r.offset);
        int line = 1, column = 1;
        for (size_t i = 0; i < offset && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw XmlError("line " + std::to_string(line) + ", column " + std::to_string(column) +
                       ": " + r.description());
    }
    if (!d.doc_->document_element()) throw XmlError("the document has no root element");
    return d;
}

XmlNode XmlDocument::Root() const {
    return XmlNode(doc_->document_element().internal_object());
}

}  // namespace engine
