#pragma once
// The level-up dialog: it pays the new level's reward the moment it opens ("LevelUpReward"),
// plays its banner, light and star-burst show on real time, and when it is removed runs
// callBack (the next level-up pass) and, while the player has not rated the app, opens the
// rate-us dialog. Game time keeps running under it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Weak.h"
#include "game/ui/DialogPanel.h"

namespace game {

class ParticleLevelUp;
class ParticlesChipCollect;

class LevelUpPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/LevelUpPanel";
    static inline LevelUpPanel* Instance = nullptr;  // the last one opened

    engine::Text* LevelUpText = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Node* topBg = nullptr;                     // the title banner
    engine::Node* lightbg = nullptr;                   // the light behind it
    game::ParticleLevelUp* ParticleLevelUp = nullptr;  // the stars of the burst
    ParticlesChipCollect* ChipAdCollect = nullptr;     // chips that fly to the balance
    int32_t rewardchip = 0;
    bool lightRotate = false;
    std::vector<std::function<void()>> callBack;

    // Opens the dialog over the scene with `next` as its callBack (null when it cannot open).
    static LevelUpPanel* Open(std::function<void()> next);

    // 0 (and the back key): the click, then the dialog goes.
    void OnBtnClick(int index);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    std::string_view BackKey() const override { return "LevelUpPanel"; }
    float BackTimeScale() const override { return 1; }
    static void Fields(engine::FieldTable& f);

  private:
    void PlayShow();
    // Reduced motion: the dialog as its show ends (banner in place, light still, no burst).
    void ShowStill();
    bool still_ = false;
    void FlyChips();
    engine::Weak<engine::Node> parentAtOpen_;
};

}  // namespace game
