#pragma once
// A parsed XML document (pugixml). A leading byte-order mark is accepted; white space inside
// elements is kept as written; entities other than the five standard ones and character
// references are not expanded, and nothing outside the text is ever fetched. A character
// the writer cannot carry (a control character, from a reference such as "&#x1;") is removed
// from texts and attribute values (Cleaned() names where), so a document read can be written
// again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/XmlNode.h"

namespace pugi {
class xml_document;
}

namespace engine {

class XmlDocument {
  public:
    // Throws XmlError ("line 3, column 7: ...") when `text` is not a well-formed document.
    static XmlDocument Parse(std::string_view text);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    XmlNode Root() const;
    // The elements whose text or attribute lost characters an XML document cannot carry.
    const std::vector<std::string>& Cleaned() const { return cleaned_; }

  private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> doc_;
    std::vector<std::string> cleaned_;
};

}  // namespace engine
