/*
 * Holds one plug-in object for the whole program and sends every query through it. Query first
 * runs InitContext, which fetches the object and gives it the current activity, then calls the
 * named method. Failures end as false or as the fallback.
 */
#include "game/shell/AndroidPackageManager.h"

#include <exception>

#include "engine/core/Debugger.h"
#include "engine/device/PackageBridge.h"

namespace game {
namespace {

engine::BridgeObject& Plugin() {
    static engine::BridgeObject plugin;
    return plugin;
}

}  // namespace

bool AndroidPackageManager::InitContext() {
    engine::PackageBridge& bridge = engine::GetPackageBridge();
    if (!bridge.IsAndroid()) return false;
    // Once the object is kept, the activity is not handed over again until Reset.
    if (Plugin()) return true;
    try {
        engine::BridgeObject activity = bridge.CurrentActivity();
        if (!activity) {
            engine::Debugger::LogError("Current activity not found.");
            return false;
        }
        engine::BridgeObject plugin = bridge.CallStaticObject(PluginClass, "instance");
        if (!plugin) {
            engine::Debugger::LogError("The package plug-in has no instance.");
            return false;
        }
        bridge.CallVoid(plugin, "setContext", activity);
        // Kept only after setContext has returned: if that throws, the object stays empty and the
        // next call starts over.
        Plugin() = plugin;
        return true;
    } catch (const std::exception& e) {
        engine::Debugger::LogError(e.what());
        return false;
    }
}

std::string AndroidPackageManager::Query(std::string_view method, std::string_view fallback) {
    if (!InitContext()) return std::string(fallback);
    try {
        // A call that throws leaves the kept object in place for the next query.
        return engine::GetPackageBridge().CallString(Plugin(), method);
    } catch (const std::exception& e) {
        engine::Debugger::LogError(e.what());
        return std::string(fallback);
    }
}

void AndroidPackageManager::Reset() {
    Plugin() = {};
}

}  // namespace game
