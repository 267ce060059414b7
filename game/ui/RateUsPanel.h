#pragma once
// "Enjoying Pocket 38?": rate (paid once per record with RateUsReward chips), send feedback,
// or later. The stars hop one after another on real time; game time stands still.
#include <vector>

#include "game/ui/DialogPanel.h"

namespace game {

class RateUsPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/RateUsPanel";

    engine::Node* freeChip = nullptr;  // the reward badge
    engine::Text* FreeChipText = nullptr;
    std::vector<engine::Node*> StarList;

    // 0 and 3 (and the back key) close; 1 rates (closes, pays once, opens the store page);
    // 2 opens the support mail and leaves the dialog open.
    void OnBtnClick(int index);

    void Awake() override;
    std::string_view BackKey() const override { return "RateUsPanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);

    // The app's store page: the Amazon Appstore's web page in the Amazon flavour, else the
    // store app's page.
    static std::string StorePage();
};

}  // namespace game
