// Labels bound to language keys: shown in the current language, re-rendered at a switch with
// their own arguments, and given the font of their style.
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/shell/CurrentLanguage.h"
#include "game/shell/LanguageService.h"
#include "game/shell/SaveDataHelper.h"
#include "game/ui/FontHelper.h"
#include "game/ui/LanguageText.h"
#include "tests/ui/DeviceFixture.h"

namespace game {
namespace {

// Builds labels the way a layout does, over two languages of which Chinese lacks "FavoItem3", so a
// switch also meets a key without a translation.
class LanguageTextTest : public DeviceTest {
  protected:
    void SetUp() override {
        DeviceTest::SetUp();
        WriteAsset("LocalizationConfig.json", R"({"Default": "English", "Chinese": "Chinese"})");
        WriteAsset("Localization/English/Common.json",
                   R"({"Close": "Close", "Alert.BetLimit": "Table limit: {0}",
                       "FavoItem3": "Lucky Cat"})");
        WriteAsset("Localization/Chinese/Common.json",
                   R"({"Close": "关闭", "Alert.BetLimit": "桌台限额：{0}"})");
        canvas_ = engine::Node::Create("Canvas");
    }
    // A label as a layout writes it: a Text with a LanguageText naming its key.
    engine::Text* Label(const std::string& name, const std::string& key, bool active = true,
                        TextStyle style = TextStyle::Normal) {
        engine::Node* n = engine::Node::Create(name, canvas_);
        n->SetActive(false);  // fields first, as a layout sets them before the label wakes
        auto* text = n->AddComponent<engine::Text>();
        // No language file here contains "?", so a label that still shows it has never been
        // rendered.
        text->text = "?";
        auto* lt = n->AddComponent<LanguageText>();
        lt->File = "Common";
        lt->Key = key;
        n->AddComponent<FontHelper>()->style = style;
        // Activation comes last: an active label wakes with its key already set, and one made with
        // active = false keeps its "?".
        n->SetActive(active);
        return text;
    }
    engine::Node* canvas_ = nullptr;
};

// Covers labels in each state at a switch: shown, shown with arguments, hidden and never set,
// hidden but set by code, and shown without a translation.
TEST_F(LanguageTextTest, SwitchReRendersEveryLabelWithItsOwnArguments) {
    engine::Text* close = Label("close", "Close");
    engine::Text* limit = Label("limit", "Alert.BetLimit");
    engine::Text* hidden = Label("hidden", "Close", /*active=*/false);
    engine::Text* hiddenSet = Label("hiddenSet", "Close", /*active=*/false);
    engine::Text* untranslated = Label("untranslated", "FavoItem3");
    EXPECT_EQ(close->text, "Close");
    EXPECT_EQ(limit->text, "Table limit: {0}");
    EXPECT_EQ(hidden->text, "?");  // not shown yet
    // Renders at once and keeps the argument apart from the shown text, which is what lets the
    // switch below put "100-50000" into the Chinese sentence.
    limit->GetComponent<LanguageText>()->SetText("Common", "Alert.BetLimit", {"100-50000"});
    // Set while inactive, this label has a text to keep current, so the switch must reach it
    // although it is never shown.
    hiddenSet->GetComponent<LanguageText>()->SetText("Common", "Close");
    EXPECT_EQ(limit->text, "Table limit: 100-50000");

    CurrentLanguage::Switch("Chinese");
    EXPECT_EQ(Record().Language, "Chinese");
    // A switch writes the choice to the record and to the key-value store; the typed read shows
    // that the stored form is the one SaveDataHelper understands.
    EXPECT_EQ(SaveDataHelper::Get<std::string>(CurrentLanguage::StoreKey), "Chinese")
        << "stored in the form every stored value has";
    EXPECT_EQ(close->text, "关闭");
    EXPECT_EQ(limit->text, "桌台限额：100-50000");
    EXPECT_EQ(hiddenSet->text, "关闭");
    EXPECT_EQ(untranslated->text, "Lucky Cat");  // a missing key keeps what it showed
    // Waking for the first time after the switch, the label goes from "?" straight to the current
    // language.
    hidden->node()->SetActive(true);
    EXPECT_EQ(hidden->text, "关闭");

    // Switching back proves that the argument survives repeated rendering and that nothing is
    // derived from the Chinese text on screen.
    CurrentLanguage::Switch("English");
    EXPECT_EQ(limit->text, "Table limit: 100-50000");
    EXPECT_EQ(close->text, "Close");
}

TEST_F(LanguageTextTest, TheStoredLanguageReadsInEitherFormWhenTheRecordHasNone) {
    // With a name in the record the store would not be consulted, so the record is emptied first.
    Record().Language.clear();
    struct Case {
        const char* name;
        std::function<void(engine::KeyValueStore&)> store;
        const char* language;
    } cases[] = {
        {"stored-value form",
         [](engine::KeyValueStore&) {
             SaveDataHelper::SaveData(CurrentLanguage::StoreKey, std::string("Traditional"));
         },
         "Traditional"},
        {"bare name of earlier versions",
         [](engine::KeyValueStore& kv) { kv.SetString(CurrentLanguage::StoreKey, "Chinese"); },
         "Chinese"},
        {"not a language", [](engine::KeyValueStore& kv) { kv.SetString("Language", "Klingon"); },
         "English"},
        {"nothing", [](engine::KeyValueStore& kv) { kv.DeleteKey(CurrentLanguage::StoreKey); },
         "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store and run in order, each replacing what the previous one left;
        // the last deletes the key to reach the default.
        c.store(engine::GetKeyValueStore());
        EXPECT_EQ(CurrentLanguage::Language(), c.language);
    }
    Record().Language = "Chinese";  // the record's own choice comes first
    EXPECT_EQ(CurrentLanguage::Language(), "Chinese");
}

// Waking again must render the key and arguments given last by SetText, not the "Close" the layout
// wrote.
TEST_F(LanguageTextTest, LabelSetByCodeIsNotOverwrittenWhenShownAgain) {
    engine::Text* t = Label("t", "Close");
    t->GetComponent<LanguageText>()->SetText("Common", "Alert.BetLimit", {"5-10"});
    t->node()->SetActive(false);
    t->node()->SetActive(true);
    EXPECT_EQ(t->text, "Table limit: 5-10");
}

// Works on a plain Text without a LanguageText, finding the key without a file name.
TEST_F(LanguageTextTest, UpdateTextFormatsWithEachValueInTurn) {
    engine::Node* n = engine::Node::Create("n", canvas_);
    auto* text = n->AddComponent<engine::Text>();
    text->text = "fb";
    // "1-2" fills {0}; the second value then finds no placeholder left and changes nothing.
    LanguageService::Instance().UpdateText(n, "Alert.BetLimit", {"1-2", "ignored"});
    EXPECT_EQ(text->text, "Table limit: 1-2");
    // The unknown key falls back to the text already on the label, and as that has no placeholder,
    // "x" leaves it as it was.
    LanguageService::Instance().UpdateText(n, "NoSuchKey", {"x"});
    EXPECT_EQ(text->text, "Table limit: 1-2");  // the label's text was the fallback
}

TEST_F(LanguageTextTest, FontFollowsTheStyleInEveryLanguage) {
    engine::Text* title = Label("title", "Close", true, TextStyle::Title);
    engine::Text* body = Label("body", "Close", true, TextStyle::Normal);
    Frame();  // fonts are set when the labels start
    EXPECT_EQ(title->font, "Fonts/NotoSansCJK-Black.ttc");
    EXPECT_EQ(body->font, "Fonts/NotoSansCJK-Bold.ttc");
    // The font hangs on the style alone, so a switch of language must leave both paths as they
    // were.
    CurrentLanguage::Switch("Chinese");
    EXPECT_EQ(title->font, "Fonts/NotoSansCJK-Black.ttc");
    EXPECT_EQ(body->font, "Fonts/NotoSansCJK-Bold.ttc");
}

}  // namespace
}  // namespace game
