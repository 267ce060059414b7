#pragma once
// The dialog that announces a completed favo group: the table opens its layout at the end of
// the round that completed the group and hands it the group's index.
namespace game {

class IGroupFinishPanel {
  public:
    virtual ~IGroupFinishPanel() = default;
    virtual void Init(int groupIndex) = 0;
};

}  // namespace game
