#pragma once
// The engine's demo scene ("Scenes/Demo"): a button that spins a picture with a tween and
// plays a sound, and a chip that can be dragged onto a target box. It shows that layouts,
// fonts, SVG pictures, tweens, input, ray casts and audio work together.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

#include <string>

namespace engine {

class Text;

class DemoController : public Component {
  public:
    Node* spinTarget = nullptr;
    Text* statusText = nullptr;
    std::string clip = "Audios/demo/click";
    int spins = 0;

    void OnSpinClick();
    void Start() override;

    static void Fields(FieldTable& f);
};

// Drags its node with the pointer; on release over a BoxCollider named `targetName` it
// reports the drop on `statusText`, else it slides home.
class DemoDrag : public Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    Text* statusText = nullptr;
    std::string targetName = "dropZone";

    void Awake() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    static void Fields(FieldTable& f);

  private:
    Vector2 home_;
};

}  // namespace engine
