#pragma once
// Owner of the current game configuration. Start-up (step 2) calls InitStart, which makes the
// cached or the shipped copy current; a newer server copy may replace it later in the run.
// Everyone else reads XmlConfigManager::Instance()->XmlConfig and never changes it.
#include <memory>

#include "game/shell/XmlConfig.h"

namespace game {

class XmlConfigManager {
  public:
    // The two cache keys of the key/value store.
    static constexpr const char* ConfigName = "GameConfig";
    static constexpr const char* VersionName = "GameVersion";

    // The service object of the first scene; before it wakes (tools, tests) a process-wide
    // detached instance, so a test can set XmlConfig directly.
    static XmlConfigManager* Instance();

    // The current document; replaced whole (one pointer swap between frames), so a reader
    // holding the old pointer keeps a consistent copy.
    std::shared_ptr<const ::game::XmlConfig> XmlConfig;
};

}  // namespace game
