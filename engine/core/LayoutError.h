#pragma once
// A layout or scene file that cannot be built: missing, not JSON, an unknown component or
// field, a value of the wrong kind, a reference to a node that is not there. The message
// names the file and the field.
#include <stdexcept>
#include <string>

namespace engine {

class LayoutError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
