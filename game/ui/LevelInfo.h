#pragma once
// The level badge with its experience bar, in the menu and at the table. It follows the
// record's PlayerLevel and PlayerExp within a frame; a sparkle marks the bar's end for 2 s
// after a gain (AddExpEffect); the badge spins and pops on a level-up without reward
// (LevelUpEffect); a click opens the level tip dialog unless locked (SetButtonEnable).
//
// Layout: LevelText (the number; its parent is the badge that spins), LevelBar (a Filled
// image), LevelParticleMeteor and CurLevelEffectBe (optional effect nodes), and a Button that
// calls OnClick.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "game/ui/IButtonLock.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelInfo : public engine::Component, public IButtonLock {
  public:
    static constexpr const char* TipPath = "Prefabs/UI/LevelTipPanel";

    engine::Text* LevelText = nullptr;
    engine::Image* LevelBar = nullptr;
    engine::Node* LevelParticleMeteor = nullptr;  // the sparkle after a gain
    engine::Node* CurLevelEffectBe = nullptr;     // the glow at the bar's fill end
    engine::Node* UIParent = nullptr;

    int32_t currentLevel = 0;
    int32_t currentExp = 0;
    int32_t nextLevelTotalExp = 0;
    float Ratio = 0;
    float addExpEffectDelay = 2;
    bool hideAddExpEffect = false;
    bool canClick = true;

    void Awake() override;
    void Update() override;

    // After an experience gain: the sparkle at the bar's end for 2 s, unless the bar is
    // filled 0.15 or less.
    void AddExpEffect();
    // The badge turns once and pops (real time), then `callback` runs.
    void LevelUpEffect(std::function<void()> callback);
    void SetButtonEnable(bool enable) override { canClick = enable; }
    // Opens the level tip dialog when clicks are allowed.
    void OnClick();

    // The bar's fill for `exp` of `need` (0 for a need that is not positive).
    static float FillOf(int32_t exp, int32_t need);

    static void Fields(engine::FieldTable& f);

  private:
    void TakeOverRecord();
    void ShowLevel();
    // The point of the bar at fill `fill`, `dy` below its middle line, in world space.
    engine::Vector3 BarPoint(float fill, float dy) const;
};

}  // namespace game
