/*
 * Runs one stack of chips from its placing to its end. Init stores the bet, finds the amount label
 * and hooks up the tap; later changes and taps show the label again, and Update hides it when its
 * time is up. Once the table settles the round, Win or Lose takes over the node, moves it away by
 * tweens in real time and destroys it, so the component must not be used after that.
 */
#include "game/table/BetInfo.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ExtensionHelper.h"
#include "game/table/BasePlayerScene.h"
#include "game/ui/AudioManager.h"

namespace game {

P38_REGISTER_COMPONENT(BetInfo);

void BetInfo::Init(const std::string& _userAction, int32_t _bet, const std::string& moveName,
                   const std::vector<std::string>& _betNum) {
    lastMoveName = moveName;
    userAction = UserAction{_userAction, _bet};
    BetNum = _betNum;
    // The label must be looked up before ShowNumInfo can write the amount into it.
    InitNumInfo();
    ShowNumInfo();
    InitChipBtn();
}

// Safe to repeat: once the button is known, later calls return at once. Without a "chip" child the
// stack simply takes no taps.
void BetInfo::InitChipBtn() {
    if (chipBg != nullptr) return;
    engine::Node* chip = node()->FindChild("chip");
    if (chip == nullptr) return;
    chipBg = chip->GetComponent<engine::Button>();
    if (chipBg == nullptr) chipBg = chip->AddComponent<engine::Button>();
    // Drops whatever listeners the button already carries, so that a tap runs OnClick once.
    chipBg->onClick.RemoveAllListeners();
    chipBg->onClick.AddListener([this] { OnClick(); });
}

void BetInfo::ChangeInfo(const std::string& moveName, const std::string& _image) {
    lastMoveName = moveName;
    InitChipBtn();
    if (!_image.empty() && chipBg) {
        if (auto* img = chipBg->node()->GetComponent<engine::Image>()) img->sprite = _image;
    }
}

void BetInfo::OnMoveBegin() {
    if (BasePlayerScene::Instance) BasePlayerScene::Instance->MoveObj(this);
}

void BetInfo::OnClick() {
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    ShowNumInfo();
}

void BetInfo::InitNumInfo() {
    numbg = node()->FindChild("numbg");
    numText = nullptr;
    if (numbg) {
        if (engine::Node* t = numbg->Find("betNum")) numText = t->GetComponent<engine::Text>();
    }
}

// Restarts the one-second countdown even when the label is already showing.
void BetInfo::ShowNumInfo() {
    if (numText) numText->text = ExtensionHelper::ToBetString(userAction.Bet);
    startshowText = 1;
    if (numbg) numbg->SetActive(true);
    hide = false;
}

// Leaves the countdown alone, so Update may hide the label a second time, which changes nothing.
void BetInfo::HideNumInfo() {
    if (numbg) numbg->SetActive(false);
}

bool BetInfo::CheckBetWin(const std::string& num) const {
    return std::find(BetNum.begin(), BetNum.end(), num) != BetNum.end();
}

void BetInfo::Update() {
    // Counts down on game time and stops once below zero; hide then makes sure the label is
    // switched off once per showing.
    if (startshowText >= 0) startshowText -= engine::Time::deltaTime;
    if (startshowText < 0 && !hide) {
        hide = true;
        HideNumInfo();
    }
}

void BetInfo::Win(engine::Node* parent, engine::Vector3 FromlocalPos, engine::Vector3 ToworldPos,
                  float delay) {
    engine::Node* stack = node();
    // Without a button the whole stack is copied as the payout.
    engine::Node* chip = chipBg ? chipBg->node() : stack;
    engine::Node* root = parent && parent->parent() ? parent->parent() : stack->parent();
    engine::Node* payout = engine::Instantiate(*chip, root);
    payout->SetName("payout_" + userAction.Action);
    payout->rect().anchorMin = {0, 0};
    payout->rect().anchorMax = {0, 0};
    payout->rect().anchoredPosition = FromlocalPos.xy();
    payout->rect().localScale = {1, 1, 1};
    payout->SetActive(true);
    if (AudioManager::Init) AudioManager::Init->PlayOneShot_Delay("win", 1);

    engine::Vector3 aim = stack->rect().position();
    // The table's marker node serves only to turn a shift of 20 local units into a world position,
    // so the payout lands beside the stack and not on it.
    if (auto* table = BasePlayerScene::Instance; table && table->MoveLayer_PlaceHolder) {
        engine::Node* marker = table->MoveLayer_PlaceHolder;
        marker->rect().SetPosition(stack->rect().position());
        engine::Vector3 p = marker->rect().localPosition();
        p.x += 20;
        marker->rect().SetLocalPosition(p);
        aim = marker->rect().position();
    }
    // With a delay of 0 the payout sets off at 1 s and arrives at 1.8 s; then both fly for a
    // second and are gone at 2.8 s. The second move's delay must stay equal to the end of the
    // first.
    engine::Move(payout, aim, 0.8f).SetDelay(delay + 1).SetRealTime().OnComplete([chip] {
        chip->SetActive(true);
        if (AudioManager::Init) AudioManager::Init->PlayOneShot("win");
    });
    engine::Move(stack, ToworldPos, 1).SetDelay(delay + 1.8f).SetRealTime();
    engine::Move(payout, ToworldPos, 1)
        .SetDelay(delay + 1.8f)
        .SetRealTime()
        .OnComplete([payout, stack] {
            // The callback holds the nodes and not this component, which goes away with the stack.
            payout->SetActive(false);
            stack->SetActive(false);
            engine::Destroy(payout);
            engine::Destroy(stack);
        });
}

// The slide takes one second after the wait, so the stack is gone 2 s after the call.
void BetInfo::Lose(engine::Vector3 TolocalPos) {
    if (AudioManager::Init) AudioManager::Init->PlayOneShot_Delay("lose", 1);
    engine::Node* stack = node();
    engine::LocalMove(stack, TolocalPos, 1).SetDelay(1).SetRealTime().OnComplete([stack] {
        stack->SetActive(false);
        engine::Destroy(stack);
    });
}

}  // namespace game
