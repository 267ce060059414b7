#pragma once
// The bridge to the Android side: the current activity and calls of the small package
// plug-in class that ships with the app. Only the calls the game's device facts need are
// here. Off Android the desktop bridge is installed; it reports that there is no Android side,
// so every fact takes its fixed fallback. A phone build installs its own implementation;
// tests install a scripted one.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A reference to an object of the Android side; 0 is none.
struct BridgeObject {
    int64_t handle = 0;
    explicit operator bool() const { return handle != 0; }
};

// A call across the bridge failed (no such class or method, a Java exception, ...).
class PackageBridgeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class PackageBridge {
  public:
    virtual ~PackageBridge() = default;

    // True when the app runs on Android, where the plug-in can be reached.
    virtual bool IsAndroid() const = 0;
    // The engine's current activity; none when there is none yet. Throws PackageBridgeError.
    virtual BridgeObject CurrentActivity() = 0;
    // A static method of `className` without arguments that returns an object. Throws
    // PackageBridgeError.
    virtual BridgeObject CallStaticObject(std::string_view className, std::string_view method) = 0;
    // A method of `target` with one object argument and no result. Throws PackageBridgeError.
    virtual void CallVoid(BridgeObject target, std::string_view method, BridgeObject argument) = 0;
    // A method of `target` without arguments that returns a string (null gives ""). Throws
    // PackageBridgeError.
    virtual std::string CallString(BridgeObject target, std::string_view method) = 0;

    // The operating system as the platform describes it ("Linux 6.1.0-13-amd64 x86_64").
    virtual std::string OperatingSystem() const = 0;
};

// Desktop: not Android; every call throws PackageBridgeError.
class DesktopPackageBridge final : public PackageBridge {
  public:
    bool IsAndroid() const override { return false; }
    BridgeObject CurrentActivity() override;
    BridgeObject CallStaticObject(std::string_view className, std::string_view method) override;
    void CallVoid(BridgeObject target, std::string_view method, BridgeObject argument) override;
    std::string CallString(BridgeObject target, std::string_view method) override;
    std::string OperatingSystem() const override;
};

// The process's bridge (the desktop one unless another was installed).
PackageBridge& GetPackageBridge();
// Installs `bridge`; null restores the desktop bridge.
void SetPackageBridge(std::shared_ptr<PackageBridge> bridge);

}  // namespace engine
