#include "game/table/TableWideShift.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "game/shell/Config.h"

namespace game {

P38_REGISTER_COMPONENT(TableWideShift);

float TableWideShift::Shift() const {
    const float r = Config::RatioScreen_Original();
    return r < 1 ? (1 - r) * amount : 0;
}

void TableWideShift::Awake() {
    const float dx = Shift();
    if (dx == 0) return;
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
