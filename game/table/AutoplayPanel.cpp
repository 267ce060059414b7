/*
 * Lets the player pick a round count and two stop limits from rows of buttons, then passes them to
 * AutoplayController. Init turns the balance and stake into two lists of amounts and labels the
 * buttons; each press stores a position and repaints the rows, and Chosen turns the positions into
 * options. The positions are static and outlive the panel while the amounts are rebuilt by Init,
 * so a kept position can stand for another amount at the next opening.
 */
#include "game/table/AutoplayPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/table/AutoplayController.h"
#include "game/table/TrayLabel.h"

namespace game {
namespace {

// Gives null when the button, its "label" child or the Text on it is missing.
engine::Text* LabelOf(engine::Node* button) {
    engine::Node* label = button ? button->FindChild("label") : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

// The list must not be empty, since size 0 would put the upper bound at -1, below the lower one.
// For four choices, 7 becomes 3 and -2 becomes 0.
int Clamp(int index, size_t size) {
    return std::clamp(index, 0, static_cast<int>(size) - 1);
}

// The amount of a choice, "Off" for none.
void SetAmount(engine::Node* button, int64_t amount) {
    if (amount > 0)
        DialogPanel::SetPlain(LabelOf(button), TotalBetText(amount));
    else
        DialogPanel::SetLabel(LabelOf(button), "Autoplay.Off");
}

}  // namespace

P38_REGISTER_COMPONENT(AutoplayPanel);

void AutoplayPanel::Fields(engine::FieldTable& f) {
    f.Add("RoundButtons", &AutoplayPanel::RoundButtons);
    f.Add("BelowButtons", &AutoplayPanel::BelowButtons);
    f.Add("WinButtons", &AutoplayPanel::WinButtons);
    f.Add("SelectedSprite", &AutoplayPanel::SelectedSprite);
    f.Add("IdleSprite", &AutoplayPanel::IdleSprite);
    f.Method("OnRounds", &AutoplayPanel::OnRounds);
    f.Method("OnBelow", &AutoplayPanel::OnBelow);
    f.Method("OnWin", &AutoplayPanel::OnWin);
    f.Method("OnClick", &AutoplayPanel::OnClick);
}

void AutoplayPanel::Awake() {
    DialogPanel::Awake();
    const auto& rounds = AutoplayRun::kRoundChoices;
    // The round counts do not depend on the player, so they are labelled once here, while the
    // amounts wait for Init. The loop stops at the shorter of the two lists.
    for (size_t i = 0; i < RoundButtons.size() && i < rounds.size(); ++i)
        SetPlain(LabelOf(RoundButtons[i]), std::to_string(rounds[i]));
    ShowChoices();
}

void AutoplayPanel::Init(int64_t balance, int64_t stake) {
    below_ = AutoplayRun::BalanceStopChoices(balance);
    win_ = AutoplayRun::WinStopChoices(stake);
    for (size_t i = 0; i < BelowButtons.size() && i < below_.size(); ++i)
        SetAmount(BelowButtons[i], below_[i]);
    for (size_t i = 0; i < WinButtons.size() && i < win_.size(); ++i)
        SetAmount(WinButtons[i], win_[i]);
    ShowChoices();
}

// Before Init both limit lists hold zeros, so the result then has no stop limits. Positions are
// clamped here too, because they may have been stored against an earlier list.
AutoplayOptions AutoplayPanel::Chosen() const {
    AutoplayOptions o;
    const auto& rounds = AutoplayRun::kRoundChoices;
    o.rounds = rounds[static_cast<size_t>(Clamp(roundsChoice, rounds.size()))];
    o.stopBelow = below_[static_cast<size_t>(Clamp(belowChoice, below_.size()))];
    o.stopWinAbove = win_[static_cast<size_t>(Clamp(winChoice, win_.size()))];
    return o;
}

void AutoplayPanel::OnRounds(int index) {
    PlayClick();
    roundsChoice = Clamp(index, AutoplayRun::kRoundChoices.size());
    ShowChoices();
}

void AutoplayPanel::OnBelow(int index) {
    PlayClick();
    belowChoice = Clamp(index, below_.size());
    ShowChoices();
}

void AutoplayPanel::OnWin(int index) {
    PlayClick();
    winChoice = Clamp(index, win_.size());
    ShowChoices();
}

void AutoplayPanel::OnClick(int index) {
    PlayClick();
    // Read before Close, so the panel's lists are not needed once it has closed.
    const AutoplayOptions chosen = Chosen();
    // Closed first: the run's back-key entry must be the top one.
    Close();
    // Any index other than 1 only closes the panel.
    if (index == 1 && AutoplayController::Instance) AutoplayController::Instance->Begin(chosen);
}

void AutoplayPanel::ShowChoices() {
    // Repaints a whole row, so the button chosen before goes back to IdleSprite; buttons without
    // an Image are skipped.
    auto paint = [this](const std::vector<engine::Node*>& buttons, int chosen) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            auto* img = buttons[i] ? buttons[i]->GetComponent<engine::Image>() : nullptr;
            if (img) img->sprite = static_cast<int>(i) == chosen ? SelectedSprite : IdleSprite;
        }
    };
    paint(RoundButtons, roundsChoice);
    paint(BelowButtons, belowChoice);
    paint(WinButtons, winChoice);
}

}  // namespace game
