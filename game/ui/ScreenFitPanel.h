#pragma once
// The game's own answer to a screen that cannot show the table (ScreenFitOf): over every
// scene, a felt cover that takes every touch with a "turn your device" picture on an upright
// screen, or a "make the window larger" one in a window too small to read. It follows the
// screen every frame (a window resized, a device turned) and is gone while the screen fits.
// A long-lived service of the first scene ("Prefabs/UI/ScreenFitPanel"), drawn over
// everything, top-level dialogs included.
#include "engine/core/Component.h"
#include "game/shell/ScreenFit.h"

namespace engine {
class Node;
}

namespace game {

class ScreenFitPanel : public engine::Component {
  public:
    static inline ScreenFitPanel* Instance = nullptr;

    engine::Node* TurnGo = nullptr;   // the "turn your device" notice
    engine::Node* SmallGo = nullptr;  // the "make the window larger" notice

    // What it shows now (Fits: nothing).
    ScreenFit Shown() const { return shown_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    void Show(ScreenFit fit);

    ScreenFit shown_ = ScreenFit::Fits;
};

}  // namespace game
