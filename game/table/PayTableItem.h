#pragma once
// One row of the pay table: the bet's name, the numbers it covers and its payout (localised
// texts "PayTable{i}", "PayTablewin{i}", "PayTablepayout{i}"), and its return to player
// computed from the configuration's payout table.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class PayTableItem : public engine::Component {
  public:
    engine::Text* BetNameText = nullptr;
    engine::Text* WinningText = nullptr;
    engine::Text* PayouText = nullptr;
    engine::Text* ReturnText = nullptr;  // optional

    void Init(int32_t index);

    static void Fields(engine::FieldTable& f);
};

}  // namespace game
