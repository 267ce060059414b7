#pragma once
// Install attribution: at start it sets up the attribution service (developer key, debug off,
// the package name as app id, the push project number) and asks for the install's conversion
// data, which it only logs. TrackIAP reports one purchase as the event "af_purchase".
// The component sits on the first scene's object "AppFlyer", which survives scene loads.
//
// The shop calls it for Google Play orders only (transaction ids beginning with "GPA"):
//     if (auto* af = game::AppFlyerHelper::Instance) af->TrackIAP(storeProductId, chips, price);
// with the chips credited and the pack's configuration price label (sent unchanged).
//
// Settings: "AppsFlyerDevKey" and "PushProjectNumber".
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/report/AttributionService.h"

namespace game {

class AppFlyerHelper : public engine::Component, public AttributionListener {
  public:
    // Set when the component is created (no duplicate check); cleared when it goes.
    static inline AppFlyerHelper* Instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // "af_purchase" with "af_currency" "USD", "af_revenue" `price` as given and "af_quantity"
    // `count` in decimal. `id` is accepted but not sent.
    void TrackIAP(std::string_view id, int64_t count, std::string_view price);

    void didReceiveConversionData(const std::string& data) override;
    void didReceiveConversionDataWithError(const std::string& error) override;
};

}  // namespace game
