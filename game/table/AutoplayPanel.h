#pragma once
// The autoplay chooser over the table: the number of rounds (5, 10, 25, 50), a balance below
// which the run stops and a single win above which it stops (each off or a preset step of the
// balance or the stake, AutoplayRun's choices), and Start. The choices are kept for the next
// opening while the program runs. The back key closes it like its close button.
//
// Under its node: RoundButtons, BelowButtons, WinButtons (four each, in the order of the
// choices), every one a Button with an Image (SelectedSprite when chosen, IdleSprite else)
// and a child Text "label"; the buttons call OnRounds / OnBelow / OnWin with their position,
// Start calls OnClick(1) and close OnClick(0).
#include <cstdint>
#include <string>
#include <vector>

#include "game/table/AutoplayRun.h"
#include "game/ui/DialogPanel.h"

namespace game {

class AutoplayPanel : public DialogPanel {
  public:
    std::vector<engine::Node*> RoundButtons;
    std::vector<engine::Node*> BelowButtons;
    std::vector<engine::Node*> WinButtons;
    std::string SelectedSprite = "Textures/UI/btn_square_gold";
    std::string IdleSprite = "Textures/UI/btn_square_grey";

    // The last choices (positions in the lists), kept across openings.
    static inline int roundsChoice = 1;
    static inline int belowChoice = 0;
    static inline int winChoice = 0;

    // Offers the limits for the balance shown and the stake a run would play.
    void Init(int64_t balance, int64_t stake);
    // The run the chosen buttons describe.
    AutoplayOptions Chosen() const;

    void OnRounds(int index);
    void OnBelow(int index);
    void OnWin(int index);
    // 0 close, 1 start the run.
    void OnClick(int index);

    std::string_view BackKey() const override { return "AutoplayPanel"; }
    float BackTimeScale() const override { return 1; }
    void Awake() override;
    static void Fields(engine::FieldTable& f);

  private:
    void ShowChoices();
    std::vector<int64_t> below_{0, 0, 0, 0};
    std::vector<int64_t> win_{0, 0, 0, 0};
};

}  // namespace game
