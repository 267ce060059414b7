#pragma once
// One entry of the more-games list: the game's picture as a button and its name; a tap opens
// its store link for this build's store.
#include "engine/core/Component.h"
#include "game/shell/MoreGameInfo.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class MoreGameItem : public engine::Component {
  public:
    engine::Button* GameBtn = nullptr;
    engine::Text* GameNameText = nullptr;
    int Index = 0;
    MoreGameInfo xmlData;

    // The entry at display position `index`; `picture` is shown at its native size (empty:
    // none).
    void Init(int index, const MoreGameInfo& info, const std::string& picture);
    // The Amazon link in the Amazon flavour, else the Google Play one.
    void OnClick();

    static void Fields(engine::FieldTable& f);
};

}  // namespace game
