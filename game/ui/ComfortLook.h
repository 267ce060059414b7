#pragma once
// The look of one picture or text under the player's comfort switches (ComfortSettings), set
// in the layout beside its Image or Text. In high contrast the Image shows contrastSprite, and
// the Image or Text takes contrastColor (when its alpha is above 0) and, for a Text with
// contrastOutline, a solid black outline; with larger numbers the Text is drawn at
// largeFontSize and the node at largeSize (when set; a plate that widens for them). Applied
// when the node wakes and again whenever a switch changes; with the
// switch off the layout's own sprite, colour, outline and size come back. A colour that code
// sets (the history strip's) is left alone unless contrastColor is given.
//
//   {"type": "ComfortLook", "contrastSprite": "Textures/Table/hc/cell_red", "largeFontSize": 34}
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct ComfortSettings;

class ComfortLook : public engine::Component {
  public:
    std::string contrastSprite;
    engine::Color contrastColor{0, 0, 0, 0};
    bool contrastOutline = false;
    int largeFontSize = 0;
    engine::Vector2 largeSize{0, 0};

    // Shows the look for `settings` (the record's switches without an argument).
    void Apply();
    void Apply(const ComfortSettings& settings);

    void Awake() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    engine::Image* image_ = nullptr;
    engine::Text* text_ = nullptr;
    // The layout's own look, noted when the node wakes.
    std::string baseSprite_;
    engine::Color baseColor_;
    bool baseOutline_ = false;
    engine::Color baseOutlineColor_;
    int baseOutlineWidth_ = 1;
    int baseFontSize_ = 0;
    engine::Vector2 baseSize_;
    int listener_ = 0;
};

}  // namespace game
