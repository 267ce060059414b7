#pragma once
// One entry of the menu's list, by SceneIndex: 0-3 the rooms (positions of the
// configuration's PlayModeList), 4 the favo collection, 5 more games, 6-8 the cross-promotion
// links. A room entry with no configured room is hidden. Entering a room sets the ledger's
// PlayModeId and TableWheel (the room's own wheel, else the player's choice) and loads that
// wheel's table scene ("PlayScene" or "PlaySceneEuropean").
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class RoomItem : public engine::Component {
  public:
    static constexpr const char* FavoPath = "Prefabs/UI/FavoPanel";
    static constexpr const char* MoreGamePath = "Prefabs/UI/MoreGamePanel";

    engine::Text* BetValueText = nullptr;  // optional: the room's bet range
    engine::Text* WheelText = nullptr;     // optional: the wheel the room is played on
    engine::Button* Btn = nullptr;
    int32_t SceneIndex = 0;
    float startTime = 0;
    engine::Node* UIParent = nullptr;

    // Called by the menu: locks the entry in the hand-over (all but 0), hides a room entry
    // without a room, shows the bet range and the wheel.
    void Init();
    // The wheel label: "Double zero" or "Single zero" (the room's own wheel, else the one
    // chosen in the menu). Nothing for an entry that is no room.
    void ShowWheel();
    // Bound to Btn.
    void OnClick();

    // The build setting of cross-promotion link `index` 6, 7 or 8 ("" for others).
    static const char* PromoLinkSetting(int32_t index);

    static void Fields(engine::FieldTable& f);
};

}  // namespace game
