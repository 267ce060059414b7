#pragma once
// The table's tools row: undo the last chip, double every stack, and the racetrack, a ring of
// the 38 pockets in wheel order over the wheel, where a tap places the pocket and its chosen
// number of neighbours on each side (1 to 4) as straight-up bets of the tray's chip. Every
// placement goes through the controller's own checks (BasePlayerScene::CheckPlacement), so
// the same notices refuse it. The track closes when the wheel turns; while it is open the
// back key closes it rather than leaving the table.
//
// The scene holds, under this component's node:
//   track                  the racetrack panel (hidden at first)
//     cells/num<N>         one button per pocket ("num00" for 00), calling OnTrackNumber(N)
//     n1..n4               the neighbour count buttons, calling OnNeighbours(k); the chosen
//                          one shows SelectedSprite, the others IdleSprite
// Buttons elsewhere call OnUndo, OnDouble and OnTrack (open / close the track); the scene's
// "undoBtn" and "doubleBtn" under this node grey out while there is nothing to undo or the
// placement rule refuses a double.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class TableTools : public engine::Component {
  public:
    std::string SelectedSprite = "Textures/UI/btn_square_gold";
    std::string IdleSprite = "Textures/UI/btn_square_grey";
    int32_t neighbours = 2;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnUndo();
    void OnDouble();
    void OnTrack();
    void OnTrackNumber(int num);
    void OnNeighbours(int n);
    bool trackOpen() const;

    static void Fields(engine::FieldTable& f);

  private:
    void ListenToBackKey(bool on);
    void ShowNeighbourChoice();
    engine::Routine ClearHighlightLater();
    engine::Node* track_ = nullptr;
    engine::Button* undo_ = nullptr;
    engine::Button* double_ = nullptr;
    bool backKey_ = false;
};

}  // namespace game
