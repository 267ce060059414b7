/*
 * Runs one stack of chips on the table: its click handler, an amount label that goes away after a
 * countdown, and the tweens that pay the stack out or take it away. Init fills the fields and
 * shows the amount, and a later change is shown through ShowNumInfo, which restarts the countdown
 * that Update runs down. Showing one label arranges the labels of the stacks under the same parent
 * again, so a call on one stack can move or hide another's label. Win and Lose end by destroying
 * the stack's node, and this component with it.
 */
#include "game/table/BetInfo.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Rect.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/StakeLabelPlacement.h"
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
    // Must come before ShowNumInfo, which writes through the numText and numbg pointers found
    // here.
    InitNumInfo();
    ShowNumInfo();
    InitChipBtn();
}

void BetInfo::InitChipBtn() {
    // ChangeInfo calls this again on each new picture; once the button is known there is nothing
    // left to do.
    if (chipBg != nullptr) return;
    engine::Node* chip = node()->FindChild("chip");
    if (chip == nullptr) return;
    chipBg = chip->GetComponent<engine::Button>();
    if (chipBg == nullptr) chipBg = chip->AddComponent<engine::Button>();
    // A button that was already on the chip may carry listeners of its own; they are dropped so
    // that a click runs OnClick alone.
    chipBg->onClick.RemoveAllListeners();
    chipBg->onClick.AddListener([this] { OnClick(); });
}

void BetInfo::ChangeInfo(const std::string& moveName, const std::string& _image) {
    // The name changes even when the picture does not: UndoLastChip passes an empty image when it
    // finds no sprite for the chip.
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
    // The stack covers its spot: a tap on it is a tap on the spot, one chip more (and its new
    // amount shown). Where nothing can be added (the wheel turning, a refusal's notice) the tap
    // still shows the amount.
    if (BasePlayerScene::Instance && BasePlayerScene::Instance->TapBet(userAction.Action)) return;
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    ShowNumInfo();
}

void BetInfo::InitNumInfo() {
    numbg = node()->FindChild("numbg");
    // Cleared first, so that a second call that finds no label leaves no old pointer behind.
    numText = nullptr;
    if (numbg) {
        if (engine::Node* t = numbg->Find("betNum")) numText = t->GetComponent<engine::Text>();
    }
}

void BetInfo::ShowNumInfo() {
    if (numText) numText->text = ExtensionHelper::ToBetString(userAction.Bet);
    startshowText = 1;
    // The plate has to be active before PlaceNumInfo runs, because ArrangeLabels takes up only
    // labels whose plate is active.
    if (numbg) numbg->SetActive(true);
    hide = false;
    PlaceNumInfo();
}

namespace {

// The label's plate: as high as the text needs, as wide as its amount plus a margin.
constexpr float kLabelHeight = 24;
constexpr float kLabelMinWidth = 36;
constexpr float kLabelMargin = 12;

// From a corner to a centre: a rect with x 100 and width 40 becomes a box with x 120.
LabelBox Box(const engine::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2, r.width, r.height};
}

}  // namespace

void BetInfo::PlaceNumInfo() {
    engine::Node* layer = node()->parent();
    if (!numbg || !layer) return;
    // One counter for all stacks, not a clock, so two labels shown in the same frame still have a
    // definite order.
    static int64_t shows = 0;
    shownAt_ = ++shows;
    // A text 40 wide gives a plate of 52 and a text area of 48 by 22; a text 20 wide gives 32,
    // raised to the minimum of 36. The text must already hold the new amount.
    const float width =
        std::max(kLabelMinWidth, (numText ? numText->PreferredSize().x : 0) + kLabelMargin);
    numbg->rect().SetSize({width, kLabelHeight});
    if (numText) numText->node()->rect().SetSize({width - 4, kLabelHeight - 2});
    // Over the stacks placed before it.
    node()->SetAsLastSibling();
    ArrangeLabels(*layer, this);
}

void BetInfo::ArrangeLabels(engine::Node& layer, BetInfo* newest) {
    // In screen pixels: every stack's chip, and the labels shown, the longest shown first.
    std::vector<BetInfo*> shown;
    std::vector<LabelBox> chips;
    for (const auto& child : layer.children()) {
        auto* stack = child->GetComponent<BetInfo>();
        // Inactive and settled stacks neither get a label placed nor stand in the way of one. A
        // stack whose label is hidden still counts with its chip.
        if (!stack || !child->activeInHierarchy() || stack->settled) continue;
        chips.push_back(Box(stack->ChipNode()->rect().ScreenRect()));
        if (stack->numbg && stack->numbg->activeSelf()) shown.push_back(stack);
    }
    // Earlier entries choose their place first. With shownAt_ 3, 7 and 5, and 7 the newest, the
    // order is 3, 5, 7.
    std::stable_sort(shown.begin(), shown.end(), [newest](const BetInfo* a, const BetInfo* b) {
        if ((a == newest) != (b == newest)) return b == newest;
        return a->shownAt_ < b->shownAt_;
    });
    const LabelBox screen{static_cast<float>(engine::Screen::width) / 2,
                          static_cast<float>(engine::Screen::height) / 2,
                          static_cast<float>(engine::Screen::width),
                          static_cast<float>(engine::Screen::height)};
    std::vector<LabelBox> labels;  // placed so far
    std::vector<BetInfo*> placed;
    for (BetInfo* stack : shown) {
        const LabelBox own = Box(stack->ChipNode()->rect().ScreenRect());
        std::vector<LabelBox> obstacles;
        // The stack's own chip is told apart by its centre. The exact comparison holds because
        // both boxes come from the same rect by the same sum; another chip on the very same centre
        // is left out too.
        for (const LabelBox& c : chips)
            if (!(c.x == own.x && c.y == own.y)) obstacles.push_back(c);
        obstacles.insert(obstacles.end(), labels.begin(), labels.end());
        const auto free = [&](const LabelBox& b, const std::vector<LabelBox>& avoid) {
            return b.Inside(screen) &&
                   std::none_of(avoid.begin(), avoid.end(),
                                [&](const LabelBox& o) { return b.Overlaps(o); });
        };
        const LabelBox now = Box(stack->numbg->rect().ScreenRect());
        const float w = now.w, h = now.h;
        std::optional<LabelBox> place;
        // An amount already up stays where it is while nothing has come over it.
        if (stack != newest && free(now, obstacles)) place = now;
        if (!place) place = PlaceStakeLabel(own, w, h, obstacles, screen);
        // Second try with the chips left out of the obstacles: the label may now cover a
        // neighbour's chip, but still no amount placed before it.
        if (!place) place = PlaceStakeLabel(own, w, h, labels, screen);
        if (!place && stack == newest) {
            // No room near the stack: its own place above it, and the amounts that have been
            // up longer there step aside, so that the newest is read whole.
            place = LabelBox{own.x, own.y + own.h / 2 + h / 2, w, h};
            // labels and placed grow together, so index i means the same stack in both. The newest
            // is sorted last, so no later label is measured against the ones hidden here.
            for (size_t i = 0; i < labels.size(); ++i)
                if (labels[i].Overlaps(*place)) placed[i]->HideNumInfo();
        }
        if (!place) {
            stack->HideNumInfo();
            continue;
        }
        // Screen pixels back to the stack's own units, measured from its centre: at scale 2, a
        // place 40 pixels to the right becomes 20. The x scale serves both axes, so the stack must
        // be scaled evenly.
        const float scale = stack->node()->rect().lossyScale().x;
        const engine::Vector2 centre = stack->node()->rect().ScreenCenter();
        stack->numbg->rect().anchoredPosition = {(place->x - centre.x) / scale,
                                                 (place->y - centre.y) / scale};
        labels.push_back(*place);
        placed.push_back(stack);
    }
}

// Turns off the plate only. The countdown and the hide flag stay as they are, and the next
// ShowNumInfo brings the label back.
void BetInfo::HideNumInfo() {
    if (numbg) numbg->SetActive(false);
}

engine::Node* BetInfo::ChipNode() const {
    return chipBg ? chipBg->node() : node();
}

bool BetInfo::CheckBetWin(const std::string& num) const {
    return std::find(BetNum.begin(), BetNum.end(), num) != BetNum.end();
}

void BetInfo::Update() {
    if (startshowText >= 0) startshowText -= engine::Time::deltaTime;
    // The hide flag makes this happen once for each show; a stack that has never shown its amount
    // starts with it set.
    if (startshowText < 0 && !hide) {
        hide = true;
        HideNumInfo();
    }
}

void BetInfo::Win(engine::Node* parent, engine::Vector3 FromlocalPos, engine::Vector3 ToworldPos,
                  float delay) {
    engine::Node* stack = node();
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
    if (auto* table = BasePlayerScene::Instance; table && table->MoveLayer_PlaceHolder) {
        engine::Node* marker = table->MoveLayer_PlaceHolder;
        // The shared marker is put on the stack and then shifted by 20 in its parent's units,
        // which gives the world position beside the stack where the payout lands. Without a marker
        // the payout lands on the stack itself.
        marker->rect().SetPosition(stack->rect().position());
        engine::Vector3 p = marker->rect().localPosition();
        p.x += 20;
        marker->rect().SetLocalPosition(p);
        aim = marker->rect().position();
    }
    // With delay 0 the payout leaves at 1 s and arrives at 1.8 s, just when the two moves below
    // start; both end at 2.8 s. Changing one of these times means changing the others.
    engine::Move(payout, aim, 0.8f).SetDelay(delay + 1).SetRealTime().OnComplete([chip] {
        chip->SetActive(true);
        if (AudioManager::Init) AudioManager::Init->PlayOneShot("win");
    });
    engine::Move(stack, ToworldPos, 1).SetDelay(delay + 1.8f).SetRealTime();
    engine::Move(payout, ToworldPos, 1)
        .SetDelay(delay + 1.8f)
        .SetRealTime()
        .OnComplete([payout, stack] {
            // The nodes are captured rather than this, since the component goes away with the
            // stack.
            payout->SetActive(false);
            stack->SetActive(false);
            engine::Destroy(payout);
            engine::Destroy(stack);
        });
}

void BetInfo::Lose(engine::Vector3 TolocalPos) {
    if (AudioManager::Init) AudioManager::Init->PlayOneShot_Delay("lose", 1);
    engine::Node* stack = node();
    // A local move: the target is in the space of the stack's parent, unlike the world position
    // Win takes.
    engine::LocalMove(stack, TolocalPos, 1).SetDelay(1).SetRealTime().OnComplete([stack] {
        stack->SetActive(false);
        engine::Destroy(stack);
    });
}

}  // namespace game
