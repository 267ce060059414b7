#include "game/shell/XmlConfigManager.h"

namespace game {

XmlConfigManager* XmlConfigManager::Instance() {
    static XmlConfigManager detached;
    return &detached;
}

}  // namespace game
