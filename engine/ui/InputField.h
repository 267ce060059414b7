#pragma once
// A one-line text field: a tap gives it the focus (the window then sends typed text and shows
// the on-screen keyboard), typing appends (control characters dropped, a tab or line break made a
// space; cut to the limit at a character's end, a combining mark with its letter), Backspace takes
// the last character off whole; a character no font of the game draws (emoji, scripts the fonts
// lack; FontCoverage) is left out and onRefused runs, for the game to say so. Return or a press
// anywhere outside the field ends the edit and runs onEndEdit with the text. While it has the focus
// a caret blinks after the text. Shows its text in `textComponent` and, while the text is empty and
// the field has no focus, the `placeholder` node instead.
//
//   {"type": "InputField", "textComponent": "field/Text", "placeholder": "field/hint",
//    "characterLimit": 24, "onEndEdit": [{"target": "", "method": "OnRenamed"}]}
//
// The script driver types with `type "text"` and `key return|backspace`.
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
  public:
    InputField() {
        onEndEdit.owner = this;
        startsTyping = true;
        onRefused.owner = this;
    }

    Text* textComponent = nullptr;
    Node* placeholder = nullptr;
    int characterLimit = 0;  // characters (a letter with its marks is one); 0: no limit
    std::string text;
    Event<std::string> onEndEdit;
    Event<> onRefused;  // typed or pasted text held what no font draws, which was left out

    // Sets the text (cut to the limit) without running onEndEdit.
    void SetTextWithoutNotify(const std::string& value);
    // Gives the field the focus / ends the edit (onEndEdit runs when it had the focus).
    void ActivateInputField();
    void DeactivateInputField();
    bool isFocused() const { return focused_; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;

    static void Fields(FieldTable& f);

  private:
    // Keeps `typed` as the text (as the class comment says); true when something was refused.
    bool Take(const std::string& typed);
    void Show();
    bool focused_ = false;
    bool pressedOutside_ = false;
    float blink_ = 0;
};

}  // namespace engine
