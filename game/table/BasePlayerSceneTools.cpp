// The table tools' operations on the bets: several chips at once, undo, double. Each goes
// through CheckPlacement, the same check a tapped chip passes, so the notices are the same
// (and the buttons' looks, TableTools).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/PlayMode.h"
#include "game/table/BasePlayerScene.h"
#include "game/table/BetInfo.h"
#include "game/table/TrayLabel.h"

namespace game {

bool BasePlayerScene::PlaceChips(const std::vector<std::string>& keys, int32_t bet) {
    if (keys.empty()) return false;
    if (!CheckPlacement(static_cast<int64_t>(bet) * static_cast<int64_t>(keys.size())))
        return false;
    PlayTableSound("Audios/bet");
    for (const std::string& key : keys)
        BetSth(key, bet, CalcClickArea(key));
    return true;
}

bool BasePlayerScene::DoubleBets() {
    // An empty table has nothing to double (the rule's NothingToPlace, with no notice).
    if (!CheckPlacement(UserTotalBetMoney)) return false;
    PlayTableSound("Audios/bet");
    // A copy: BetSth appends to UserActions.
    const std::vector<UserAction> again = UserActions;
    for (const UserAction& a : again)
        BetSth(a.Action, a.Bet, CalcClickArea(a.Action));
    return true;
}

bool BasePlayerScene::UndoLastChip() {
    if (!CanUndo()) return false;
    const UserAction last = UserActions.back();
    UserActions.pop_back();
    auto stack = std::find_if(BetInfos.begin(), BetInfos.end(),
                              [&](BetInfo* b) { return b->userAction.Action == last.Action; });
    if (stack != BetInfos.end()) {
        BetInfo* info = *stack;
        info->userAction.Bet -= last.Bet;
        if (info->userAction.Bet <= 0) {
            DestroyStack(info);
        } else {
            // The stack shows the chip now on its top: the latest chip left on that spot.
            auto top = std::find_if(UserActions.rbegin(), UserActions.rend(),
                                    [&](const UserAction& a) { return a.Action == last.Action; });
            if (top != UserActions.rend()) {
                const auto& bets = xmlPlayMode->BetList();
                const auto at = std::find(bets.begin(), bets.end(), top->Bet);
                if (at != bets.end()) {
                    const std::string moveName = std::to_string(at - bets.begin() + 1) + "chip";
                    engine::Image* picture = MoveLayerSprites[moveName];
                    info->ChangeInfo(moveName, picture ? picture->sprite : std::string());
                }
            }
            info->ShowNumInfo();
        }
    }
    UserTotalBetMoney -= last.Bet;
    if (UserTotalBetMoneyText) UserTotalBetMoneyText->text = TotalBetText(UserTotalBetMoney);
    SetChipTotalBet(UserTotalBetMoney);
    PlayTableSound("Audios/bet");
    if (UserTotalBetMoney <= 0) EnableButton(SpinBtn, false);
    RefreshButtons();
    return true;
}

}  // namespace game
