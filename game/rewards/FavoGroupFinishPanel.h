#pragma once
// "Set complete": opened at the table when a favo group has just been completed. Its reward
// waits in the ledger's pot "FavoGroupReward" from Init and is paid when the panel closes (or
// at the next save, if the app goes first). Closing looks for a further complete group that was
// never announced, so two completed at once are both announced, one after the other.
#include <cstdint>

#include "game/ui/DialogPanel.h"
#include "game/ui/IGroupFinishPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FavoGroupFinishPanel : public DialogPanel, public IGroupFinishPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/FavoGroupFinishPanel";
    static constexpr const char* PotKey = "FavoGroupReward";

    engine::Image* GroupIcon = nullptr;
    engine::Node* CompleteIcon = nullptr;
    engine::Text* RewardText = nullptr;
    int32_t reward = 0;

    void Init(int groupIndex) override;
    void OnClick();

    std::string_view BackKey() const override { return "FavoFinishPanel"; }
    float BackTimeScale() const override { return 1; }
    void OnBack() override { OnClick(); }
    void OnDestroy() override;
    static void Fields(engine::FieldTable& f);

  private:
    bool paid_ = false;
};

}  // namespace game
