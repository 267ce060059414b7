#include "engine/ui/ScrollRect.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 ScrollRect::ToLocal(Vector2 d) const {
    const Vector3 s = content ? content->rect().lossyScale() : Vector3::one();
    return {s.x != 0 ? d.x / s.x * content->rect().localScale.x : 0,
            s.y != 0 ? d.y / s.y * content->rect().localScale.y : 0};
}

void ScrollRect::Range(Vector2& lo, Vector2& hi) const {
    // Content edges relative to the view (the content's parent: this node or a viewport
    // child of it), in the view's units, at the current offset.
    const Node* viewNode = content->parent() ? content->parent() : node();
    const Rect view = viewNode->rect().rect();
    RectTransform& c = content->rect();
    const Vector3 lp = c.localPosition();
    const Rect cr = c.rect();
    const Vector2 s = c.localScale.xy();
    const float left = lp.x + cr.xMin() * s.x, right = lp.x + cr.xMax() * s.x;
    const float bottom = lp.y + cr.yMin() * s.y, top = lp.y + cr.yMax() * s.y;
    // Allowed shift of the offset: content's left ≤ view's left and right ≥ view's right
    // (pinned to the left/top when it is smaller than the view).
    const Vector2 pos = c.anchoredPosition;
    const float minX = pos.x + (view.xMax() - right), maxX = pos.x + (view.xMin() - left);
    const float minY = pos.y + (view.yMax() - top), maxY = pos.y + (view.yMin() - bottom);
    lo = {std::min(minX, maxX), std::min(minY, maxY)};
    hi = {maxX, std::max(minY, maxY)};
    if (minX > maxX) lo.x = hi.x = maxX;  // narrower than the view: left edges meet
    if (minY > maxY) lo.y = hi.y = minY;  // shorter than the view: top edges meet
    // An axis that does not scroll keeps the content where its layout put it.
    if (!horizontal) lo.x = hi.x = pos.x;
    if (!vertical) lo.y = hi.y = pos.y;
}

void ScrollRect::Clamp() {
    if (!content) return;
    Vector2 lo, hi;
    Range(lo, hi);
    Vector2& p = content->rect().anchoredPosition;
    const Vector2 before = p;
    p.x = std::clamp(p.x, lo.x, hi.x);
    p.y = std::clamp(p.y, lo.y, hi.y);
    if (p.x != before.x) velocity_.x = 0;
    if (p.y != before.y) velocity_.y = 0;
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {0, 0};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!content) return;
    Vector2 d = ToLocal(e.delta);
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    content->rect().anchoredPosition += d;
    Clamp();
    const float dt = std::max(Time::unscaledDeltaTime, 1.f / 120);
    lastDragDelta_ = d;
    velocity_ = d / dt;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content || dragging_ || !inertia) return;
    const float dt = Time::unscaledDeltaTime;
    if (velocity_.Magnitude() < 1) {
        velocity_ = {0, 0};
        return;
    }
    content->rect().anchoredPosition += velocity_ * dt;
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    Clamp();
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return {0, 0};
    Vector2 lo, hi;
    Range(lo, hi);
    const Vector2 p = content->rect().anchoredPosition;
    // x: offset hi (content's left at the view's left) is 0; y: offset lo (top at top) is 1.
    const float nx = hi.x > lo.x ? (hi.x - p.x) / (hi.x - lo.x) : 0;
    const float ny = hi.y > lo.y ? 1 - (p.y - lo.y) / (hi.y - lo.y) : 1;
    return {nx, ny};
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    if (!content) return;
    Vector2 lo, hi;
    Range(lo, hi);
    Vector2& p = content->rect().anchoredPosition;
    p.x = hi.x - std::clamp(n.x, 0.f, 1.f) * (hi.x - lo.x);
    p.y = lo.y + (1 - std::clamp(n.y, 0.f, 1.f)) * (hi.y - lo.y);
    velocity_ = {0, 0};
}

void ScrollRect::Fields(FieldTable& f) {
    f.Add("content", &ScrollRect::content);
    f.Add("horizontal", &ScrollRect::horizontal);
    f.Add("vertical", &ScrollRect::vertical);
    f.Add("clip", &ScrollRect::clip);
    f.Add("inertia", &ScrollRect::inertia);
    f.Add("decelerationRate", &ScrollRect::decelerationRate);
}

P38_REGISTER_COMPONENT(ScrollRect);

}  // namespace engine
