#pragma once
// "Leaving so soon?": stay, quit the app, or follow the cross-promotion banner. Game time
// stands still while it is up. The banner is chosen by the cross-promotion rule, which plugs
// in through ChooseRecommendation; without it (or when it finds nothing) no banner shows and
// the dialog works all the same.
#include <functional>
#include <optional>

#include "game/ui/DialogPanel.h"
#include "game/ui/QuitBanner.h"

namespace engine {
class Image;
}

namespace game {

class QuitPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/QuitPanel";
    // The cross-promotion's choice: the banner and its index in the full-screen ad group.
    using Chooser = std::function<std::optional<QuitBanner>(int& fullRdm)>;
    static inline Chooser ChooseRecommendation;

    engine::Node* adFull = nullptr;  // the banner group ("quit/Btn_Rec" below it)
    std::optional<QuitBanner> adItem;
    int FullRdm = -1;

    // 0 (and the back key) closes; 1 opens the banner's link; 2 quits the app.
    void OnBtnClick(int index);

    void Awake() override;
    std::string_view BackKey() const override { return "QuitScript"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);
};

}  // namespace game
