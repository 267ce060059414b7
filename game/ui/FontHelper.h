#pragma once
// Gives the label on its node the font of its style, whatever the language: the bold face
// for Normal, the heavier Black display face for Title. Both faces hold Latin and CJK glyphs
// (the renderer has no glyph fallback), so a language switch needs no other font.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "game/ui/TextStyle.h"

namespace engine {
class Text;
}

namespace game {

class FontHelper : public engine::Component {
  public:
    static constexpr const char* NormalFont = "Fonts/NotoSansCJK-Bold.ttc";
    static constexpr const char* TitleFont = "Fonts/NotoSansCJK-Black.ttc";

    TextStyle style = TextStyle::Normal;

    // Font path → its file, looked up once for all labels (a missing font is logged once).
    static inline std::map<std::string, std::string> FontDic;

    static const char* FontPath(TextStyle s) {
        return s == TextStyle::Normal ? NormalFont : TitleFont;
    }

    void Init();
    void Refresh();

    // The font is given as the label wakes, so a dialog's first frame draws it in its own
    // font; Start gives it again for a style set in between.
    void Awake() override;
    void Start() override;
    static void Fields(engine::FieldTable& f);

  private:
    engine::Text* lb = nullptr;
};

}  // namespace game
