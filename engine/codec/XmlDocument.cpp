#include "engine/codec/XmlDocument.h"

#include <pugixml.hpp>

#include "engine/codec/XmlError.h"
#include "engine/codec/XmlText.h"

namespace engine {
namespace {

// A character reference such as "&#x1;" reads as a character the writer cannot carry; the
// reader removes it the same way, so whatever is read can be saved again.
void CleanTexts(pugi::xml_node root, std::vector<std::string>& cleaned) {
    auto clean = [&](auto&& item, pugi::xml_node where) {
        if (IsXmlText(item.value())) return;
        cleaned.emplace_back(where.name());
        item.set_value(CleanXmlText(item.value()).c_str());
    };
    for (pugi::xml_node n = root; n;) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) clean(n, n.parent());
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            clean(a, n);
        // Depth first without recursion: a deeply nested document must not exhaust the stack.
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != root && !n.next_sibling())
            n = n.parent();
        n = n && n != root ? n.next_sibling() : pugi::xml_node();
    }
}

}  // namespace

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
    CleanTexts(d.doc_->document_element(), d.cleaned_);
    return d;
}

XmlNode XmlDocument::Root() const {
    return XmlNode(doc_->document_element().internal_object());
}

}  // namespace engine
