#pragma once
// A picture (PNG or SVG by resource path, "Textures/ui/button") in the node's rectangle,
// tinted by its colour. Without a sprite it is a plain rectangle of its colour. Filled images
// show only `fillAmount` of the picture, from the left (or right) or from the bottom (or top):
// progress bars. preserveAspect fits the picture inside the rectangle without stretching.
#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

template <>
struct EnumNames<ImageType> {
    static constexpr std::string_view names[] = {"Simple", "Filled"};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::string_view names[] = {"Horizontal", "Vertical"};
};

class Image : public Graphic {
  public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: left / bottom, 1: right / top
    float fillAmount = 1;
    bool preserveAspect = false;

    // Sizes the rectangle to the picture's natural size (no-op without a renderer or picture).
    void SetNativeSize();

    void Draw(UiDrawContext& ctx) override;
    // Has the renderer make the picture ready at the size it would be drawn at now (a
    // dialog's pictures made before it first opens).
    void Prepare(Renderer& renderer) const;
    static void Fields(FieldTable& f);

  private:
    // The draw as placed now, untinted (a rectangle when there is no sprite); none when
    // nothing of it shows.
    std::optional<ImageDraw> Drawn(Renderer& renderer) const;
};

}  // namespace engine
