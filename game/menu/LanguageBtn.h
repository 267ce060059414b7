#pragma once
// One entry of the settings' language chooser. A click on another language switches the game
// to it (every label re-rendered, the name stored), ticks it, and closes the chooser.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "game/shell/SupportLanguage.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LanguageBtn : public engine::Component {
  public:
    engine::Image* CountryIcon = nullptr;
    SupportLanguage Language = SupportLanguage::English;
    engine::Text* languageText = nullptr;
    engine::Node* SelectImage = nullptr;  // the tick on the current language

    void OnClick();
    // SelectImage shown exactly when this entry's language is the current one.
    void Refresh();

    void Awake() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

    // The entries that exist now.
    static const std::vector<LanguageBtn*>& All() { return all_; }

  private:
    static inline std::vector<LanguageBtn*> all_;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::SupportLanguage> {
    static constexpr const auto& names = game::kSupportLanguageNames;
};
}  // namespace engine
