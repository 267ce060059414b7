#include "engine/ui/InputField.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Start of the last UTF-8 character of `s` (s not empty).
size_t LastCharStart(const std::string& s) {
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

// `s` cut to `limit` characters (0: whole).
std::string Limited(const std::string& s, int limit) {
    if (limit <= 0) return s;
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 &&
            ++count > static_cast<size_t>(limit))
            return s.substr(0, i);
    }
    return s;
}

}  // namespace

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = Limited(value, characterLimit);
    Show();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    pressedOutside_ = false;
    blink_ = 0;
    Input::SetTextInput(true);
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Input::SetTextInput(false);
    Show();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::Update() {
    if (!focused_) {
        Show();
        return;
    }
    // A press outside the field ends the edit when it is released (a tap on a button beside
    // it still reaches that button, with the edit already ended).
    if (Input::GetMouseButtonDown(0) &&
        !node()->rect().ContainsScreenPoint(Input::mousePosition().xy()))
        pressedOutside_ = true;
    std::string typed = Input::inputString();
    for (char& c : typed)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    if (!typed.empty()) text = Limited(text + typed, characterLimit);
    if (Input::GetKeyDown(KeyCode::Backspace) && !text.empty()) text.erase(LastCharStart(text));
    blink_ += Time::unscaledDeltaTime;
    Show();
    if (Input::GetKeyDown(KeyCode::Return) || (pressedOutside_ && !Input::GetMouseButton(0)))
        DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnDestroy() {
    if (focused_) Input::SetTextInput(false);
    focused_ = false;
}

void InputField::Show() {
    const bool empty = text.empty() && !focused_;
    if (placeholder) placeholder->SetActive(empty);
    if (textComponent == nullptr) return;
    // The caret: on for half a second, off for half a second.
    const bool caret = focused_ && static_cast<int>(blink_ * 2) % 2 == 0;
    textComponent->text = text + (caret ? "|" : "");
}

void InputField::Fields(FieldTable& f) {
    Selectable::Fields(f);
    f.Add("textComponent", &InputField::textComponent);
    f.Add("placeholder", &InputField::placeholder);
    f.Add("characterLimit", &InputField::characterLimit);
    f.Add("text", &InputField::text);
    f.Add("onEndEdit", &InputField::onEndEdit);
}

P38_REGISTER_COMPONENT(InputField);

}  // namespace engine
