#pragma once
// The favo album, opened from the menu at the top level (it hides the menu's UI while open):
// the overview of the 20 groups with their owned counts, a group's page with its ten item
// slots, the three-page help, and the grand prize once every group has been completed and
// announced. FavoPanel::Instance while it exists. Back key: closes the help, else leaves a
// page for the overview, else closes.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class FavoGroupInfo;
class FavoHelpPanel;
class FavoItem;

class FavoPanel : public engine::Component {
  public:
    static inline FavoPanel* Instance = nullptr;
    static constexpr const char* Path = "Prefabs/UI/FavoPanel";
    static constexpr const char* BackKey = "FavoPanel";
    static constexpr int32_t kGroups = 20;

    engine::Button* PreBtn = nullptr;
    engine::Button* NextBtn = nullptr;
    engine::Button* RewardBtn = nullptr;
    engine::Node* GroupPanel = nullptr;
    engine::Node* GroupDetailPanel = nullptr;
    engine::Node* CompleteInfo = nullptr;
    engine::Node* GroupAllCompleteGo = nullptr;
    engine::Node* UnCompleteTipsGo = nullptr;
    engine::Node* ContentRect = nullptr;
    engine::Image* GroupIcon = nullptr;
    engine::Image* DetailBgImage = nullptr;
    engine::Text* GroupTipText = nullptr;
    engine::Text* TipInfoText = nullptr;
    engine::Color GrayMaterial{90, 90, 90, 255};  // how items never found are drawn
    ::game::FavoHelpPanel* FavoHelpPanel = nullptr;
    std::vector<FavoGroupInfo*> FavoGroupInfoList;
    std::vector<FavoItem*> FavoItemList;
    int32_t currentGroupIndex = 0;
    float delayTime = 2;
    bool startEffect = false;

    // 0 close (or the help), 1 overview, 2 previous group, 3 next group, 4 help, 5 grand prize.
    void OnClick(int index);
    void OnBackKeyPressed();
    void RefreshGroupDetailPanel(int groupIndex);
    void RefreshFavoItemCount();
    bool helpShown() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    void RefreshPreNext();
    bool registered_ = false;
    bool pulsing_ = false;
};

}  // namespace game
