#pragma once
// One pack row of the shop: the configuration's pack at StoreItemId (base chips, bonus label,
// total and price as the configuration writes them); a tap buys catalogue entry StoreItemId.
#include "engine/core/Component.h"
#include "game/shell/StoreItem.h"

namespace engine {
class Text;
}

namespace game {

class ShopItem : public engine::Component {
  public:
    engine::Text* IntialAmoutText = nullptr;
    engine::Text* FreeAmountTopText = nullptr;
    engine::Text* AmountText = nullptr;
    engine::Text* PriceText = nullptr;
    int StoreItemId = 0;
    int ShopIndex = 0;
    StoreItem xmlData;

    void Start() override;
    void Init(int goodsIndex) { ShopIndex = goodsIndex; }
    void OnClick();
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
