#include "engine/ui/InputField.h"

#include "engine/codec/Utf8.h"
#include "engine/core/DrawableText.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Typed text as a field keeps it: control characters and malformed bytes dropped (what follows
// them stays; a tab or line break becomes a space), cut
// to `limit` characters (0: whole) at a character's end, so a mark stays with its letter and
// the text kept is always a prefix of what was typed.
std::string Kept(const std::string& s, int limit) {
    std::string out;
    size_t count = 0;
    bool joined = false;  // the last code point was a zero-width joiner
    for (size_t i = 0, n = 0; i < s.size(); i += n) {
        const char32_t c = DecodeUtf8At(s, i, n);
        // A tab or a line break between two words (a pasted table, two lines) keeps them apart.
        const bool space = c == '\t' || c == '\n' || c == '\r';
        const bool malformed = c == 0xFFFD && n == 1;
        if ((IsControl(c) && !space) || malformed) continue;
        const bool starts = !JoinsPrevious(c) && !joined;
        joined = c == 0x200D;
        if (starts && limit > 0 && ++count > static_cast<size_t>(limit)) break;
        if (space)
            out += ' ';
        else
            out.append(s, i, n);
    }
    return out;
}

// Start of the last character of `s` (s not empty): Backspace takes it off whole.
size_t LastCharStart(const std::string& s) {
    size_t start = 0;
    bool joined = false;
    for (size_t i = 0, n = 0; i < s.size(); i += n) {
        const char32_t c = DecodeUtf8At(s, i, n);
        if (!JoinsPrevious(c) && !joined) start = i;
        joined = c == 0x200D;
    }
    return start;
}

}  // namespace

bool InputField::Take(const std::string& typed) {
    // What no font draws is left out before the limit counts characters.
    const DrawableText drawable = KeepDrawable(Kept(typed, 0), FontCoverage::Shipped());
    text = Kept(drawable.text, characterLimit);
    return drawable.refused;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    Take(value);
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
    bool refused = false;
    if (const std::string* edited = Input::editedText()) refused |= Take(*edited);
    const std::string& typed = Input::inputString();
    if (!typed.empty()) refused |= Take(text + typed);
    if (refused) onRefused.Invoke();
    if (Input::GetKeyDown(KeyCode::Backspace) && !text.empty()) text.erase(LastCharStart(text));
    blink_ += Time::unscaledDeltaTime;
    Show();
    const RectTransform& rt = node()->rect();
    Input::SetTextBox({text, rt.ScreenRect().min(), rt.ScreenRect().max()});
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
    f.Add("onRefused", &InputField::onRefused);
}

P38_REGISTER_COMPONENT(InputField);

}  // namespace engine
