#pragma once
// The controller of "TutorialScene": the table of BasePlayerScene with a guide on top
// (TutorialPanel, "Prefabs/UI/TutorialPanel") that walks a new player through the steps of
// the configuration's TutorialItemList. The current step is the ledger's TutorialIndex;
// the player record's TutorialIndex only changes when the tutorial ends (to L + 1, the
// menu's hand-over state, L being the Id of the last step), and never in a replay (a run
// while the record is past L + 1), which also moves no chips.
//
// What it changes at the table: chips can only be picked where a step enables one (the
// first chip at the betting step), placed chips stay put, the tray's sound and selection
// ring are off, the spin always lands on 1 (a red number, so the bet on red wins), nothing
// gives experience, and the end of the spin moves the guide on. Each step's reaction (pulsing
// buttons, the hand, blinking squares, a chip flying to a bet area) runs once, in the frame
// after the step changes. Pulses, hand and chip flights run on real time.
//
// The scene is PlayScene's layout with this component on "Canvas" in place of PlayScene, the
// spin button bound to "Canvas:OnClick" 1 and the back button to "Canvas:OnClick" 0, and a
// hidden pointing hand set as `Hand` (pivot at its fingertip).
#include <cstdint>
#include <string>
#include <vector>

#include "game/table/BasePlayerScene.h"

namespace game {

class TutorialScene : public BasePlayerScene {
  public:
    int32_t currentIndex = 0;  // the step last acted on
    engine::Node* Hand = nullptr;
    bool handcheck = false;  // the hand has given way to the player's first drag
    bool show = false;       // the squares of showList blink
    bool showareacheck = false;
    bool hideareacheck = true;
    float showareaTime = 0.5f;
    std::vector<std::string> showList;

    // Button 1 spins (on 1), button 0 leaves to the menu.
    void OnClick(int index);

    // ---- What the tutorial replaces ----
    void Start() override;
    void Update() override;
    void Init() override;
    void ChipBetEffect(bool playSound) override;
    void SetColliderStatus(bool visible) override;
    void MoveObj(BetInfo* moveInfo) override;
    void BetSth(const std::string& clickname, int32_t bet,
                const std::vector<std::string>& betNums) override;
    engine::Routine AfterEndRound(float delay) override;
    void AddCoin(int64_t coin, float delay) override;
    void AddExp(int32_t exp) override;
    void SpinStop() override;
    void InitBetStatus() override;
    bool CountsInSession() const override { return false; }
    // The guided round is played on the American wheel whatever the menu has chosen.
    WheelKind WheelToPlay() const override { return WheelKind::American; }
    // The guided round is not repeated: the rebet button stays off.
    bool OffersRebet() const override { return false; }

    // The record is past the hand-over: this run is a replay and moves no chips.
    static bool IsReplay();
    // The number the tutorial's spin lands on.
    static constexpr int32_t kSpinNumber = 1;
    // The outside bets that blink at steps 6 and 7, in order.
    static const std::vector<std::string>& OutsideKeys();

    static void Fields(engine::FieldTable& f);

  private:
    void StepReaction(int32_t step);
    void ChipDemonstration(int32_t step);
    void Blink();
    void Spin();
    void TintTrayChip(const std::string& name, bool white);
    void Pulse(engine::Node* target, float scale, float duration, int loops);

    engine::Node* trayChip(const std::string& name) const;
};

}  // namespace game
