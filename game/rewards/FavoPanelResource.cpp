/*
 * Resolves album picture names to paths and remembers each answer by full path, so that turning
 * back to a group does not search the resources again.
 */
#include "game/rewards/FavoPanelResource.h"

#include "engine/core/Resources.h"
#include "game/rewards/RewardUi.h"

namespace game {

P38_REGISTER_COMPONENT(FavoPanelResource);

void FavoPanelResource::Awake() {
    Instance = this;
}

void FavoPanelResource::OnDestroy() {
    FavoItemSprites.clear();
    if (Instance == this) Instance = nullptr;
}

const std::string& FavoPanelResource::LoadFavoItemIcon(int32_t group, std::string_view iconName) {
    const std::string path = rewards::FavoPicture(group, iconName);
    auto at = FavoItemSprites.find(path);
    if (at != FavoItemSprites.end()) return at->second;
    ++loads_;
    const bool present = engine::Resources::Locate(path, {".svg", ".png"}).has_value();
    // The returned reference stays valid as the map grows, since std::map does not move its
    // entries, but the clear in OnDestroy ends it.
    return FavoItemSprites.emplace(path, present ? path : std::string()).first->second;
}

}  // namespace game
