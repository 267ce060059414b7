#pragma once
// What IAPManager::Initialize needs: the sandbox switch, the Google Play licensing key
// (Base64 of an RSA public key; the build setting "GooglePublicKey") and the catalogue.
#include <optional>
#include <string>
#include <vector>

#include "game/monetise/MarketProduct.h"

namespace game {

struct IAPSettings {
    bool SandboxEnabled = false;
    std::string GooglePublicKey;
    // The app's package on the store: a signed order for another app is refused.
    std::string PackageName;
    std::optional<std::vector<MarketProduct>> Products;  // must be set
};

}  // namespace game
