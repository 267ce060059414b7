#pragma once
// The table's buttons by number (the scene controller on "Canvas"): a dialog of another
// feature presses one, as the gift box's collect presses 5 (the gift-box payout).
namespace game {

class IBaseClick {
  public:
    virtual ~IBaseClick() = default;
    virtual void OnBaseClick(int index) = 0;
};

}  // namespace game
