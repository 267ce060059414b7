#pragma once
// The build settings: everything that names a server, an account or a key (the time and
// configuration URLs, the configuration cipher key, the support mailbox, ...). They come from
// settings/<P38_SETTINGS>.json, built into the program. Development settings (the file says
// "Development": "true") let each be overridden at run time by the environment variable
// "P38_" + its name (P38_TimeUrl=http://127.0.0.1:8080/time), and let tests name a store
// signing key; any other settings file ignores the environment, so whoever starts a release
// build cannot point it at another server or key. An empty URL means offline: the step that
// uses it falls back at once. A service URL may name a path on the page's own origin ("/time"):
// the browser build served beside its services reaches them there, and where there is no such
// origin (the desktop) it is offline (Url).
#include <string>
#include <string_view>

namespace game {

class BuildSettings {
  public:
    // The setting `name`: with development settings the environment's value when set (also
    // when empty); else the built-in one, else "" (an unknown name).
    static std::string Get(std::string_view name);
    // A service's address: Get, with an origin-relative one ("/time") on the page's origin,
    // or "" (offline) where the program has none (engine/net/PageOrigin.h).
    static std::string Url(std::string_view name);
    // The built-in value only.
    static std::string BuiltIn(std::string_view name);
    // True when the built-in settings are development settings.
    static bool IsDevelopment();
    // Get under another settings file's text (`settingsJson`), for checking the rule.
    static std::string Resolve(std::string_view settingsJson, std::string_view name);
};

}  // namespace game
