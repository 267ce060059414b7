#pragma once
// The items of a comma-separated header value (Accept-Encoding, If-None-Match,
// Access-Control-Request-Headers), each with the blanks around it trimmed; empty items kept.
#include <string_view>
#include <vector>

namespace services {

inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

inline std::vector<std::string_view> HeaderList(std::string_view value) {
    std::vector<std::string_view> items;
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find(',', start);
        if (end == std::string_view::npos) end = value.size();
        items.push_back(TrimBlanks(value.substr(start, end - start)));
        start = end + 1;
    }
    return items;
}

}  // namespace services
