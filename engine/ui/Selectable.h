#pragma once
// The base of buttons and toggles: interactable or not, pressed or not, and how that shows on
// its target graphic (by default the Image on the same node): a colour tint (normalColor,
// pressedColor, disabledColor multiply the graphic's colour) or a sprite swap (pressedSprite,
// disabledSprite replace the picture; empty keeps it). Inside a CanvasGroup with interactable
// false it does not react either.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class Graphic;

enum class Transition { None, ColorTint, SpriteSwap };

template <>
struct EnumNames<Transition> {
    static constexpr std::string_view names[] = {"None", "ColorTint", "SpriteSwap"};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Graphic* targetGraphic = nullptr;  // default: the Graphic on this node
    Color normalColor{255, 255, 255, 255};
    Color pressedColor{200, 200, 200, 255};
    Color disabledColor{200, 200, 200, 128};
    std::string pressedSprite;
    std::string disabledSprite;
    // A tap on it gives a text field the focus (a text field, a rename button): while it can
    // be pressed it is one of the frame's typing targets (Input::AddTypingTarget).
    bool startsTyping = false;

    void SetInteractable(bool on);
    // interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    static void Fields(FieldTable& f);

  protected:
    void ApplyLook();

  private:
    bool pressed_ = false;
    std::string normalSprite_;
    bool haveNormalSprite_ = false;
};

}  // namespace engine
