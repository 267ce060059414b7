#include "engine/ui/InputField.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The code point of the UTF-8 sequence at s[i] and its length (1 for a byte that starts none).
char32_t Decode(const std::string& s, size_t i, size_t& n) {
    const auto b = static_cast<unsigned char>(s[i]);
    n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (n == 1 || i + n > s.size()) {
        n = 1;
        return b;
    }
    char32_t c = b & (0x3F >> (n - 1));
    for (size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Code points drawn with the one before them: combining marks, variation selectors, emoji
// modifiers and tags, the zero-width joiner (and what it joins).
bool Joins(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) ||
           (c >= 0x0591 && c <= 0x05C7) || (c >= 0x0610 && c <= 0x061A) ||
           (c >= 0x064B && c <= 0x065F) || (c >= 0x0900 && c <= 0x0903) ||
           (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0x3099 && c <= 0x309A) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

// Typed text as a field keeps it: control characters dropped (what follows them stays; a tab
// or line break becomes a space), cut
// to `limit` characters (0: whole) at a character's end, so a mark stays with its letter and
// the text kept is always a prefix of what was typed.
std::string Kept(const std::string& s, int limit) {
    std::string out;
    size_t count = 0;
    bool joined = false;  // the last code point was a zero-width joiner
    for (size_t i = 0, n = 0; i < s.size(); i += n) {
        const char32_t c = Decode(s, i, n);
        // A tab or a line break between two words (a pasted table, two lines) keeps them apart.
        const bool space = c == '\t' || c == '\n' || c == '\r';
        if (IsControl(c) && !space) continue;
        const bool starts = !Joins(c) && !joined;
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
        const char32_t c = Decode(s, i, n);
        if (!Joins(c) && !joined) start = i;
        joined = c == 0x200D;
    }
    return start;
}

}  // namespace

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = Kept(value, characterLimit);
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
    if (const std::string* edited = Input::editedText()) text = Kept(*edited, characterLimit);
    const std::string& typed = Input::inputString();
    if (!typed.empty()) text = Kept(text + typed, characterLimit);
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
}

P38_REGISTER_COMPONENT(InputField);

}  // namespace engine
