// The one-line text field: focus by a tap, typing (UTF-8 and the character limit), Backspace
// by character, Return or a press outside ending the edit with onEndEdit, the placeholder.
#include "EngineFixture.h"

#include "engine/app/App.h"
#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Node;
using engine::Vector2;

class InputFieldTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        engine::EventSystem::Reset();
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        Node* n = Node::Create("field", canvas);
        n->rect().sizeDelta = {300, 50};
        n->AddComponent<engine::Image>();
        Node* label = Node::Create("Text", n);
        text_ = label->AddComponent<engine::Text>();
        hint_ = Node::Create("hint", n);
        field_ = n->AddComponent<engine::InputField>();
        field_->textComponent = text_;
        field_->placeholder = hint_;
        field_->characterLimit = 5;
        field_->onEndEdit.AddListener([this](std::string t) { ended_.push_back(t); });
        outside_ = {640, 100};
        Step();
    }
    void TearDown() override {
        Input::Reset();
        engine::EventSystem::Reset();
        EngineTest::TearDown();
    }
    void Step() {
        clock_->Advance(1.0 / 30);
        engine::App::RunFrame(false);
    }
    void Tap(Vector2 p) {
        Input::QueuePointerDown(p);
        Step();
        Input::QueuePointerUp(p);
        Step();
    }
    void Key(KeyCode k) {
        Input::QueueKeyDown(k);
        Step();
    }
    void Type(const std::string& s) {
        Input::QueueText(s);
        Step();
    }
    Vector2 Centre() const { return field_->node()->rect().ScreenCenter(); }

    engine::InputField* field_ = nullptr;
    engine::Text* text_ = nullptr;
    Node* hint_ = nullptr;
    Vector2 outside_;
    std::vector<std::string> ended_;
};

TEST_F(InputFieldTest, ATapFocusesTypingEditsAndReturnEndsTheEdit) {
    EXPECT_TRUE(hint_->activeSelf());
    EXPECT_FALSE(Input::textInput());
    Type("ignored");  // no focus: typing goes nowhere
    EXPECT_EQ(field_->text, "");

    Tap(Centre());
    ASSERT_TRUE(field_->isFocused());
    EXPECT_TRUE(Input::textInput());
    EXPECT_FALSE(hint_->activeSelf());
    Type("ab");
    Type("\xE4\xB8\xAD\xE6\x96\x87");  // two characters of three bytes
    EXPECT_EQ(field_->text, "ab\xE4\xB8\xAD\xE6\x96\x87");
    Type("xyz");  // the limit of five characters keeps only "x"
    EXPECT_EQ(field_->text, "ab\xE4\xB8\xAD\xE6\x96\x87x");
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);  // a whole three-byte character
    EXPECT_EQ(field_->text, "ab\xE4\xB8\xAD");
    EXPECT_EQ(text_->text.substr(0, field_->text.size()), field_->text);
    // Backspace and Return are not the back key.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(ended_.empty());

    Key(KeyCode::Return);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_FALSE(Input::textInput());
    EXPECT_EQ(ended_, std::vector<std::string>{"ab\xE4\xB8\xAD"});
    EXPECT_EQ(text_->text, "ab\xE4\xB8\xAD");  // no caret once the edit is over
}

// Where a tap starts typing, for the browser's text box to take the focus within the tap: the
// field, and a button that opens one, while they can be pressed; each frame anew.
TEST_F(InputFieldTest, TheFieldAndARenameButtonAreTypingTargetsWhileTheyCanBePressed) {
    Node* rename = Node::Create("rename", field_->node()->parent());
    rename->rect().sizeDelta = {40, 40};
    rename->rect().anchoredPosition = {200, 0};
    auto* button = rename->AddComponent<engine::Button>();
    button->startsTyping = true;
    Node* other = Node::Create("other", field_->node()->parent());
    other->rect().sizeDelta = {40, 40};
    other->AddComponent<engine::Button>();
    Step();
    const auto targets = [] { return Input::typingTargets(); };
    ASSERT_EQ(targets().size(), 2u);
    EXPECT_EQ(targets()[0], field_->node()->rect().ScreenRect());
    EXPECT_EQ(targets()[1], rename->rect().ScreenRect());

    button->SetInteractable(false);
    field_->node()->SetActive(false);
    Step();
    EXPECT_TRUE(targets().empty());
}

// What a paste or a keyboard may bring: control characters go and what follows them stays (a
// tab becomes a space);
// the limit cuts at a character's end (a letter with its combining mark, an emoji with its
// modifier, a joined emoji), so what is kept is a prefix of what was typed; Backspace takes a
// whole character off.
TEST_F(InputFieldTest, TypedTextKeepsWholeCharactersAndDropsControlCharacters) {
    const std::string eAcute = "e\xCC\x81";                        // e + combining acute
    const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // thumbs up, skin tone
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA7";  // man ZWJ girl
    struct Case {
        std::string typed, kept;
    } cases[] = {
        {std::string("ab\0cd", 5) + "\x1B" + "e", "abcde"},
        {"\xC2\x85tab\there", "tab h"},
        {"abcd" + eAcute + "f", "abcd" + eAcute},
        {eAcute + eAcute + eAcute + eAcute + eAcute + eAcute,
         eAcute + eAcute + eAcute + eAcute + eAcute},
        {"abc" + thumb + family + "z", "abc" + thumb + family},
        {"\xD0\x96\xE9\xBE\x98\xE0\xA4\x95\xE0\xA4\xBF" + std::string("xyz"),
         "\xD0\x96\xE9\xBE\x98\xE0\xA4\x95\xE0\xA4\xBFxy"},  // Zhe, a CJK, ka + vowel sign i
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field_->SetTextWithoutNotify("");
        Tap(Centre());
        Type(c.typed);
        EXPECT_EQ(field_->text, c.kept);
        Key(KeyCode::Return);
    }
    Tap(Centre());
    field_->SetTextWithoutNotify("ab" + eAcute);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field_->text, "ab");
    Key(KeyCode::Return);
}

// The platform's own text box (the browser's editable element) sends its whole text: the
// field keeps it by the same rules as typed text and tells the box what it kept and where it
// is, numbered so the box writes that back only once the field has taken its last change.
TEST_F(InputFieldTest, ATextBoxsWholeTextIsKeptByTheSameRules) {
    Tap(Centre());
    Input::QueueEditedText(std::string("\xD0\x96\0e\xCC\x81\x01\xE9\xBE\x98!xyz", 14), 7);
    Step();
    EXPECT_EQ(field_->text,
              "\xD0\x96"
              "e\xCC\x81\xE9\xBE\x98!x");  // five characters
    EXPECT_EQ(Input::textBox().text, field_->text);
    EXPECT_EQ(Input::editedSequence(), 7);
    const engine::Rect r = field_->node()->rect().ScreenRect();
    EXPECT_EQ(Input::textBox().min.x, r.min().x);
    EXPECT_EQ(Input::textBox().max.y, r.max().y);
    Input::QueueEditedText("ab", 8);  // the box's latest text wins over one not yet taken
    Input::QueueEditedText("abc", 9);
    Step();
    EXPECT_EQ(field_->text, "abc");
    EXPECT_EQ(Input::editedSequence(), 9);
    Step();
    EXPECT_EQ(Input::editedText(), nullptr);
    Key(KeyCode::Return);
    EXPECT_EQ(ended_.back(), "abc");
}

TEST_F(InputFieldTest, APressOutsideOrHidingTheFieldEndsTheEditOnce) {
    Tap(Centre());
    Type("hi");
    Tap(Centre());  // a tap inside keeps the focus
    EXPECT_TRUE(field_->isFocused());
    Tap(outside_);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ended_, std::vector<std::string>{"hi"});

    Tap(Centre());
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);  // nothing left to take
    field_->node()->SetActive(false);
    EXPECT_FALSE(Input::textInput());
    EXPECT_EQ(ended_, (std::vector<std::string>{"hi", ""}));
    field_->node()->SetActive(true);
    Step();
    EXPECT_TRUE(hint_->activeSelf());  // empty and not focused

    field_->SetTextWithoutNotify("toolongtext");
    EXPECT_EQ(field_->text, "toolo");
    EXPECT_EQ(ended_.size(), 2u);
}

}  // namespace
