/*
 * Shows the tutorial's pages and handles their buttons. Init picks the large or the small page for
 * a step and fills it from the configuration; OnClick advances the ledger's TutorialIndex and
 * calls Init again, or ends the tutorial. Every ending goes through Finish, which updates the
 * player record, opens the menu and destroys the node. The step itself lives in the ledger
 * (Tombstone), shared with the table scene, and not in this component.
 */
#include "game/tutorial/TutorialPanel.h"

#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/HandOver.h"
#include "game/progress/Tombstone.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/BackKeyManager.h"
#include "game/ui/DialogPanel.h"

namespace game {
namespace {

constexpr const char* kBackKey = "TutorialPanel";
// The small page's lift at the spin step, clear of the spin button.
const engine::Vector3 kRaised{0, 200, 0};

}  // namespace

P38_REGISTER_COMPONENT(TutorialPanel);

void TutorialPanel::Fields(engine::FieldTable& f) {
    f.Add("canClick", &TutorialPanel::canClick);
    f.Add("FirstPanel", &TutorialPanel::FirstPanel);
    f.Add("NextPanel", &TutorialPanel::NextPanel);
    f.Add("MaskObj", &TutorialPanel::MaskObj);
    f.Add("FirstPanelText", &TutorialPanel::FirstPanelText);
    f.Add("TitleText", &TutorialPanel::TitleText);
    f.Add("DescText", &TutorialPanel::DescText);
    f.Add("NextButton", &TutorialPanel::NextButton);
    f.Add("SkipButton", &TutorialPanel::SkipButton);
    f.Add("FirstButtonText", &TutorialPanel::FirstButtonText);
    f.Method("OnClick", &TutorialPanel::OnClick);
    f.Method("Init", &TutorialPanel::Init);
}

// Asks the configuration at each call, and falls back to the built-in number when there is no
// configuration or it names no last step.
int32_t TutorialPanel::LastStep() {
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    if (config) {
        if (auto last = HandOver::LastTutorialId(*config)) return *last;
    }
    return GameDataManager::kLastTutorialStep;
}

void TutorialPanel::Awake() {
    Instance = this;
    // Where the small page rests, before any step lifts it.
    if (NextPanel) nextPanelLocalPos = NextPanel->rect().localPosition();
}

void TutorialPanel::Start() {
    node()->rect().Stretch();
    node()->rect().localScale = {1, 1, 1};
    node()->rect().SetLocalPosition({0, 0, 0});
    if (BackKeyManager::Instance != nullptr) {
        BackKeyManager::Instance->Register(kBackKey, 1, [this] { BackKeyPressed(); });
        // Remembered so that OnDestroy only takes back a registration this panel made.
        registered_ = true;
    }
}

void TutorialPanel::OnDestroy() {
    if (registered_ && BackKeyManager::Instance != nullptr)
        BackKeyManager::Instance->UnRegister(kBackKey);
    registered_ = false;
    // A newer panel may already have put itself here; its entry must stay.
    if (Instance == this) Instance = nullptr;
}

// The index is a position in TutorialItemList but is also compared with the last step's Id, so the
// list has to hold the steps at the positions their Ids name. An index outside the list, or no
// configuration at all, ends the tutorial.
void TutorialPanel::Init(int index) {
    const auto config = XmlConfigManager::Instance()->XmlConfig;
    const int32_t last = LastStep();
    if (index > last || index < 0 || !config ||
        static_cast<size_t>(index) >= config->TutorialItemList.size()) {
        Finish();
        return;
    }
    const TutorialItem& entry = config->TutorialItemList[static_cast<size_t>(index)];
    const std::string desc = "Tutorial" + std::to_string(entry.Id) + ".Desc";
    if (index != 0 && index != last) {
        if (MaskObj) MaskObj->SetActive(false);
        if (FirstPanel) FirstPanel->SetActive(false);
        if (NextPanel) NextPanel->SetActive(true);
        DialogPanel::SetLabel(TitleText, "Tutorial" + std::to_string(entry.Title) + ".Title");
        DialogPanel::SetLabel(DescText, desc);
        // The entry's flag works in reverse: when it is set, the button is hidden, and the step
        // has to be moved on from elsewhere.
        if (NextButton) NextButton->node()->SetActive(!entry.NextButton);
        // Step 3 lifts the page by 200 and step 4 brings it back to its resting place. The target
        // is worked out from nextPanelLocalPos and not from the present position, so an unfinished
        // move leaves no lasting offset.
        if (NextPanel && (index == 3 || index == 4)) {
            engine::KillTweens(NextPanel);
            const engine::Vector3 to =
                nextPanelLocalPos + (index == 3 ? kRaised : engine::Vector3{});
            engine::LocalMove(NextPanel, to, 0.5f).SetRealTime();
        }
        return;
    }
    if (MaskObj) MaskObj->SetActive(true);
    DialogPanel::SetLabel(FirstPanelText, desc);
    DialogPanel::SetLabel(FirstButtonText, index == last ? "Tutorial.Start" : "Tutorial.Next");
    if (FirstPanel) FirstPanel->SetActive(true);
    if (NextPanel) NextPanel->SetActive(false);
    if (index == last && SkipButton) SkipButton->SetActive(false);
}

void TutorialPanel::OnClick(int index) {
    DialogPanel::PlayClick();
    GameData* record = GameDataManager::GameData.get();
    switch (index) {
        case 1:
            // While Next is locked the ledger must not advance either, so this returns before the
            // increment. The click sound has already played.
            if (!canClick || finished_) return;
            // The ledger goes up first and Init gets the new value: from step 5, both the ledger
            // and the page are at 6.
            Init(++Tombstone::Instance().TutorialIndex);
            break;
        case 2:
            if (record && record->TutorialIndex < LastStep() + 1)
                record->TutorialIndex = LastStep() + 1;
            Finish();
            break;
        case 0:
            Finish();
            break;
        default:
            break;
    }
}

// With a last step of 21 the hand-over is 22: a record at 5 goes up to 22, one at 30 stays.
// Without a record the menu still opens.
void TutorialPanel::Finish() {
    // A second click or back key must not load the menu again.
    if (finished_) return;
    finished_ = true;
    GameData* record = GameDataManager::GameData.get();
    const int32_t handOver = LastStep() + 1;
    if (record && record->TutorialIndex <= handOver) record->TutorialIndex = handOver;
    engine::SceneManager::LoadAsync("MenuScene");
    engine::Destroy(node());
}

void TutorialPanel::BackKeyPressed() {
    const int32_t step = Tombstone::Instance().TutorialIndex;
    // A back press on a large page goes through the same lock as the Next button, so canClick can
    // hold it up too.
    OnClick(step == 0 || step == LastStep() ? 1 : 0);
}

// Sets both the flag and the button, because the back key reaches OnClick without touching the
// button.
void TutorialPanel::SetButtonEnable(bool enable) {
    canClick = enable;
    if (NextButton) NextButton->SetInteractable(enable);
}

}  // namespace game
