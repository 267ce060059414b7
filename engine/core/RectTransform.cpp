/*
 * Turns anchors, pivot, offsets, scale and rotation into rectangles and screen positions. Nothing
 * is cached: each query walks up through the parents, so a change to an ancestor shows in the next
 * call. Sizes come from rect and ParentRect calling each other up to the scene root, which is
 * measured against the screen. Points go through affine matrices multiplied along the same chain,
 * and the setters solve the same formulas backwards for the stored fields.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// x' = a x + c y + tx; y' = b x + d y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The product applies o first and then this one, so a parent's matrix goes on the left.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};  // a zero scale: nothing maps back sensibly
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is the original one sent through the inverted 2x2 part and negated.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

// Scales first, then rotates, then moves. At 90 degrees the point (1, 0) turns to (0, 1), so
// positive angles run counterclockwise with y up.
Affine LocalMatrix(const RectTransform& t) {
    const float rad = t.localRotation * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vector3 lp = t.localPosition();
    return {cs * t.localScale.x,
            sn * t.localScale.x,
            -sn * t.localScale.y,
            cs * t.localScale.y,
            lp.x,
            lp.y};
}

Affine WorldMatrix(const RectTransform& t) {
    const Node* parent = t.node()->parent();
    const Affine local = LocalMatrix(t);
    return parent ? WorldMatrix(parent->rect()) * local : local;
}

Affine ParentWorldMatrix(const RectTransform& t) {
    const Node* parent = t.node()->parent();
    return parent ? WorldMatrix(parent->rect()) : Affine{};
}

}  // namespace

// Copies the placement only; node_ stays, so the copy goes on measuring against its own node's
// parent.
void RectTransform::CopyFrom(const RectTransform& o) {
    anchorMin = o.anchorMin;
    anchorMax = o.anchorMax;
    pivot = o.pivot;
    anchoredPosition = o.anchoredPosition;
    sizeDelta = o.sizeDelta;
    localScale = o.localScale;
    localRotation = o.localRotation;
}

Rect RectTransform::ParentRect() const {
    const Node* parent = node_->parent();
    if (!parent)
        return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    return parent->rect().rect();
}

// The rectangle is in the node's own space with the pivot at the origin. With a parent 800 wide,
// anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 400 + 20 = 420; a pivot of 0.5 puts
// x at -210.
Rect RectTransform::rect() const {
    const Rect p = ParentRect();
    const Vector2 size = Vector2::Scale(anchorMax - anchorMin, p.size()) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point in the parent's space from which anchoredPosition is measured: the pivot's share of
// the way between the two anchors. In a parent spanning -400 to 400, anchors at 0.25 and 0.75 lie
// at -200 and 200, and a pivot of 0.5 gives 0.
Vector2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    const Vector2 lo = p.min() + Vector2::Scale(anchorMin, p.size());
    const Vector2 hi = p.min() + Vector2::Scale(anchorMax, p.size());
    return lo + Vector2::Scale(hi - lo, pivot);
}

// Solves rect() for sizeDelta, so the result holds for the parent's present size; with spread
// anchors the size still follows the parent later.
void RectTransform::SetSize(Vector2 size) {
    sizeDelta = size - Vector2::Scale(anchorMax - anchorMin, ParentRect().size());
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

// The lower left corner relative to the lower left anchor; the anchor spread cancels out, so the
// parent's size is not needed.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2(1, 1) - pivot);
}

// Moves the lower left corner and keeps the upper right one. With pivot 0.5, sizeDelta 100 and
// position 0, changing the offset from -50 to -30 gives size 80 and position 10, and offsetMax
// stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

Vector3 RectTransform::localPosition() const {
    return AnchorReference() + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector3 p) {
    anchoredPosition = p.xy() - AnchorReference();
}

Vector3 RectTransform::position() const {
    return ParentWorldMatrix(*this).Apply(localPosition().xy());
}

// Only x and y are used. If the parent chain has a zero scale, Inverse gives the identity and the
// world point is taken as local.
void RectTransform::SetPosition(Vector3 world) {
    SetLocalPosition(ParentWorldMatrix(*this).Inverse().Apply(world.xy()));
}

float RectTransform::rotation() const {
    float r = localRotation;
    for (const Node* n = node_->parent(); n; n = n->parent())
        r += n->rect().localRotation;
    return r;
}

// The bracket is the sum of the ancestors' angles: with 30 above, a world angle of 90 stores 60.
void RectTransform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (rotation() - localRotation);
}

// Multiplies axis by axis and leaves rotation out.
Vector3 RectTransform::lossyScale() const {
    Vector3 s = localScale;
    for (const Node* n = node_->parent(); n; n = n->parent())
        s = Vector3::Scale(s, n->rect().localScale);
    return s;
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    return WorldMatrix(*this).Apply(local.xy());
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    return WorldMatrix(*this).Inverse().Apply(world.xy());
}

// Starts at the lower left and goes on to upper left, upper right and lower right, as seen in the
// node's own space.
void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Rect r = rect();
    const Affine m = WorldMatrix(*this);
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

// The upright box around the four corners, so a rotated node gets a larger one: a square of side
// 100 turned by 45 degrees gives about 141.
Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    Vector2 lo = c[0].xy(), hi = c[0].xy();
    for (const Vector3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::ScreenCenter() const {
    return TransformPoint(rect().center()).xy();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const Affine m = WorldMatrix(*this);
    // Needed because Inverse returns the identity for a collapsed matrix, which would test the raw
    // screen point against the local rectangle.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    // Testing in local space keeps the hit area exact for rotated nodes, where ScreenRect would
    // also cover the empty corners.
    return rect().Contains(m.Inverse().Apply(screen));
}

}  // namespace engine
