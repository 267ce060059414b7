#pragma once
// A scene whose own controls make way for a full-screen dialog of another feature (the menu
// while the favo album is open).
namespace game {

class IHideUi {
  public:
    virtual ~IHideUi() = default;
    virtual void HideUI(bool hide) = 0;
};

}  // namespace game
