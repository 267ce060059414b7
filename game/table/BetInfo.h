#pragma once
// One stack of chips on a spot: a copy of a drag chip with this component. It keeps its own
// UserAction (bet key and stake total), the spot's mask list (the numbers it covers) and the
// name of the drag chip whose picture it shows. A tap on it bets the picked chip on its spot
// (dragging it moves it). Its amount label ("numbg/betNum") shows for
// about a second after each change or tap, placed so that no two shown amounts overlap. Win and
// Lose run its payout and loss animations.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/rules/UserAction.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class BetInfo : public engine::Component {
  public:
    UserAction userAction;
    std::vector<std::string> BetNum;
    std::string lastMoveName;
    engine::Button* chipBg = nullptr;
    engine::Node* numbg = nullptr;
    engine::Text* numText = nullptr;
    float startshowText = -1;
    bool hide = true;
    // Settled: it is paid or lost, and only its animation is left (the table counts such
    // stacks as part of the round until they are gone).
    bool settled = false;

    void Init(const std::string& _userAction, int32_t _bet, const std::string& moveName,
              const std::vector<std::string>& _betNum);
    void InitChipBtn();
    // A new picture name; `_image` empty keeps the picture.
    void ChangeInfo(const std::string& moveName, const std::string& _image);
    void OnMoveBegin();
    void OnClick();
    void InitNumInfo();
    void ShowNumInfo();
    void HideNumInfo();
    // `num`: the winning number's mask name ("mask_7").
    bool CheckBetWin(const std::string& num) const;

    // The payout: a copy of the stack's chip flies from `FromlocalPos` (anchored at the lower
    // left of `parent`'s parent) to the stack, then both fly to `ToworldPos` and go away.
    void Win(engine::Node* parent, engine::Vector3 FromlocalPos, engine::Vector3 ToworldPos,
             float delay);
    // The loss: after 1 s the stack slides to `TolocalPos` and goes away.
    void Lose(engine::Vector3 TolocalPos);

    void Update() override;

  private:
    // Sizes the label to its amount and puts it where it overlaps no other shown amount
    // (StakeLabelPlacement): near the stack, off the other stacks' chips where it can be.
    // Where there is no such place, it takes its own place above the stack and the amounts
    // that have been up longer there are hidden.
    void PlaceNumInfo();
    // Every shown label of the stacks under `layer`, `newest` last: one already up keeps its
    // place while no chip or label has come over it, the others take the nearest free place.
    static void ArrangeLabels(engine::Node& layer, BetInfo* newest);
    engine::Node* ChipNode() const;
    int64_t shownAt_ = 0;  // when the label was last shown, in shows counted
};

}  // namespace game
