#pragma once
// The table's notice: the bet-limit alert (type 0, with the room's limits) or "not enough
// chips" (type 1), which also lists the ways back to chips there are now (WaysBack: the shop,
// a rewarded video, the gift box, the free bonus) as rows that take the player there. Game
// time stands still while it is up.
#include <vector>

#include "game/ui/DialogPanel.h"
#include "game/ui/WaysBack.h"

namespace game {

class AlertPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/AlertPanel";
    // The button index of the first offer row; row i is kFirstOffer + i.
    static constexpr int kFirstOffer = 10;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BetLimitText = nullptr;
    engine::Node* Offers = nullptr;  // the rows, "row0" … in order

    // 0: the bet-limit notice with "MinBet-MaxBet" of the current room; 1: not enough chips,
    // with the ways back. Other types change nothing.
    void Init(int type);
    // 0 closes (so does the back key); an offer row closes the notice and takes that way back;
    // the others only click.
    void OnBtnClick(int index);
    // The offers follow what there is now (a video loaded, the bonus's countdown).
    void Update() override;
    const std::vector<WaysBack::Offer>& shownOffers() const { return shown_; }

    std::string_view BackKey() const override { return "AlertPanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);

  private:
    void ShowOffers();
    void FitRows(int rows);
    bool offering_ = false;
    std::vector<WaysBack::Offer> shown_;
};

}  // namespace game
