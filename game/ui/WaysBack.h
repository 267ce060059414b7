#pragma once
// The ways back to chips that the not-enough-chips notice offers. The features that have one
// add a source as the program starts (the shop and a rewarded video from monetise/, the gift
// box and the free bonus from rewards/); the notice asks every source each time it fills its
// rows, in the order they were given, and shows the offers that are there now.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class WaysBack {
  public:
    struct Offer {
        std::string icon;               // picture on the row
        std::string key;                // its text, group "Common"
        std::vector<std::string> args;  // the text's arguments
        std::function<void()> take;     // empty: a notice only (the bonus's countdown)
    };
    // What a source offers now, or nullopt while it has nothing (no video loaded, an empty box).
    using Source = std::optional<Offer> (*)();

    // `order` places the source among the others (lower first).
    static bool Add(int order, Source source);
    static std::vector<Offer> Now();
};

}  // namespace game
