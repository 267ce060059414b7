#include "game/ui/WaysBack.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// Filled by static initialisers of other libraries: built on first use, never before.
std::vector<std::pair<int, WaysBack::Source>>& Sources() {
    static std::vector<std::pair<int, WaysBack::Source>> sources;
    return sources;
}

}  // namespace

bool WaysBack::Add(int order, Source source) {
    auto& sources = Sources();
    const auto at = std::upper_bound(sources.begin(), sources.end(), order,
                                     [](int o, const auto& s) { return o < s.first; });
    sources.insert(at, {order, source});
    return true;
}

std::vector<WaysBack::Offer> WaysBack::Now() {
    std::vector<Offer> offers;
    for (const auto& [order, source] : Sources())
        if (auto offer = source()) offers.push_back(std::move(*offer));
    return offers;
}

}  // namespace game
