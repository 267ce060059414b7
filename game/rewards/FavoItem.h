#pragma once
// An item slot of a group page: the card, the item's picture (the group's icon in grey while
// never found), the owned count and the item's stars. A tap shows the favo item card.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/shell/FavoInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FavoItem : public engine::Component {
  public:
    engine::Image* IconBg = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* CountBgGo = nullptr;
    engine::Text* CountText = nullptr;
    std::vector<engine::Node*> StarList;
    int32_t favoId = 0;
    FavoInfo favoInfo;
    engine::Vector3 firstStarPos{-65, 98.4f, 0};

    void Init(int index);
    void RefreshFavoItemCount();
    void OnClick();
    static void Fields(engine::FieldTable& f);

  private:
    void ShowStars(int32_t star);
};

}  // namespace game
