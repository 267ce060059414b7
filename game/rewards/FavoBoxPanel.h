#pragma once
// The favo box opening: three closed boxes come alive one after another; the player picks one
// and wins what the weighted draw of BoxReward gives (chips, paid when they reach the balance,
// or a favo item drawn by the items' weights, recorded at the pick); then the two other boxes
// open to show what else could have been inside, and the panel closes 3.6 s after the pick.
//
// The opening was paid for when the box button was pressed, so it is never lost: the back
// key before the pick picks a box for the player; closing the panel, the app going to the
// background or quitting before the pick makes the pick (the same draw) and books the prize
// at once (then saves, in the background). FavoBoxPanel::Instance while it exists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

class BoxSprite;

class FavoBoxPanel : public engine::Component {
  public:
    static inline FavoBoxPanel* Instance = nullptr;
    static constexpr const char* BackKey = "FavoBoxPanel";
    static constexpr const char* PotKey = "FavoBoxReward";

    std::vector<BoxSprite*> BoxSpriteList;
    std::string ChipSprite = "Textures/FavoBox/chip_prize";
    engine::Image* GroupIcon = nullptr;
    bool alreadyclick = false;
    int32_t clickIndex = 0;
    int32_t resultType = 0;
    int32_t resultAmount = 0;  // chips of a chip prize
    int32_t resultItem = -1;   // the favo item won, or -1

    // 0 closes (picking for the player first); 1, 2, 3 pick box 0, 1, 2.
    void OnClick(int index);
    // The prize position in BoxReward, by weight; nothing for an empty table.
    static std::optional<size_t> BoxRewardRandomResult();
    // A chip amount of BoxNotReward, by weight (0 for an empty table).
    static int32_t BoxNotRewardRandomResult();
    static int32_t FavoItemPureRandom();
    void ShowEffect(int index);
    void ShowOtherBoxResult();
    engine::Routine DelayResultShow(float delay);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    static void Fields(engine::FieldTable& f);

  private:
    // Draws and records the prize of box `index`; `show` false books it without the sequence.
    void Pick(int32_t index, bool show);
    // The pick made for the player when the opening would otherwise be lost.
    void PickForPlayer();
    void CreditChips();
    bool registered_ = false;
    bool chipsPaid_ = true;
};

}  // namespace game
