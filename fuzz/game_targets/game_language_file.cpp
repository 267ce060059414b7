// A language file ("Localization/<language>/<group>.json"): a JSON object of texts by key,
// read into the language service, then looked up and formatted with arguments as the screens
// do. A damaged file loses its texts (the fallbacks show), never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzAssets.h"
#include "game/shell/LanguageService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    p38fuzz::WriteAsset("Localization/English/Common.json", data, size);
    auto& service = game::LanguageService::Instance();
    service.ReadTextAsset("Localization/English/Common.json");
    const std::string input(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
    (void)service.GetFromFile("Common", input, "fallback", {"100", "x"});
    (void)service.GetFromFile("Common", "REISSUE_CONTENT", "", {"1", "2", "3"});
    return 0;
}
