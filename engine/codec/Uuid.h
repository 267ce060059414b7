#pragma once
// Random (version 4, RFC 9562 variant) UUIDs in their 36-character lower-case hyphenated text
// form, e.g. "3f2b8c1e-9d4a-4b7e-a1c2-0e5f6a7b8c9d".
#include <string>
#include <string_view>

namespace engine {

std::string NewUuidV4();

// True when `text` has the 8-4-4-4-12 lower-case hexadecimal form (any version).
bool IsUuidText(std::string_view text);

}  // namespace engine
