#pragma once
// The favo item card of the album: one item's picture, title, first-found date and owned
// count, browsing within the item's group of ten, and selling spare copies for the item's
// star price (the last copy is never sold). One card per album, hidden and shown again; game
// time stands still while it shows.
//
//   ModifyCountPanel::ShowItem(albumNode, index);   // the album's item slot click
#include <functional>

#include "game/shell/FavoInfo.h"
#include "game/ui/DialogPanel.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ModifyCountPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/ModifyCountPanel";
    static inline ModifyCountPanel* Instance = nullptr;
    // Called after a sale so the album refreshes the counts of its page.
    static inline std::function<void()> RefreshCollection;

    engine::Image* itemIcon = nullptr;
    engine::Image* itemBg = nullptr;
    engine::Node* im_Icon = nullptr;  // chip icon on the sell button
    engine::Text* CountText = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* UnlockText = nullptr;
    engine::Button* btn_Sell = nullptr;
    engine::Button* NextBtn = nullptr;
    engine::Button* PreBtn = nullptr;
    engine::Text* lb_Price = nullptr;
    engine::Text* lb_Sell = nullptr;

    int favoId = 0;
    int price = 0;
    bool show = false;
    FavoInfo favoInfo;
    int minIndex = 0;
    int maxIndex = 0;

    // Creates the card under `parent` on first use, then shows item `index`.
    static ModifyCountPanel* ShowItem(engine::Node* parent, int index);
    // Attaches the card under `parent` at its origin, scale 1, stretched over it.
    void SetParent(engine::Node* parent);
    // Shows item `index` (a position in the configuration's favo list).
    void Init(int index);
    // 0 (and the back key) hides; 1 next; 2 previous; 3 sells one copy.
    void OnBtnClick(int index);
    void Hide();

    void Awake() override;
    void OnDestroy() override;
    std::string_view BackKey() const override { return "ModifyCountPanel"; }
    float BackTimeScale() const override { return 0; }
    void OnBack() override { OnBtnClick(0); }
    static void Fields(engine::FieldTable& f);

  private:
    int Owned() const;
    void RefreshStatus();
    void RefreshArrows();
};

}  // namespace game
