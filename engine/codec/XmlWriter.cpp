/*
 * Builds an XML tree in memory and writes it out as one string. XmlOut handles add elements to a
 * shared pool and link them to their parents by raw pointer, so the pool must not move its
 * elements as it grows. Text and attribute values are cleaned when they are set and escaped only
 * when written; names go out as given, so they must be valid XML names.
 */
#include "engine/codec/XmlWriter.h"

#include "engine/codec/XmlText.h"

namespace engine {
namespace {

void Escape(std::string& out, std::string_view text, bool attribute) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            // A parser turns a raw carriage return into a line feed, so it is escaped in text as
            // well. Raw tabs and line feeds become spaces only in attribute values, hence the
            // attribute checks below.
            case '\r':
                out += "&#xD;";
                break;
            case '"':
                if (attribute) {
                    out += "&quot;";
                } else {
                    out += c;
                }
                break;
            case '\n':
                if (attribute) {
                    out += "&#xA;";
                } else {
                    out += c;
                }
                break;
            case '\t':
                if (attribute) {
                    out += "&#x9;";
                } else {
                    out += c;
                }
                break;
            default:
                out += c;
        }
    }
}

void Write(std::string& out, const xmlwriter::Element& e) {
    out += '<';
    out += e.name;
    for (const auto& [name, value] : e.attributes) {
        out += ' ';
        out += name;
        out += "=\"";
        Escape(out, value, true);
        out += '"';
    }
    // An element with empty text set looks the same as one with none: both are written as "<name
    // />".
    if (e.text.empty() && e.children.empty()) {
        out += " />";
        return;
    }
    out += '>';
    // Text comes before all children, whatever order they were set in. No indentation is added,
    // since a reader that keeps white space would see it as text.
    Escape(out, e.text, false);
    for (const xmlwriter::Element* child : e.children)
        Write(out, *child);
    out += "</";
    out += e.name;
    out += '>';
}

}  // namespace

XmlOut XmlOut::Child(std::string_view name) {
    pool_->push_back(xmlwriter::Element{std::string(name), {}, {}, {}});
    element_->children.push_back(&pool_->back());
    return XmlOut(&pool_->back(), pool_, cleaned_);
}

// One odd character in one field must never stop a whole save: the field is kept without it.
std::string XmlOut::Carried(std::string_view text) {
    if (IsXmlText(text)) return std::string(text);
    // Records the element's name once for each value that lost characters, so a name can occur
    // more than once.
    cleaned_->push_back(element_->name);
    return CleanXmlText(text);
}

void XmlOut::Child(std::string_view name, std::string_view text) {
    Child(name).SetText(text);
}

void XmlOut::SetText(std::string_view text) {
    element_->text = Carried(text);
}

void XmlOut::SetAttribute(std::string_view name, std::string_view value) {
    // Appends without looking for the name, so each attribute should be set once per element;
    // SetText, in contrast, replaces the earlier text.
    element_->attributes.emplace_back(std::string(name), Carried(value));
}

XmlWriter::XmlWriter(std::string_view rootName) {
    // The root must be the first element in the pool, because ToString starts from pool_.front().
    pool_.push_back(xmlwriter::Element{std::string(rootName), {}, {}, {}});
    pool_.front().attributes = {{"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                                {"xmlns:xsd", "http://www.w3.org/2001/XMLSchema"}};
}

std::string XmlWriter::ToString() const {
    // The output starts with the UTF-8 byte-order mark, ahead of the declaration.
    std::string out = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    Write(out, pool_.front());
    return out;
}

}  // namespace engine
