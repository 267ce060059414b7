#pragma once
// The more-games list: the configured games of this build's store side by side in a
// horizontal scroll view, page dots for longer lists. Game time stands still.
#include <string>
#include <vector>

#include "game/shell/MoreGameInfo.h"
#include "game/ui/DialogPanel.h"

namespace engine {
class ScrollRect;
}

namespace game {

class MoreGameItem;

class MoreGamePanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/MoreGamePanel";

    float ItemX = 280;
    engine::Node* Contect = nullptr;               // the scrolling content
    ::game::MoreGameItem* MoreGameItem = nullptr;  // the entry template (hidden)
    std::vector<std::string> IconList;             // entry pictures by display position
    engine::Node* DotParent = nullptr;
    std::vector<engine::Node*> DotBgList;
    engine::Node* DotFront = nullptr;
    int ItemCount = 0;

    // The page a content offset shows: round-half-to-even of (whole part of x / -230) / 3.
    static int PageOf(float contentX);

    // 0 (and the back key) closes.
    void OnBtnClick(int index);

    void Awake() override;
    void Update() override;
    std::string_view BackKey() const override { return "MoreGamePanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);

  private:
    std::string PictureFor(size_t position, const MoreGameInfo& info) const;
};

}  // namespace game
