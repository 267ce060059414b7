#pragma once
// The one cross-promotion picture the quit dialog shows, and where tapping it leads.
#include <string>

namespace game {

struct QuitBanner {
    std::string Image;  // picture resource ("AD/Full/promo_keno")
    std::string Link;   // store or web link
};

}  // namespace game
