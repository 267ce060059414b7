// One stored favourite bet (an item of the record's FavouriteBetList) and the names made for
// it, on either wheel. A text that decodes must encode to itself (the form is strict, so
// canonical); every name made from a decoded favourite or cleaned from any text must be storable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/Wheel.h"
#include "game/table/FavouriteBet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const game::Wheel* wheel : {&game::Wheel::American(), &game::Wheel::European()}) {
        const auto storable = [wheel](const std::string& name) {
            return name.empty() || game::DecodeFavourite("1_1:1|" + name, *wheel).has_value();
        };
        if (!storable(game::CleanFavouriteName(text))) __builtin_trap();
        const auto favourite = game::DecodeFavourite(text, *wheel);
        if (!favourite) continue;
        if (game::EncodeFavourite(*favourite) != text) __builtin_trap();
        if (game::FavouriteTotal(*favourite) > INT32_MAX) __builtin_trap();
        if (!storable(game::AutoFavouriteName(favourite->Stacks, game::FavouriteWords{})))
            __builtin_trap();
    }
    return 0;
}
