#pragma once
// The arrows at the edges of a horizontal list that say there is more that way: each shows
// while entries lie beyond the view on its side (the favo album right of the four rooms on a
// wide screen, where the rooms fill the width exactly), nudges outward now and then (still
// under reduced motion), and a tap glides the list a view's width that way.
#include "engine/core/Component.h"

namespace engine {
class ScrollRect;
}

namespace game {

class ScrollHint : public engine::Component {
  public:
    engine::ScrollRect* scroll = nullptr;
    engine::Node* left = nullptr;
    engine::Node* right = nullptr;

    void Update() override;
    // Bound to the arrows: -1 a view to the left, +1 to the right.
    void Page(int direction);

    // How far beyond the view the list reaches on each side, in view widths (0: nothing).
    float MoreLeft() const;
    float MoreRight() const;

    static void Fields(engine::FieldTable& f);

  private:
    // The part of the scroll range one view's width is, 0 when nothing scrolls.
    float PageFraction() const;
    void Place(engine::Node* arrow, bool shown, float sign);
    float glideTo_ = -1;  // the normalised position a tap glides to; -1 none
    float homeX_[2] = {0, 0};
    bool homesNoted_ = false;
};

}  // namespace game
