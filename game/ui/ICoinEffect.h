#pragma once
// A control that chips fly out of when the table pays them (the gift box): the table calls it
// as it credits them.
namespace game {

class ICoinEffect {
  public:
    virtual ~ICoinEffect() = default;
    virtual void AddCoinEffect() = 0;
};

}  // namespace game
