/*
 * Tests a screen point against a box in the node's local space, so the node's position and scale
 * are taken into account.
 */
#include "engine/input/BoxCollider.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"

namespace engine {

bool BoxCollider::Contains(Vector2 screen) const {
    const RectTransform& rt = rect();
    const Vector3 s = rt.lossyScale();
    // A zero scale flattens the box and cannot be inverted, so nothing hits it.
    if (s.x == 0 || s.y == 0) return false;
    const Vector2 local = rt.InverseTransformPoint(screen).xy();
    Rect box;
    // Size (100, 40) around center (0, 0) starts at (-50, -20). Unless both sides are positive,
    // the node's own rectangle is used, shifted by center.
    if (size.x > 0 && size.y > 0) {
        box = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    } else {
        box = rt.rect();
        box.x += center.x;
        box.y += center.y;
    }
    return box.Contains(local);
}

void BoxCollider::Fields(FieldTable& f) {
    f.Add("size", &BoxCollider::size);
    f.Add("center", &BoxCollider::center);
}

P38_REGISTER_COMPONENT(BoxCollider);

}  // namespace engine
