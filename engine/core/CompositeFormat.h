#pragma once
// Composite formatting in the ".NET" style the game's texts and logs use: "{0}" is the first
// argument, "{1}" the second; "{{" and "}}" stand for literal braces. Used by Debugger and by
// the language service for texts that come from files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Formats `format` with `args`. Returns nullopt when the format is malformed (a stray brace,
// a non-numeric index) or names an argument past the end; callers decide the fallback.
std::optional<std::string> TryCompositeFormat(std::string_view format,
                                              const std::vector<std::string>& args);

// As TryCompositeFormat, but a malformed format gives the text as written.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args);

}  // namespace engine
