#pragma once
// One cross-promotion picture of "AD/AdConfig" and where tapping it leads.
#include <string>

namespace game {

struct AdItem {
    int Index = 0;
    std::string Name;
    std::string Image;  // picture resource path ("AD/Full/promo_keno")
    std::string Link;   // URL, or "{SettingName}" for a link kept in the build settings
    std::string WP;     // not read
};

}  // namespace game
