// A Google Play receipt's order and signature as the store hands them over: the signature check
// takes any text for either (and for the key) and answers yes or no, never crashes. The input
// is split at its first newline into order and signature.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/monetise/IAPManager.h"
#include "game/shell/BuildSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t cut = text.find('\n');
    const std::string_view order = text.substr(0, cut);
    const std::string_view signature = cut == text.npos ? "" : text.substr(cut + 1);
    (void)game::IAPManager::StoreListener::VerifyGooglePlay(order, signature, signature);
    (void)game::IAPManager::StoreListener::VerifyGooglePlay(
        order, signature, game::BuildSettings::Get("GooglePublicKey"));
    return 0;
}
