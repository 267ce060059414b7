/*
 * Shifts the listed nodes sideways on wide screens. Awake and LateUpdate both run Follow, which
 * compares the shift for the current screen with applied_ and moves the targets by the difference
 * only.
 */
#include "game/table/TableWideShift.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "game/shell/Config.h"

namespace game {

P38_REGISTER_COMPONENT(TableWideShift);

// A ratio of 0.75 with amount 787 gives 0.25 * 787 = 196.75; a ratio of 1 or more gives 0.
float WideShift(float amount) {
    const float r = Config::RatioScreen_Original();
    return r < 1 ? (1 - r) * amount : 0;
}

void TableWideShift::Awake() {
    Follow();
}

void TableWideShift::LateUpdate() {
    Follow();
}

void TableWideShift::Follow() {
    const float target = Shift();
    // Going from 196.75 back to 0 moves by -196.75, so an offset other code gave a target
    // survives.
    const float dx = target - applied_;
    if (dx == 0) return;
    applied_ = target;
    for (engine::Node* n : targets) {
        if (!n) continue;
        auto& rt = n->rect();
        auto p = rt.localPosition();
        p.x += dx;
        rt.SetLocalPosition(p);
    }
}

void TableWideShift::Fields(engine::FieldTable& f) {
    f.Add("targets", &TableWideShift::targets);
    f.Add("amount", &TableWideShift::amount);
}

}  // namespace game
