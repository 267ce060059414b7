// Placing a favourite: its stacks, in the room's chips, through the same check as a chip.
#include <string>
#include <vector>

#include "game/shell/PlayMode.h"
#include "game/table/BasePlayerScene.h"
#include "game/table/FavouriteBet.h"

namespace game {

BasePlayerScene::StacksPlaced BasePlayerScene::PlaceStacks(const std::vector<UserAction>& stacks) {
    if (startRoll || xmlPlayMode == nullptr) return StacksPlaced::Refused;
    if (stacks.empty()) return StacksPlaced::NoChips;
    std::vector<std::vector<int32_t>> chips;
    int64_t total = 0;
    size_t budget = kFavouriteMaxChips;  // chips for the whole favourite
    for (const UserAction& s : stacks) {
        auto made = ChipsFor(s.Bet, xmlPlayMode->BetList(), budget);
        if (!made || !ColliderLayerObjects.contains(s.Action)) return StacksPlaced::NoChips;
        budget -= made->size();
        // Smallest first: the stack shows its largest chip on top.
        chips.emplace_back(made->rbegin(), made->rend());
        total += s.Bet;
    }
    if (!CheckPlacement(total)) return StacksPlaced::Refused;
    PlayTableSound("Audios/bet");
    for (size_t i = 0; i < stacks.size(); ++i) {
        for (int32_t chip : chips[i])
            BetSth(stacks[i].Action, chip, CalcClickArea(stacks[i].Action));
    }
    return StacksPlaced::Placed;
}

}  // namespace game
