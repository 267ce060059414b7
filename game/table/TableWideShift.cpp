/*
 * Moves two groups of nodes sideways on wide screens: Follow works out each group's shift from the
 * screen ratio and moves the nodes only by its difference from the shift already applied, so
 * running it every frame adds nothing until the ratio or amount changes.
 */
#include "game/table/TableWideShift.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "game/shell/Config.h"

namespace game {

P38_REGISTER_COMPONENT(TableWideShift);

float WideShift(float amount) {
    const float r = Config::RatioScreen_Original();
    return r < 1 ? (1 - r) * amount : 0;
}

float WheelColumnShift(float amount) {
    const float r = Config::RatioScreen_Original();
    if (r >= 1 || r <= 0) return 0;
    // At r = 0.8 and amount 787, widening is 1600 - 1280 = 320 and WideShift gives 157.4, so the
    // column moves (160 + 157.4) / 2 = 158.7.
    const float widening = 1280 / r - 1280;
    return (widening / 2 + WideShift(amount)) / 2;
}

namespace {

void MoveX(const std::vector<engine::Node*>& nodes, float dx) {
    for (engine::Node* n : nodes) {
        if (!n) continue;
        auto& rt = n->rect();
        auto p = rt.localPosition();
        p.x += dx;
        rt.SetLocalPosition(p);
    }
}

}  // namespace

void TableWideShift::Awake() {
    Follow();
}

void TableWideShift::LateUpdate() {
    Follow();
}

void TableWideShift::Follow() {
    const float target = Shift();
    MoveX(targets, target - applied_);
    applied_ = target;
    const float columnTarget = WheelColumnShift(amount);
    MoveX(column, columnTarget - appliedColumn_);
    appliedColumn_ = columnTarget;
}

void TableWideShift::Fields(engine::FieldTable& f) {
    f.Add("targets", &TableWideShift::targets);
    f.Add("column", &TableWideShift::column);
    f.Add("amount", &TableWideShift::amount);
}

}  // namespace game
