/*
 * Draws a sprite or a plain coloured rectangle in the node's box. Draw takes the placed box,
 * narrows it first to the picture's proportions and then to the filled part, and hands the result
 * to the renderer. Each narrowing recomputes the pivot, so the picture still turns about the same
 * screen point.
 */
#include "engine/ui/Image.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/UiPass.h"

#include <algorithm>

namespace engine {

void Image::SetNativeSize() {
    Renderer* r = UiPass::renderer;
    if (!r || sprite.empty()) return;
    const SizeF s = r->ImageSize(sprite);
    if (s.w > 0 && s.h > 0) rect().SetSize({s.w, s.h});
}

void Image::Draw(UiDrawContext& ctx) {
    auto p = UiDrawContext::Place(rect());
    if (p.box.w <= 0 || p.box.h <= 0) return;
    const Color c = DrawColor(ctx.alpha);
    if (c.a == 0) return;
    ImageDraw d;
    d.path = sprite;
    d.tint = c;
    d.rotationDeg = p.rotationDeg;
    d.flipX = p.flipX;
    d.flipY = p.flipY;
    RectF box = p.box;
    PointF pivot = p.pivot;
    if (preserveAspect && !sprite.empty()) {
        const SizeF n = ctx.renderer.ImageSize(sprite);
        if (n.w > 0 && n.h > 0) {
            // Example: a 50x50 picture in a 200x100 box gets k = min(4, 2) = 2, so it is drawn
            // 100x100 and starts 50 further right.
            const float k = std::min(box.w / n.w, box.h / n.h);
            const float w = n.w * k, h = n.h * k;
            // The pivot is a fraction of the box, so it is held as a point while the box changes;
            // the new fraction may fall outside 0 to 1.
            const float px = box.x + pivot.x * box.w, py = box.y + pivot.y * box.h;
            box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
            pivot = {(px - box.x) / w, (py - box.y) / h};
        }
    }
    if (type == ImageType::Filled) {
        const float f = std::clamp(fillAmount, 0.f, 1.f);
        // An empty bar draws nothing; leaving here also keeps the pivot step below from dividing
        // by zero.
        if (f <= 0) return;
        const float px = box.x + pivot.x * box.w, py = box.y + pivot.y * box.h;
        if (fillMethod == FillMethod::Horizontal) {
            const float w = box.w * f;
            if (fillOrigin == 0) {
                d.uv = {0, 0, f, 1};
            } else {
                // Filling from the right at 0.25 in a box 200 wide: the picture's last quarter is
                // drawn 50 wide, moved right by 150.
                d.uv = {1 - f, 0, f, 1};
                box.x += box.w - w;
            }
            box.w = w;
        } else {
            const float h = box.h * f;
            if (fillOrigin == 0) {  // from the bottom: the picture's lower part
                d.uv = {0, 1 - f, 1, f};
                box.y += box.h - h;
            } else {
                d.uv = {0, 0, 1, f};
            }
            box.h = h;
        }
        pivot = {(px - box.x) / box.w, (py - box.y) / box.h};
    }
    if (sprite.empty()) {  // a plain rectangle of the colour (not turned)
        ctx.renderer.DrawRect(box, c);
        return;
    }
    d.dst = box;
    d.pivot = pivot;
    ctx.renderer.DrawImage(d);
}

void Image::Fields(FieldTable& f) {
    Graphic::Fields(f);
    f.Add("sprite", &Image::sprite);
    f.Add("imageType", &Image::type);  // "type" names the component itself
    f.Add("fillMethod", &Image::fillMethod);
    f.Add("fillOrigin", &Image::fillOrigin);
    f.Add("fillAmount", &Image::fillAmount);
    f.Add("preserveAspect", &Image::preserveAspect);
}

P38_REGISTER_COMPONENT(Image);

}  // namespace engine
