#pragma once
// The tutorial's guide (layout "Prefabs/UI/TutorialPanel", loaded by TutorialScene under the
// scene's "Canvas"): a large page with a darkening mask for the first and the last step, a
// small page with the step's title, text and Next button for the others, and Skip. Texts are
// "Tutorial{Title}.Title" and "Tutorial{Id}.Desc" of the group "Common". The back key acts as
// Next on the first and last step and ends the tutorial on every other.
//
// Ending it (finish, skip, Next past the last step) puts the record's TutorialIndex up to
// L + 1 (the menu's hand-over state) unless it is already past that (a replay), opens the
// menu and removes the guide.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class TutorialPanel : public engine::Component {
  public:
    static inline TutorialPanel* Instance = nullptr;

    bool canClick = true;  // Next is allowed
    engine::Node* FirstPanel = nullptr;
    engine::Node* NextPanel = nullptr;
    engine::Node* MaskObj = nullptr;
    engine::Text* FirstPanelText = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Button* NextButton = nullptr;
    engine::Node* SkipButton = nullptr;
    engine::Vector3 nextPanelLocalPos;
    // The large page's button label: "Next" on the first step, "Let's Play!" on the last.
    engine::Text* FirstButtonText = nullptr;

    // Shows step `index`; past the last step the tutorial finishes.
    void Init(int index);
    // 0 finish, 1 next, 2 skip; the click sound first.
    void OnClick(int index);
    void BackKeyPressed();
    void SetButtonEnable(bool enable);

    // L, the Id of the last step of the current configuration (21 when there is none to read).
    static int32_t LastStep();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Fields(engine::FieldTable& f);

  private:
    void Finish();
    bool registered_ = false;
    bool finished_ = false;
};

}  // namespace game
