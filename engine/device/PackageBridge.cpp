/*
 * Holds the one bridge of the process and supplies the desktop version, whose calls to the Android
 * side all end in an exception naming the method.
 */
#include "engine/device/PackageBridge.h"

#include <sys/utsname.h>

namespace engine {
namespace {

std::shared_ptr<PackageBridge>& Installed() {
    static std::shared_ptr<PackageBridge> bridge = std::make_shared<DesktopPackageBridge>();
    return bridge;
}

// Marked noreturn so that the methods below, which have result types, can end in this call without
// a return statement.
[[noreturn]] void NoAndroid(std::string_view what) {
    throw PackageBridgeError("no Android side on this platform (" + std::string(what) + ")");
}

}  // namespace

BridgeObject DesktopPackageBridge::CurrentActivity() {
    NoAndroid("currentActivity");
}

BridgeObject DesktopPackageBridge::CallStaticObject(std::string_view, std::string_view method) {
    NoAndroid(method);
}

void DesktopPackageBridge::CallVoid(BridgeObject, std::string_view method, BridgeObject) {
    NoAndroid(method);
}

std::string DesktopPackageBridge::CallString(BridgeObject, std::string_view method) {
    NoAndroid(method);
}

std::string DesktopPackageBridge::OperatingSystem() const {
    struct utsname u {};
    if (uname(&u) != 0) return "Unknown";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

// The reference carries no ownership; fetch it again after SetPackageBridge, which may have freed
// the old bridge.
PackageBridge& GetPackageBridge() {
    return *Installed();
}

void SetPackageBridge(std::shared_ptr<PackageBridge> bridge) {
    // Null is replaced here, so GetPackageBridge has an object to return.
    Installed() = bridge ? std::move(bridge) : std::make_shared<DesktopPackageBridge>();
}

}  // namespace engine
