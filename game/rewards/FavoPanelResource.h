#pragma once
// The album's picture cache: each "Textures/FavoPanel/Group{g}/{name}" is looked up once and
// then served from the cache (an absent picture too, as an empty one) until the owner goes,
// which drops them all. FavoPanelResource::Instance while its owner (the album) exists.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class FavoPanelResource : public engine::Component {
  public:
    static inline FavoPanelResource* Instance = nullptr;
    static constexpr const char* groupContentPath = "Textures/FavoPanel/Group{0}/{1}";

    std::map<std::string, std::string> FavoItemSprites;  // path -> picture ("" when absent)

    // The picture of `iconName` in `group` (empty when there is no such picture).
    const std::string& LoadFavoItemIcon(int32_t group, std::string_view iconName);
    // How many lookups reached the resources (not the cache), for checks.
    int loads() const { return loads_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    int loads_ = 0;
};

}  // namespace game
