/*
 * Tests a screen point against the box colliders among the active components that World collects.
 */
#include "engine/input/Physics.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider.h"

#include <algorithm>

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(Vector2 p) {
    std::vector<Component*> comps;
    World::CollectActive(comps);
    std::vector<RaycastHit> hits;
    for (Component* c : comps) {
        auto* box = dynamic_cast<BoxCollider*>(c);
        if (box && box->Contains(p)) hits.push_back({box, box->node(), p});
    }
    // Collected order is taken as draw order, so reversing puts the top-most hit first, which is
    // the one Raycast takes with front().
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool Physics::Raycast(Vector2 p, RaycastHit* hit) {
    auto hits = RaycastAll(p);
    if (hits.empty()) return false;
    if (hit) *hit = hits.front();
    return true;
}

}  // namespace engine
