#pragma once
// A box that Physics::Raycast can hit: the node's rectangle (or `size` around `center`, in
// the node's local units, when size is set), turned and scaled with the node.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class BoxCollider : public Component {
  public:
    Vector2 size{0, 0};  // zero: the node's rectangle
    Vector2 center{0, 0};

    // Whether the screen point lies inside the box.
    bool Contains(Vector2 screen) const;

    static void Fields(FieldTable& f);
};

}  // namespace engine
