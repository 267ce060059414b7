/*
 * Ties the attribution service to a component's life. Waking publishes the component through
 * Instance, starting configures the service and then requests conversion data with this component
 * as listener, and the reply comes back later to one of the two handlers, which log it. Purchases
 * take a separate path, straight to the service.
 */
#include "game/report/AppFlyerHelper.h"

#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/PackageManager.h"

namespace game {

P38_REGISTER_COMPONENT(AppFlyerHelper);

void AppFlyerHelper::Awake() {
    Instance = this;
    node()->DontDestroyOnLoad();
}

void AppFlyerHelper::OnDestroy() {
    // The comparison matters when a second component has woken since: destroying the older one
    // must not clear the newer one's pointer.
    if (Instance == this) Instance = nullptr;
}

void AppFlyerHelper::Start() {
    AttributionService& af = GetAttribution();
    af.Init(BuildSettings::Get("AppsFlyerDevKey"));
    af.SetIsDebug(false);
    af.SetAppId(PackageManager::GetPackageName());
    af.SetPushProjectNumber(BuildSettings::Get("PushProjectNumber"));
    af.LoadConversionData("AppFlyer", "didReceiveConversionData",
                          "didReceiveConversionDataWithError", this);
}

void AppFlyerHelper::TrackIAP(std::string_view /*id*/, int64_t count, std::string_view price) {
    GetAttribution().TrackRichEvent("af_purchase", {{"af_currency", "USD"},
                                                    {"af_revenue", std::string(price)},
                                                    {"af_quantity", std::to_string(count)}});
}

void AppFlyerHelper::didReceiveConversionData(const std::string& data) {
    engine::Debugger::Log("AppsFlyer conversion data: " + data);
}

void AppFlyerHelper::didReceiveConversionDataWithError(const std::string& error) {
    engine::Debugger::Warn("AppsFlyer conversion data failed: " + error);
}

}  // namespace game
