#pragma once
// A control whose taps a screen switches off while something else runs (the table during a
// spin, the menu during the tutorial's hand-over): the balance display, the level badge, and
// the reward and video buttons of other features beside them. Found with FindNeighbour.
namespace game {

class IButtonLock {
  public:
    virtual ~IButtonLock() = default;
    virtual void SetButtonEnable(bool enable) = 0;
};

}  // namespace game
