#pragma once
// Owner of the current game configuration, a long-lived service of the first scene.
// Start-up (step 2) calls InitStart, which makes the cached or the shipped copy current and
// sets step 4; a newer server copy may replace it later in the run. Everyone else reads
// XmlConfigManager::Instance()->XmlConfig and never changes it.
//
// Every copy passes ValidateXmlConfig (the checks of `p38-config validate`) before it is
// used: a cache that fails falls back to the shipped copy, a server copy that fails is
// refused and the current one (and the cache) stays. Warnings are logged and the copy used.
#include <memory>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/shell/XmlConfig.h"

namespace game {

class XmlConfigManager : public engine::Component {
  public:
    // The two cache keys of the key/value store.
    static constexpr const char* ConfigName = "GameConfig";
    static constexpr const char* VersionName = "GameVersion";
    // The shipped, enciphered copy.
    static constexpr const char* LocalConfigPath = "Data/config";

    // The service object of the first scene; before one wakes (tools, tests) a process-wide
    // detached instance, so a test can set XmlConfig directly.
    static XmlConfigManager* Instance();

    // The current document; replaced whole (one pointer swap between frames), so a reader
    // holding the old pointer keeps a consistent copy.
    std::shared_ptr<const ::game::XmlConfig> XmlConfig;

    void Awake() override;
    void OnDestroy() override;

    // Start-up step 2: LoadCacheConfig, start-up step 4, then LoadServerConfig in the
    // background. Throws ConfigError when the shipped copy is unreadable too (the launch stops
    // at step 3).
    void InitStart();
    // The cached copy if present, stamped "120" and fit to play; else LoadLocalConfig.
    // True when the cache was used.
    bool LoadCacheConfig();
    // The shipped copy. Throws ConfigError (logged) when it is missing or unfit.
    void LoadLocalConfig();
    // Fetches the server copy and applies it (ApplyServerCopy). Offline builds (no
    // ConfigBaseUrl) do nothing.
    engine::Routine LoadServerConfig();

    // "<ConfigBaseUrl>RouletteSettings/config_120.bytes"; "" when the build is offline.
    static std::string ServerConfigUrl();

    enum class ServerCopy { Empty, Applied, AppliedNotCached, Refused };
    // A server reply body: an empty one changes nothing; one that deciphers, parses and passes
    // the checks becomes current and is cached; anything else logs "Decrypt Error" and keeps
    // the current configuration and the cache.
    ServerCopy ApplyServerCopy(const engine::Bytes& body);
    // Stores the XML text under "GameConfig" and "120" under "GameVersion". True when both
    // reached the disk; throws when they cannot be encoded.
    static bool SaveCache(const std::string& xmlText);

  private:
    static inline XmlConfigManager* instance_ = nullptr;
};

}  // namespace game
