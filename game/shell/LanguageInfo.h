#pragma once
// A language by name; two infos are equal when their names are (ordinal comparison).
#include <string>

namespace game {

struct LanguageInfo {
    std::string Name;

    static LanguageInfo English() { return {"English"}; }
    friend bool operator==(const LanguageInfo&, const LanguageInfo&) = default;
};

}  // namespace game
