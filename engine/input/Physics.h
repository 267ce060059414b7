#pragma once
// Ray casts from the camera into the flat UI: the camera looks straight at the screen, so a
// ray through a screen point (or towards a node's world position, which is the same point)
// hits every enabled BoxCollider on an active node whose box contains it. Hits are ordered
// top-most first: the one drawn last (later in tree order) comes first.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

class BoxCollider;
class Node;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Node* node = nullptr;
    Vector2 point;
};

class Physics {
  public:
    // The top-most hit; false (and `hit` untouched) when the ray hits nothing.
    static bool Raycast(Vector2 screenPoint, RaycastHit* hit);
    static bool Raycast(Vector3 worldPoint, RaycastHit* hit) {
        return Raycast(worldPoint.xy(), hit);
    }
    static std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);
};

}  // namespace engine
