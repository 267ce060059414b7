#pragma once
// The chip shop: the pack rows slide up one after another, then the video row, then the bonus
// badge bounces in with the "store" sound. Game time stands still while it is open; the close
// button and the back key close it. Opened from the menu and by tapping the chip balance
// (Prefabs/UI/ShopPanel under the scene's Canvas).
#include <vector>

#include "game/ui/DialogPanel.h"

namespace game {

class ShopItem;
class ShopVideoAdController;

class ShopPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/ShopPanel";
    static inline ShopPanel* Instance = nullptr;

    engine::Node* bonusBadge = nullptr;
    std::vector<ShopItem*> ShopItemList;
    ShopVideoAdController* VideoAdController = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // 0: the close button.
    void OnClick(int index);
    void BackKeyPressed() { OnClick(0); }

    std::string_view BackKey() const override { return "ShopPanel"; }
    float BackTimeScale() const override { return 0; }
    void OnBack() override { BackKeyPressed(); }
    static void Fields(engine::FieldTable& f);

  private:
    void SlideIn(engine::Node* row, float delay);
};

}  // namespace game
