// The shipped "BillingMode" resource: JSON naming the store flavour. Anything else leaves the
// Google Play flavour and a warning, never a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzAssets.h"
#include "game/shell/GameDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    p38fuzz::WriteAsset("BillingMode.json", data, size);
    game::GameDataManager manager;
    manager.CheckAmazonVisible();
    return 0;
}
