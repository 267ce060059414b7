#pragma once
// The one error of the XML layer: a document that does not parse, or a value whose text is
// not of its field's type. The message names the element (and the position for parse errors).
#include <stdexcept>
#include <string>

namespace engine {

class XmlError : public std::runtime_error {
  public:
    explicit XmlError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
