/*
 * Answers questions about the package and device by passing a method name and a fallback to
 * AndroidPackageManager::Query, and builds the store and mail links. Three answers go through
 * Cached and stay in one shared Cache; the others are queried on every call. The functions ending
 * in Uri only build text, while RateUs and ContactUs hand that text to the URL opener.
 */
#include "game/shell/PackageManager.h"

#include "engine/codec/UrlEncode.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Debugger.h"
#include "engine/device/NetworkReachability.h"
#include "engine/device/UrlOpener.h"
#include "game/shell/AndroidPackageManager.h"
#include "game/shell/BuildSettings.h"

namespace game {
namespace {

struct Cache {
    std::string osVersion;
    std::string appVersion;
    std::string packageName;
};

Cache& Kept() {
    // The function-local static is created on first use, so a getter can run during static
    // initialisation of another source file.
    static Cache cache;
    return cache;
}

std::string Cached(std::string& slot, std::string_view method, std::string_view fallback) {
    // An empty slot means "not known yet", which is why an empty answer is queried again while a
    // stored fallback is not. `slot` must refer to a member of Kept() for the answer to last.
    if (slot.empty()) slot = AndroidPackageManager::Query(method, fallback);
    return slot;
}

}  // namespace

std::string PackageManager::GetPackageName() {
    return Cached(Kept().packageName, "packageName", "Unknown");
}
std::string PackageManager::GetAppVersion() {
    return Cached(Kept().appVersion, "appVersion", "1.0.0.0");
}
std::string PackageManager::GetOSVersion() {
    return Cached(Kept().osVersion, "osVersion", "1.0");
}
std::string PackageManager::GetAndroidOSModel() {
    return AndroidPackageManager::Query("getAndroidOSModel", "1");
}
std::string PackageManager::GetAndroidOSVersion() {
    return AndroidPackageManager::Query("getAndroidOSVersion", "1.0.0.0");
}
std::string PackageManager::GetCountry() {
    return AndroidPackageManager::Query("getCountry", "1");
}
std::string PackageManager::GetDeviceSoftwareVersion() {
    return AndroidPackageManager::Query("getDeviceSoftwareVersion", "1.0.0.0");
}
std::string PackageManager::GetInstallReferrer() {
    return AndroidPackageManager::Query("installReferrer", "Unknown");
}
std::string PackageManager::GetLanguage() {
    return AndroidPackageManager::Query("isoLanguage", "en-UN");
}
std::string PackageManager::GetRegion() {
    return AndroidPackageManager::Query("isoRegion", "UN");
}

bool PackageManager::IsNetworkReachable(std::string_view url) {
    return engine::NetworkReachable(url);
}

std::string PackageManager::GetPhoneInfo() {
    engine::Debugger::Warn("PackageManager.GetPhoneInfo() is not implement.");
    return "";
}

std::string PackageManager::RateUsUri() {
    return "market://details?id=" + GetPackageName();
}

std::string PackageManager::AmazonStorePageUri() {
    // The path is appended without a slash in front, so the "AmazonStoreUrl" setting has to end
    // with one.
    return BuildSettings::Get("AmazonStoreUrl") +
           "gp/mas/dl/android?p=" + engine::UrlEncodeRfc3986(GetPackageName());
}

void PackageManager::RateUs(std::string_view) {
    engine::GetUrlOpener().Open(RateUsUri());
}

void PackageManager::ContactUs(std::string_view email, std::string_view subject,
                               std::string_view body) {
    engine::GetUrlOpener().Open(ContactUsUri(email, subject, body));
}

std::string PackageManager::ContactUsUri(std::string_view email, std::string_view subject,
                                         std::string_view body) {
    // Nothing is escaped here: an "&" in a raw subject would end that field early.
    // GameHelper::ComposeFeedback delivers both texts already escaped, and escaping them again
    // would turn "%20" into "%2520".
    return engine::CompositeFormat("mailto:{0}?subject={1}&body={2}",
                                   {std::string(email), std::string(subject), std::string(body)});
}

void PackageManager::ResetCache() {
    // Assigning an empty Cache clears all three slots together, so the next call of each getter
    // queries again.
    Kept() = {};
}

}  // namespace game
