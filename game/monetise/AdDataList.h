#pragma once
// The cross-promotion configuration "AD/AdConfig": <AdDataList> with <AdData Index Name
// IsTriangle IsBanner IsFull> groups, each holding <AdItem Index Name Image Link WP> items.
#include <optional>
#include <string_view>
#include <vector>

#include "game/monetise/AdData.h"

namespace game {

struct AdDataList {
    std::vector<::game::AdData> AdData;

    // Throws engine::XmlError (not well-formed) or std::runtime_error (wrong root, a bad
    // number or boolean, naming the element).
    static AdDataList Parse(std::string_view xml);
    // The resource "AD/AdConfig"; nullopt (logged) when it is missing or unreadable.
    static std::optional<AdDataList> Load();
};

}  // namespace game
