#pragma once
// Where a video offer sits; the names are the screens' registration names.
#include <string_view>

namespace game {

enum class VideoSource { Menu = 0, Shop = 1, Play = 2 };

constexpr std::string_view VideoSourceName(VideoSource s) {
    switch (s) {
        case VideoSource::Menu:
            return "Menu";
        case VideoSource::Shop:
            return "Shop";
        case VideoSource::Play:
            break;
    }
    return "Play";
}

}  // namespace game
