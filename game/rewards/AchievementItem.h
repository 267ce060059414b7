#pragma once
// One achievement card of the achievements screen: title, the goal of the step on offer,
// progress bar or claim button with the step's chips, stars for claimed steps, and the
// completed look once all three are claimed. A claim pays through the ledger and saves at once.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ScaleEffect;
struct AchievementInfo;

class AchievementItem : public engine::Component {
  public:
    int32_t Index = 0;
    engine::Node* CompleteGo = nullptr;
    engine::Node* UnCompleteGo = nullptr;
    engine::Node* BarGo = nullptr;
    engine::Node* RewardGo = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BarText = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Image* BarProcess = nullptr;
    engine::Image* Icon = nullptr;  // the achievement's picture (not read by the rules)
    ::game::ScaleEffect* ScaleEffect = nullptr;
    std::vector<engine::Node*> StarList;
    const AchievementInfo* info = nullptr;

    void Init(int32_t index, float x, float time, float delay);
    void Refresh(int32_t rewardStep);
    void RefreshStar(int32_t rewardStep);
    // The claim button.
    void OnClick();
    void RewardGetComplete();

    static void Fields(engine::FieldTable& f);
};

}  // namespace game
