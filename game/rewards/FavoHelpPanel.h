#pragma once
// The album's three-page help with example pictures from the configuration's first items.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class FavoHelpPanel : public engine::Component {
  public:
    engine::Image* Step1_Icon1 = nullptr;
    engine::Image* Step1_Icon2 = nullptr;
    engine::Image* Step1_GroupIcon = nullptr;
    engine::Image* Step3_Icon1 = nullptr;
    engine::Image* Step3_Icon2 = nullptr;
    engine::Node* Step1Go = nullptr;
    engine::Node* Step2Go = nullptr;
    engine::Node* Step3Go = nullptr;
    engine::Button* LeftBtn = nullptr;
    engine::Button* RightBtn = nullptr;
    bool init = false;
    int32_t currentIndex = 1;

    void Init();
    // 0 close, 1 previous page, 2 next page.
    void OnClick(int index);
    static void Fields(engine::FieldTable& f);

  private:
    void ShowPage();
};

}  // namespace game
