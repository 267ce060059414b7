#pragma once
// The device facts of the Android side, through the package plug-in
// "com.nolu.android.utilities.PackageManager" (engine::PackageBridge). Before every query the
// plug-in is reached (InitContext); when that fails, or the call fails, the query answers its
// fallback and the next query tries again. Nothing here throws.
#include <string>
#include <string_view>

namespace game {

class AndroidPackageManager {
  public:
    static constexpr const char* PluginClass = "com.nolu.android.utilities.PackageManager";

    // Reaches the plug-in: fails off Android, without a current activity (logged as "Current
    // activity not found.") or on a bridge error (logged with its message).
    static bool InitContext();
    // The plug-in's string method `method`, or `fallback` when it cannot be asked.
    static std::string Query(std::string_view method, std::string_view fallback);

    // Forgets the plug-in object (tests; a bridge that was replaced).
    static void Reset();
};

}  // namespace game
