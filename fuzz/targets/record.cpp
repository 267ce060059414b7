// The stored player record: Base64, bzip2, XML, GameData. Anything may fail with an
// exception (the game then starts a fresh record); nothing may crash, leak or overflow, and a
// record that decodes must encode and decode to the same record.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/shell/GameData.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::GameData record;
    try {
        record = game::SaveDataHelper::Decode<game::GameData>(text);
    } catch (const std::exception&) {
        return 0;
    }
    const auto again =
        game::SaveDataHelper::Decode<game::GameData>(game::SaveDataHelper::Encode(record));
    if (game::SaveDataHelper::Encode(again) != game::SaveDataHelper::Encode(record))
        __builtin_trap();
    return 0;
}
