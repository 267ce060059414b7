#pragma once
// Facts about the installed package and the device, and the store-page and support-mail
// links. On Android they come from the package plug-in; elsewhere, or when the plug-in cannot
// be reached, every query answers a fixed fallback (app version "1.0.0.0", country "1", ...).
// No query throws. The OS version, app version and package name are asked once and kept
// (a fallback is kept too; an empty answer is asked again next time).
#include <string>
#include <string_view>

namespace game {

class PackageManager {
  public:
    static std::string GetPackageName();            // "Unknown" off Android
    static std::string GetAppVersion();             // "1.0.0.0"
    static std::string GetOSVersion();              // "1.0"
    static std::string GetAndroidOSModel();         // "1"
    static std::string GetAndroidOSVersion();       // "1.0.0.0"
    static std::string GetCountry();                // "1"
    static std::string GetDeviceSoftwareVersion();  // "1.0.0.0"
    static std::string GetInstallReferrer();        // "Unknown"
    static std::string GetLanguage();               // "en-UN"
    static std::string GetRegion();                 // "UN"

    // Whether the device can reach a network at all, as the system says (engine's
    // NetworkReachable; tests switch it there). Given the URL of the service to reach, a
    // service on this device itself counts as reachable without a network.
    static bool IsNetworkReachable(std::string_view url = {});

    // Not available on this platform: logs a warning and answers "".
    static std::string GetPhoneInfo();

    // "market://details?id=" + the package name (the Google Play page of the app).
    static std::string RateUsUri();
    // The Amazon Appstore's web page of the app: the "AmazonStoreUrl" setting followed by
    // "gp/mas/dl/android?p=" and the package name.
    static std::string AmazonStorePageUri();
    // "mailto:{email}?subject={subject}&body={body}", the values as given (callers escape).
    static std::string ContactUsUri(std::string_view email, std::string_view subject,
                                    std::string_view body);

    // Opens the app's page in the device's store app (RateUsUri); `appId` is not used.
    static void RateUs(std::string_view appId);
    // Opens a mail draft (ContactUsUri).
    static void ContactUs(std::string_view email, std::string_view subject, std::string_view body);

    // Forgets the kept answers (tests).
    static void ResetCache();
};

}  // namespace game
