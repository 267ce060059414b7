/*
 * Turns an image component into a single renderer call. Drawn works out the box, pivot and visible
 * part of the picture, fitting the aspect first and cutting the fill second. Draw and Prepare both
 * use it, so the size made ready follows the size drawn; only Draw adds the tint.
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
    // A picture that reports no size leaves the rectangle as it was.
    if (s.w > 0 && s.h > 0) rect().SetSize({s.w, s.h});
}

std::optional<ImageDraw> Image::Drawn(Renderer& renderer) const {
    auto p = UiDrawContext::Place(rect());
    if (p.box.w <= 0 || p.box.h <= 0) return std::nullopt;
    ImageDraw d;
    d.path = sprite;
    d.rotationDeg = p.rotationDeg;
    d.flipX = p.flipX;
    d.flipY = p.flipY;
    RectF box = p.box;
    PointF pivot = p.pivot;
    if (preserveAspect && !sprite.empty()) {
        const SizeF n = renderer.ImageSize(sprite);
        if (n.w > 0 && n.h > 0) {
            // The smaller ratio wins: a 50 x 50 picture in a 200 x 100 box gets k = 2 and becomes
            // 100 x 100, centred with 50 free on each side.
            const float k = std::min(box.w / n.w, box.h / n.h);
            const float w = n.w * k, h = n.h * k;
            // The pivot is a fraction of the box, so its point is kept and re-expressed once the
            // box changes; otherwise rotation would turn about another spot. It may leave 0..1.
            const float px = box.x + pivot.x * box.w, py = box.y + pivot.y * box.h;
            box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
            pivot = {(px - box.x) / w, (py - box.y) / h};
        }
    }
    if (type == ImageType::Filled) {
        const float f = std::clamp(fillAmount, 0.f, 1.f);
        // Also keeps the pivot division below from dividing by zero.
        if (f <= 0) return std::nullopt;
        const float px = box.x + pivot.x * box.w, py = box.y + pivot.y * box.h;
        if (fillMethod == FillMethod::Horizontal) {
            const float w = box.w * f;
            if (fillOrigin == 0) {
                d.uv = {0, 0, f, 1};
            } else {
                // At f = 0.25 a 200 wide box shows uv from 0.75 and moves right by 150, keeping
                // its right edge.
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
    d.dst = box;
    d.pivot = pivot;
    return d;
}

void Image::Draw(UiDrawContext& ctx) {
    const Color c = DrawColor(ctx.alpha);
    if (c.a == 0) return;
    std::optional<ImageDraw> d = Drawn(ctx.renderer);
    if (!d) return;
    d->tint = c;
    if (sprite.empty()) {  // a plain rectangle of the colour (not turned)
        ctx.renderer.DrawRect(d->dst, c);
        return;
    }
    ctx.renderer.DrawImage(*d);
}

void Image::Prepare(Renderer& renderer) const {
    if (sprite.empty()) return;
    // An image filled to 0 prepares nothing. A quarter-filled bar 50 wide asks for 200.
    const std::optional<ImageDraw> d = Drawn(renderer);
    // The whole picture's size: `dst` shows only the uv part of it.
    if (d && d->uv.w > 0 && d->uv.h > 0)
        renderer.Prepare(sprite, {d->dst.w / d->uv.w, d->dst.h / d->uv.h});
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
